#pragma once
// The texts of the penalty notice letter ("Nastavenie Penalizačného
// dokladu"): read from the settings, the reset rule, and stored in one unit
// of work, the program-wide values changed only after it commits.

#include "core/base/FieldRef.h"

#include <QString>

struct TDbSettings;

struct TPenaltySetup {
    QString Title;
    bool InitVisible = true;
    QString InitComment;
    bool FinalVisible = true;
    QString FinalComment;
};

TPenaltySetup PenaltySetupOf(const TDbSettings &settings);
// Reset is offered unless all three texts equal the defaults exactly.
bool PenaltyResetOffered(const QString &title, const QString &initComment, const QString &finalComment);
inline constexpr const char *KPenaltyTitleField = "PenaltyTitle";
inline constexpr const char *KPenaltyInitField = "PenaltyInit";
inline constexpr const char *KPenaltyFinalField = "PenaltyFinal";
// A blank title, then a text the database cannot store (title, initial,
// final text): the first refusal.
TCheckResult CheckPenaltySetup(const TPenaltySetup &setup);
// The title trimmed, the texts as typed; false for a blank title (nothing stored).
bool SavePenaltySetup(TPenaltySetup setup, TDbSettings &settings);
