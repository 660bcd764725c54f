#pragma once
// What a reminder letter prints: its level's texts, the advance and the
// receivable section with their sums, and the totals.

#include "db/tables/Reminders.h"
#include "receivables/penalization/letters/LetterTexts.h"

#include <optional>
#include <vector>

struct TDbSettings;

struct TReminderLetterRow {
    QString Description;
    double EstPayment = 0;
    double Payments = 0;
    double Balance = 0; // prescribed less paid
    double Penalties = 0;
};

// The lines of one kind in their stored order with the sums of the four
// amount columns; a section without lines is left out of the letter.
struct TReminderLetterSection {
    std::vector<TReminderLetterRow> Rows;
    TReminderLetterRow Sum; // Description empty
};

struct TLetterTotals {
    double Balance = 0;
    double Penalty = 0;
    double Debt = 0;
};

// The advance lines (advance set) or the receivable lines of a reminder.
TReminderLetterSection ReminderLetterSection(const std::vector<TReminderLineRec> &lines, bool advance);
// Sums of the sections that have lines; the debt is arrears plus penalty.
TLetterTotals ReminderLetterTotals(const TReminderLetterSection &advances, const TReminderLetterSection &receivables);
// The texts of level 1 to 3; none for another level.
std::optional<TLetterTexts> ReminderLevelTexts(const TDbSettings &settings, int level, const QString &varSymbol,
                                               bool logoShown);

#include "receivables/penalization/letters/LetterPrint.h"

// One reminder as it prints.
struct TReminderLetterSource {
    TReminderRec Reminder;
    std::vector<TReminderLineRec> Lines;
    TLetterAddress Address;
    QString VarSymbol;
    QString FocCity;
};
TLetterLayout ReminderLetterLayout();
// Amounts in the currency of reportDate; none when the level is unknown
// (its texts stay empty).
TLetterPrint ReminderLetterPrint(const TReminderLetterSource &source, const TDbSettings &settings, TDateTime reportDate,
                                 bool logoShown);
