#pragma once
// The texts and fees of the reminder letters of three levels ("Nastavenie
// Upomienok"): read from the settings, the reset rule, the fee as the form
// shows it and as it is stored (in hundredths), the checks of the form in
// order, and the eighteen keys stored in one unit of work, the program-wide
// values changed only after it commits.

#include "core/base/FieldRef.h"

#include <QString>
#include <array>

struct TDbSettings;

inline constexpr int KReminderLevels = 3;
inline constexpr int KLetterTitleLimit = 42;
inline constexpr int KLetterTextLimit = 1000;

struct TReminderLevel {
    QString Title;
    bool InitVisible = true;
    QString InitComment;
    bool FinalVisible = true;
    QString FinalComment;
    int Fee = 0; // hundredths of the currency unit; 0 = no fee
};
using TReminderLevels = std::array<TReminderLevel, KReminderLevels>;

// What the user sees and types on the page of one level.
struct TReminderLevelForm {
    QString Title;
    bool InitVisible = true;
    QString InitComment;
    bool FinalVisible = true;
    QString FinalComment;
    bool FeeTicked = false;
    QString FeeText;
};
using TReminderForms = std::array<TReminderLevelForm, KReminderLevels>;

// level: 1 to 3.
TReminderLevel ReminderLevelOf(const TDbSettings &settings, int level);
TReminderLevel DefaultReminderLevel(int level);
// Reset is offered unless the three texts equal the level's defaults
// exactly (trailing blanks and case count).
bool ReminderResetOffered(int level, const QString &title, const QString &initComment, const QString &finalComment);

// The fee ticked while above 0, shown with two decimals.
TReminderLevelForm ReminderFormOf(const TReminderLevel &level);
// The fee of a ticked box rounded to hundredths; 0 for an unticked one.
int FeeOfForm(bool ticked, const QString &text);

// The refused field: level (1 to 3) and what of it.
inline constexpr const char *KReminderTitleField = "ReminderTitle";
inline constexpr const char *KReminderInitField = "ReminderInit";
inline constexpr const char *KReminderFinalField = "ReminderFinal";
inline constexpr const char *KReminderFeeField = "ReminderFee";
// Level by level: a blank title, a text the database cannot store (a
// character outside its code page, or longer than it keeps once its line
// breaks take two characters), a fee that is not a positive number while
// ticked. The first refusal.
TCheckResult CheckLetterText(const QString &text, const TFieldRef &field);
TCheckResult CheckReminderForms(const TReminderForms &forms);
// The stored values of a checked form: titles trimmed, texts as typed.
TReminderLevels ReminderLevelsOfForms(const TReminderForms &forms);

// Writes the eighteen keys level by level in one unit of work, then
// changes settings; nothing changes when the database refuses (TDbError).
void SaveReminderLevels(const TReminderLevels &levels, TDbSettings &settings);
