/*
 * Works out what an ownership had to pay, what it paid and what remains over a period, with
 * amounts converted to the currency of the period's start. ComputeOwnerBalance gives the totals
 * for the summary and the filter, while OwnerAdvanceLines and OwnerReceivableLines give the
 * statement's rows. Both ways share ObMonthPrescriptions and AdvanceEffectiveDate, so their
 * advances agree. A negative balance means arrears throughout. The remaining functions supply the
 * dialog's starting period, its thresholds and the filter's text.
 */
#include "bookkeeping/reports/OwnerBalanceRows.h"

#include "core/base/Calendar.h"
#include "core/base/Currency.h"
#include "core/base/Money.h"
#include "core/rules/MonthWalk.h"
#include "core/rules/ServiceLookups.h"
#include "core/state/YearCurrency.h"
#include "db/FixedRows.h"

#include <algorithm>
#include <map>

namespace {

// Row heights of the statement's sections, mm.
constexpr double KObRowFollowed = 5;
constexpr double KObRowLast = 6;

bool IsOwnersAdvance(const TBookEntryRec &e, int32_t ownerId)
{
    return e.PurposeId == fpAdvancePayment && e.OwnerId == ownerId;
}

bool ObInPeriod(TDateTime date, const TDateRange &period)
{
    return period.From <= date && date <= period.To;
}

// The first days of the months of the period.
std::vector<TDateTime> ObMonths(const TDateRange &period)
{
    std::vector<TDateTime> months;
    // A period from 15 March to 28 May gives 1 March, 1 April and 1 May: the first month counts
    // whole even if the period starts inside it.
    for (TDateTime day = StartOfMonth(period.From); day <= period.To; day = StartOfNextMonth(day))
        months.push_back(day);
    return months;
}

// Adds to the section's sums, so it is called once, after the last row. Only the last row of each
// month or receivable has a balance, so adding the column counts each of them once.
void ObCloseSection(TOwnerBalanceSection &section)
{
    for (const TOwnerBalanceLine &l : section.Lines) {
        section.SumPrescribed += l.Prescribed;
        section.SumPayment += l.Payment;
        section.SumBalance += l.Balance;
    }
    section.SumBalance = ZeroIfTiny(section.SumBalance);
}

// The rows of one month or receivable: the first carries the text and the
// prescription, each payment a row of its own, the last the balance.
void ObAddRows(TOwnerBalanceSection &section, const QString &text, double prescribed,
               const std::vector<const TBookEntryRec *> &payments, TDateTime currencyDate)
{
    // With 50 prescribed and payments of 20 and 40 the running value goes -50, -30, 10. The first
    // row shows 50 and 20, the second 40 and the balance 10. Without payments there is still one
    // row, with the balance -50.
    double running = -prescribed;
    const size_t rows = std::max<size_t>(1, payments.size());
    for (size_t i = 0; i < rows; ++i) {
        TOwnerBalanceLine line;
        if (i == 0) {
            line.Text = text;
            line.Prescribed = prescribed;
        }
        if (i < payments.size()) {
            const TBookEntryRec &p = *payments[i];
            // A payment is in the currency of the day it was entered, which may differ from that
            // of the period's start.
            line.Payment = ConvertAmountBetweenDates(p.EntryDate, p.Payment, currencyDate);
            line.EntryDate = p.EntryDate;
            running += line.Payment;
        }
        const bool last = i + 1 == rows;
        line.Balance = last ? ZeroIfTiny(running) : 0;
        line.Height = last ? KObRowLast : KObRowFollowed;
        section.Lines.push_back(line);
    }
}

} // namespace

// This date decides to which month or period an advance belongs, both in the totals and in the
// statement. EntryDate itself serves only for the currency and the printed date.
TDateTime AdvanceEffectiveDate(const TBookEntryRec &entry)
{
    return ClampPeriodEnd(entry.ToPeriod, entry.FromPeriod, entry.EntryDate);
}

// NullDate tells OwnerBalanceStartPeriod that the list has no advance payment.
TDateTime LatestAdvanceDate(const std::vector<TBookEntryRec> &entries)
{
    TDateTime latest = NullDate;
    for (const TBookEntryRec &e : entries)
        if (e.PurposeId == fpAdvancePayment)
            latest = std::max(latest, AdvanceEffectiveDate(e));
    return latest;
}

// The end is set on the 28th, a day that every month has. In January the start of the year and of
// the month are the same, so a single month is offered instead of a range.
TOwnerBalanceStart OwnerBalanceStartPeriod(TDateTime latestAdvance, TDateTime yearStart, TDateTime yearEnd)
{
    if (latestAdvance == NullDate)
        return {yearStart, true, Day28OfMonth(yearEnd)};
    if (MonthOf(latestAdvance) == 1)
        return {StartOfMonth(latestAdvance), false, Day28OfMonth(latestAdvance)};
    return {StartOfYear(latestAdvance), true, Day28OfMonth(latestAdvance)};
}

