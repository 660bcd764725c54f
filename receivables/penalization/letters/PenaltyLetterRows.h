#pragma once
// What a penalty notice letter prints: its texts, the computation lines of
// the advance and the receivable section grouped by debt, their sums, the
// periodicity headings and the totals.

#include "db/tables/Reminders.h"
#include "receivables/penalization/letters/LetterTexts.h"
#include "receivables/penalization/letters/ReminderLetterRows.h"

#include <vector>

struct TDbSettings;

struct TPenaltyLetterRow {
    QString Description;
    QString MaturityDate; // "dd.mm.yyyy", empty without a date
    double EstPayment = 0;
    double Payment = 0;
    QString EntryDate; // "dd.mm.yyyy", empty, or "   Preplatok:"
    double Balance = 0;
    int32_t DelayDays = 0;
    double DayInterest = 0;
    double DayPenalty = 0;      // stored, else computed to 4 decimals
    int DayPenaltyDecimals = 2; // 4 while an interest rate is given
    double Penalty = 0;
    bool RuleAbove = false; // the first line of a debt
    double HeightCm = 0.5;  // 0.4 while another line of the debt follows
};

struct TPenaltyLetterSection {
    std::vector<TPenaltyLetterRow> Rows;
    double SumEstPayment = 0;
    double SumPayment = 0;
    double SumBalance = 0; // prescribed less paid
    double SumPenalty = 0;
};

// The two periodicity-dependent column headings of a section.
struct TPenaltyHeadings {
    QString Delay;
    QString DayPenalty;
};

// Lines of the advance plan (ReceivId below -1) or of receivables.
TPenaltyLetterSection PenaltyLetterSection(const std::vector<TPenaltyLineRec> &lines, TDateTime calcToDate,
                                           bool advance);
// Arrears of the sections with lines; the penalty is the notice's own
// amount, so letter and penalty receivable agree.
TLetterTotals PenaltyLetterTotals(const TPenaltyLetterSection &advances, const TPenaltyLetterSection &receivables,
                                  double noticePenalty);
TPenaltyHeadings PenaltyHeadingsFor(int periodicity, const QString &currency, bool advance);
TLetterTexts PenaltyLetterTexts(const TDbSettings &settings, const QString &varSymbol, bool logoShown);

#include "receivables/penalization/letters/LetterPrint.h"

// One penalty notice as it prints.
struct TPenaltyLetterSource {
    TPenaltyRec Penalty;
    std::vector<TPenaltyLineRec> Lines;
    TLetterAddress Address;
    QString VarSymbol;
    QString FocCity;
};
TLetterLayout PenaltyLetterLayout();
// Sums and the total in the currency of reportDate; line amounts without it.
TLetterPrint PenaltyLetterPrint(const TPenaltyLetterSource &source, const TDbSettings &settings, TDateTime reportDate,
                                bool logoShown);
