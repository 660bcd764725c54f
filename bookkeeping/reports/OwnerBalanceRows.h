#pragma once
// The owner balance: for a period of months, what each ownership was
// prescribed as monthly advances, what it paid on them (advance payments of
// the journal's list, counted by their effective date) and, when asked,
// its open receivables, with the balance paid - receivables - prescribed.
// The months prescribed are those the yearly statement charges: from the
// ownership's first day in the year a month on at a time while it is owned,
// each with the advance plan valid on that day (an ownership from 15 January
// is prescribed January; one from 15 January to 10 March is not prescribed
// March), and of them the months inside the period. The summary and the
// statement of each owner use this one rule, so what they prescribe is what
// the statement charges, and consecutive periods add up to the year.
// Non-visual: over the lists the dialog reads.

#include "core/base/DateRange.h"
#include "core/base/Periods.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Receivables.h"
#include "receivables/penalization/letters/LetterPrint.h"

#include <vector>

// One ownership as the report lists it (entrance, floor, room order).
struct TOwnerBalanceOwner {
    int32_t OwnerId = 0;
    TDateTime FromDate = NullDate;
    TDateTime ToDate = NullDate; // NullDate: still owning
    QString EntryName;
    int Floor = 0;
    int RoomType = 0;
    QString Number;
    QString VarSymbol;
    TLetterAddress Address; // FullName also names the ownership in the summary
};

// What the sums are taken from: the journal's entries (the tab's list), the
// plans by FromDate with all their per-service lines, and the receivables
// of the mode with PaidAmount set to the payments up to the period end.
struct TOwnerBalanceSource {
    const std::vector<TBookEntryRec> *Entries = nullptr;
    TAdvancePlanList Plans;
    TServiceAdvanceList ServiceAdvances;
    TReceivableList Receivables;
};

struct TOwnerBalanceResult {
    double Prescribed = 0;
    double Paid = 0;
    double Receivables = 0;
    double Balance = 0;
};

// The date an advance payment counts at: the end of its period's last
// month, at most its EntryDate; FromPeriod when paid before its period.
TDateTime AdvanceEffectiveDate(const TBookEntryRec &entry);
// The latest effective date of the advance payments; NullDate without one.
TDateTime LatestAdvanceDate(const std::vector<TBookEntryRec> &entries);

// The period the dialog starts with: no advance payment: the opened year;
// the latest in January: that January alone; else from January of its year
// to its month. To is the 28th of the last month (the month pickers' day).
struct TOwnerBalanceStart {
    TDateTime From = NullDate;
    bool ToTicked = false;
    TDateTime To = NullDate;
};
TOwnerBalanceStart OwnerBalanceStartPeriod(TDateTime latestAdvance, TDateTime yearStart, TDateTime yearEnd);

// The monthly advance (the sum of the plan's per-service payments) of the
// plan valid on the day, when the ownership is valid on it; else 0.
double MonthAdvance(const TOwnerBalanceOwner &owner, const TOwnerBalanceSource &source, TDateTime day);
// The advances of the months the ownership is charged in the period.
double PrescribedAdvances(const TOwnerBalanceOwner &owner, const TOwnerBalanceSource &source, const TDateRange &period);
// The advance payments effective in the period, in the from-month's currency.
double PaidAdvances(int32_t ownerId, const std::vector<TBookEntryRec> &entries, const TDateRange &period);
// Claimed less paid of the receivables issued up to the period end, in the
// from-month's currency.
double OpenReceivables(int32_t ownerId, const TReceivableList &receivables, const TDateRange &period);
TOwnerBalanceResult ComputeOwnerBalance(const TOwnerBalanceOwner &owner, const TOwnerBalanceSource &source,
                                        const TDateRange &period, bool includeReceivables);

// "Zobraziť": 0 "Všetky", 1 "Nedoplatky", 2 "Preplatky", 3 "Prepl. a nedopl.".
enum TOwnerBalanceType { obtAll = 0, obtUnderpaid = 1, obtOverpaid = 2, obtBoth = 3 };
// Whether a balance is shown: below -threshold, above threshold, or either
// (within the amount epsilon).
bool PassesBalanceFilter(double balance, int balanceType, int threshold);

// The threshold choices of the from-month's currency (text, stored value).
struct TMinBalanceItem {
    QString Text;
    int Value = 0;
};
std::vector<TMinBalanceItem> MinBalanceItems(TDateTime fromMonth);
// The item of the stored value; the first ("Všetky") when none matches.
int MinBalanceIndex(const std::vector<TMinBalanceItem> &items, int stored);
// The line under the title: the type ("Preplatky a nedoplatky" written out)
// and, with a type and a threshold, the threshold's text.
QString BalanceFilterText(int balanceType, const TMinBalanceItem &threshold);

// One line of a section of an owner's statement; amounts in the from-month's
// currency, a zero printing empty.
struct TOwnerBalanceLine {
    QString Text;          // "Za obdobie  03 / 2011" or a receivable's description; empty on further rows
    double Prescribed = 0; // the month's advance or the receivable's amount
    double Payment = 0;
    TDateTime EntryDate = NullDate;
    double Balance = 0; // on the last row of a month or receivable
    double Height = 6;  // mm: 5 while another payment follows
};
struct TOwnerBalanceSection {
    std::vector<TOwnerBalanceLine> Lines;
    double SumPrescribed = 0, SumPayment = 0, SumBalance = 0;
};
TOwnerBalanceSection OwnerAdvanceLines(const TOwnerBalanceOwner &owner, const TOwnerBalanceSource &source,
                                       const TDateRange &period);
// Empty without a receivable issued up to the period end.
TOwnerBalanceSection OwnerReceivableLines(const TOwnerBalanceOwner &owner, const TOwnerBalanceSource &source,
                                          const TDateRange &period);
// The statement's total: the advances' balance plus the receivables' when
// that section has lines.
double OwnerTotalBalance(const TOwnerBalanceSection &advances, const TOwnerBalanceSection &receivables);
// "PREPLATOK" for a total of zero or more, else "NEDOPLATOK".
QString OverUnderText(double total);
