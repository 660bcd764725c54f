/*
 * Derives the months a book entry pays for and keeps the end picker consistent with the start.
 * While edited, the end is the 28th, a day every month has, so changing the month cannot make an
 * invalid date; StoredToPeriod turns it into the month's last day for saving.
 */
#include "bookkeeping/bookentry/BookEntryPeriods.h"

#include "bookkeeping/bookentry/BookEntryLists.h"
#include "core/base/Calendar.h"
#include "core/rules/ServiceLookups.h"

#include <algorithm>

TDateTime DefaultFromPeriod(int32_t purposeId, TDateTime entryDate, const TAdvPlanMaturityList &maturities)
{
    const TDateTime monthStart = StartOfMonth(entryDate);
    if (purposeId != fpAdvancePayment)
        return monthStart;
    TAdvPlanMaturityRec rule;
    FindAdvPlanMaturityAtDate(maturities, rule, entryDate);
    return rule.InMonth ? monthStart : StartOfNextMonth(monthStart);
}

TDateTime TickedToPeriod(TDateTime start)
{
    // A November start gives month 12; December gives min(13, 12), its own month.
    const int month = std::min(MonthOf(start) + 1, 12);
    return EncodeDate(YearOf(start), month, 28);
}

TToPeriod UpdatedToPeriod(TDateTime start, TDateTime end, bool ticked)
{
    TToPeriod out;
    if (start == NullDate) { // no period: the end stays as it is, nothing to tick
        out.Format = QStringLiteral("'až' MM / yyyy");
        out.End = end;
        out.Ticked = ticked && end != NullDate;
        return out;
    }
    out.Format = QStringLiteral("'až' MM / ") + QString::number(YearOf(start));
    const bool laterMonthOfYear = end != NullDate && YearOf(end) == YearOf(start) && MonthOf(end) > MonthOf(start);
    // From March, an end in May stays; one in February becomes 28 April.
    out.End = laterMonthOfYear ? EncodeDate(YearOf(end), MonthOf(end), 28) : TickedToPeriod(start);
    out.Ticked = ticked && MonthOf(out.End) != MonthOf(start);
    out.Enabled = MonthOf(start) < 12;
    return out;
}

TDateTime StoredToPeriod(TDateTime pickedEnd, bool ticked)
{
    return ticked && pickedEnd != NullDate ? EndOfMonth(pickedEnd) : NullDate;
}