// The advance valid on the given day, in that day's currency; callers convert it. It is 0 when the
// ownership does not hold on that day or has no advance plan then, else the sum of the plan's
// service lines.
double MonthAdvance(const TOwnerBalanceOwner &owner, const TOwnerBalanceSource &source, TDateTime day)
{
    if (!IsDateInRange(day, owner.ToDate, owner.FromDate))
        return 0;
    const int32_t planId = FindAdvancePlanIdAtDate(owner.OwnerId, source.Plans, day);
    if (planId == -1)
        return 0;
    double sum = 0;
    for (const TServiceAdvanceRec &line : source.ServiceAdvances)
        if (line.AdvancePlanId == planId)
            sum += line.Payment;
    return sum;
}

namespace {
// The advances of the months the yearly statement charges the ownership in
// the period, by the first day of their month: the statement's walk over
// each year the period touches (from the ownership's first day in that
// year, a month on at a time while owned), keeping the steps whose month
// lies in the period, so that consecutive periods add up to the year. A
// month's advance is in the currency of its step: converted, like the
// payments, to the currency of the period's start.
std::map<TDateTime, double> ObMonthPrescriptions(const TOwnerBalanceOwner &owner, const TOwnerBalanceSource &source,
                                                 const TDateRange &period)
{
    std::map<TDateTime, double> byMonth;
    const TDateTime firstMonth = StartOfMonth(period.From);
    // The walk covers whole years even for a short period. November 2010 to February 2011 walks
    // through 2010 and 2011 and keeps four months.
    for (TDateTime year = StartOfYear(period.From); year <= period.To; year = StartOfNextMonth(EndOfYear(year)))
        ForEachMonth(PeriodInside(owner.FromDate, owner.ToDate, {year, EndOfYear(year)}), [&](TDateTime step) {
            const TDateTime month = StartOfMonth(step);
            // The test compares first days of months, not the step itself. An ownership that
            // starts on 15 March steps on the 15th, yet its amount is stored under 1 March, the
            // key by which OwnerAdvanceLines looks it up.
            if (firstMonth <= month && month <= period.To)
                byMonth[month] += ConvertAmountBetweenDates(step, MonthAdvance(owner, source, step), period.From);
        });
    return byMonth;
}
} // namespace

double PrescribedAdvances(const TOwnerBalanceOwner &owner, const TOwnerBalanceSource &source, const TDateRange &period)
{
    double sum = 0;
    for (const auto &[month, advance] : ObMonthPrescriptions(owner, source, period))
        sum += advance;
    return sum;
}

// The period is tested on the effective date, but the amount is converted from the entry date,
// when the money was booked.
double PaidAdvances(int32_t ownerId, const std::vector<TBookEntryRec> &entries, const TDateRange &period)
{
    double sum = 0;
    for (const TBookEntryRec &e : entries)
        if (IsOwnersAdvance(e, ownerId) && ObInPeriod(AdvanceEffectiveDate(e), period))
            sum += ConvertAmountBetweenDates(e.EntryDate, e.Payment, period.From);
    return sum;
}

// There is no lower limit on the issue date, so debts from before the period are carried into it;
// those issued after its end are left out. A receivable of 100 with 30 paid adds 70.
double OpenReceivables(int32_t ownerId, const TReceivableList &receivables, const TDateRange &period)
{
    double sum = 0;
    for (const TReceivableRec &r : receivables)
        if (r.OwnerId == ownerId && r.IssueDate <= period.To) {
            // NullAmount means that no paid amount is recorded and must not enter the subtraction
            // as a number.
            const double paid = r.PaidAmount == NullAmount ? 0 : r.PaidAmount;
            sum += ConvertAmountBetweenDates(r.IssueDate, r.Payment, period.From) -
                   ConvertAmountBetweenDates(r.IssueDate, paid, period.From);
        }
    return sum;
}

// Paid 300, receivables 50 and prescribed 280 give 300 - 50 - 280 = -30, arrears of 30. Without a
// list of entries nothing counts as paid.
TOwnerBalanceResult ComputeOwnerBalance(const TOwnerBalanceOwner &owner, const TOwnerBalanceSource &source,
                                        const TDateRange &period, bool includeReceivables)
{
    TOwnerBalanceResult r;
    r.Prescribed = PrescribedAdvances(owner, source, period);
    r.Paid = source.Entries ? PaidAdvances(owner.OwnerId, *source.Entries, period) : 0;
    r.Receivables = includeReceivables ? OpenReceivables(owner.OwnerId, source.Receivables, period) : 0;
    r.Balance = ZeroIfTiny(r.Paid - r.Receivables - r.Prescribed);
    return r;
}

// The threshold works on both sides of zero: with 50 a balance of -60 is underpaid, 60 is
// overpaid, and 40 is neither. With 0 only settled ownerships drop out. Any other type, the one
// for all included, lets every balance through.
bool PassesBalanceFilter(double balance, int balanceType, int threshold)
{
    const bool under = AmountLess(balance, -threshold);
    const bool over = AmountGreater(balance, threshold);
    switch (balanceType) {
    case obtUnderpaid:
        return under;
    case obtOverpaid:
        return over;
    case obtBoth:
        return under || over;
    default:
        return true;
    }
}

// The value is also the combo item's id and the stored setting. The first item has 0 and is the
// one MinBalanceIndex falls back to.
std::vector<TMinBalanceItem> MinBalanceItems(TDateTime fromMonth)
{
    const bool euro = IsEuroDate(fromMonth);
    const std::vector<int> values =
        euro ? std::vector<int>{10, 20, 50, 100, 200, 300} : std::vector<int>{100, 500, 1000, 2000, 3000, 4000, 5000};
    std::vector<TMinBalanceItem> items{{QStringLiteral("Všetky"), 0}};
    for (const int v : values)
        items.push_back({QStringLiteral("nad %1 %2").arg(v).arg(euro ? QStringLiteral("€") : QStringLiteral("Sk")), v});
    return items;
}

int MinBalanceIndex(const std::vector<TMinBalanceItem> &items, int stored)
{
    const auto found =
        std::find_if(items.begin(), items.end(), [stored](const TMinBalanceItem &i) { return i.Value == stored; });
    return found == items.end() ? 0 : static_cast<int>(found - items.begin());
}

// The threshold is named only if it has an effect: its own text for 0 is "Všetky", which would
// contradict a type such as "Nedoplatky".
QString BalanceFilterText(int balanceType, const TMinBalanceItem &threshold)
{
    static const QString texts[] = {QStringLiteral("Všetky"), QStringLiteral("Nedoplatky"), QStringLiteral("Preplatky"),
                                    QStringLiteral("Preplatky a nedoplatky")};
    QString text = texts[std::clamp(balanceType, 0, 3)];
    if (balanceType != obtAll && threshold.Value > 0)
        text += QLatin1Char(' ') + threshold.Text;
    return text;
}

// Every month of the period gets at least one row, even with nothing prescribed and nothing paid,
// so the statement has no gaps.
TOwnerBalanceSection OwnerAdvanceLines(const TOwnerBalanceOwner &owner, const TOwnerBalanceSource &source,
                                       const TDateRange &period)
{
    TOwnerBalanceSection section;
    const std::map<TDateTime, double> prescriptions = ObMonthPrescriptions(owner, source, period);
    for (const TDateTime month : ObMonths(period)) {
        const TDateTime monthEnd = EndOfMonth(month);
        std::vector<const TBookEntryRec *> payments;
        if (source.Entries)
            for (const TBookEntryRec &e : *source.Entries)
                if (IsOwnersAdvance(e, owner.OwnerId)) {
                    const TDateTime effective = AdvanceEffectiveDate(e);
                    // The month's limits place the payment in its row. The period test also drops
                    // one that lies in the first or last month but outside the period, just as
                    // PaidAdvances does.
                    if (month <= effective && effective <= monthEnd && ObInPeriod(effective, period))
                        payments.push_back(&e);
                }
        // A month in which the ownership was not charged has no key in the map and prints with a
        // prescription of 0.
        const auto prescribed = prescriptions.find(month);
        ObAddRows(section, QStringLiteral("Za obdobie  ") + DateRangeText(false, NullDate, month),
                  prescribed == prescriptions.end() ? 0 : prescribed->second, payments, period.From);
    }
    ObCloseSection(section);
    return section;
}

// Payments are matched by the receivable's id alone, whatever their owner or purpose, and count up
// to the period's end with no lower limit. Part payments made before the period therefore appear
// as rows too.
TOwnerBalanceSection OwnerReceivableLines(const TOwnerBalanceOwner &owner, const TOwnerBalanceSource &source,
                                          const TDateRange &period)
{
    TOwnerBalanceSection section;
    for (const TReceivableRec &r : source.Receivables) {
        if (r.OwnerId != owner.OwnerId || r.IssueDate > period.To)
            continue;
        std::vector<const TBookEntryRec *> payments;
        if (source.Entries)
            for (const TBookEntryRec &e : *source.Entries)
                if (e.ReceivableId == r.ReceivableId && e.EntryDate <= period.To)
                    payments.push_back(&e);
        ObAddRows(section, r.Description, ConvertAmountBetweenDates(r.IssueDate, r.Payment, period.From), payments,
                  period.From);
    }
    ObCloseSection(section);
    return section;
}

// Both sums are already in the currency of the period's start, so they can be added directly.
double OwnerTotalBalance(const TOwnerBalanceSection &advances, const TOwnerBalanceSection &receivables)
{
    return ZeroIfTiny(advances.SumBalance + (receivables.Lines.empty() ? 0 : receivables.SumBalance));
}

// A zero total reads as "PREPLATOK", in line with the settled colour of the SPOLU rows.
QString OverUnderText(double total)
{
    return IsNonNegativeAmount(total) ? QStringLiteral("PREPLATOK") : QStringLiteral("NEDOPLATOK");
}
