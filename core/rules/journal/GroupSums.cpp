/*
 * Sums per-service amounts into three service groups, for single documents and for the advances of
 * all owners by month. The document functions read or take splits and pass them to SumByGroup;
 * they differ in whether a group without splits ends as NULL or as 0. The advances go through
 * ForEachOwnerAdvanceMonth, which walks ownerships and the dates from MonthSteps and hands the
 * plan lines of each covered month to a callback.
 */
#include "core/rules/journal/GroupSums.h"

#include "core/rules/ServiceLookups.h"
#include "db/FixedRows.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/Owners.h"
#include "db/tables/Receivables.h"

#include <algorithm>
#include <unordered_map>

namespace {
int GroupOfService(int32_t serviceId, const TServiceList &services)
{
    TServiceRec service;
    FindServiceById(serviceId, services, service);
    // A missing service gives 0, which matches none of the three groups, so its amounts drop out
    // of the split sums and of the monthly sums.
    return service.ServiceId == -1 ? 0 : service.ServiceGroupId;
}

void AddToGroup(double &total, double amount, bool fromNull)
{
    // The first amount replaces NullAmount, which is a marker and must not enter a sum. So a group
    // without splits stays NULL, while splits of 5 and -5 give 0.
    total = fromNull && total == NullAmount ? amount : total + amount;
}

TGroupTotals SumByGroup(const std::vector<TServicePaymentRec> &splits, const TServiceList &services, bool fromNull)
{
    const double start = fromNull ? NullAmount : 0.0;
    TGroupTotals totals{start, start, start};
    for (const TServicePaymentRec &split : splits) {
        switch (GroupOfService(split.ServiceId, services)) {
        case sgHousing:
            AddToGroup(totals.Group1, split.Payment, fromNull);
            break;
        case sgRepairFund:
            AddToGroup(totals.Group2, split.Payment, fromNull);
            break;
        case sgAdministration:
            AddToGroup(totals.Group3, split.Payment, fromNull);
            break;
        default:
            break;
        }
    }
    return totals;
}
void Unpack(const TGroupTotals &totals, double &group1, double &group2, double &group3)
{
    group1 = totals.Group1;
    group2 = totals.Group2;
    group3 = totals.Group3;
}
} // namespace

TDateTime IncMonth(TDateTime date, int months)
{
    return DateFromQDate(QDateFromDate(date).addMonths(months));
}

std::vector<TDateTime> MonthSteps(TDateTime start, TDateTime end)
{
    std::vector<TDateTime> months;
    // size() already counts the date just pushed, so it is the offset of the next one. From 31
    // January the steps are the last day of February, then 31 March; stepping from the previous
    // date would stay on the 28th or 29th. If start is not before end, the list is empty.
    for (TDateTime d = start; d < end; d = IncMonth(start, static_cast<int>(months.size())))
        months.push_back(d);
    return months;
}

TGroupTotals SumSplitsByGroupFromNull(const std::vector<TServicePaymentRec> &splits, const TServiceList &services)
{
    return SumByGroup(splits, services, true);
}

void SumEntrySplitsByGroup(int32_t bookEntryId, const TServiceList &services, double &group1, double &group2,
                           double &group3)
{
    std::vector<TServicePaymentRec> splits;
    GetServicePaymentsOfEntry(bookEntryId, &splits);
    Unpack(SumByGroup(splits, services, true), group1, group2, group3);
}

void CollectStatementJournal(int32_t receivableId, const TServiceList &services, double &group1, double &group2,
                             double &group3)
{
    std::vector<TServicePaymentRec> splits;
    GetReceivablePayments(receivableId, &splits);
    Unpack(SumByGroup(splits, services, true), group1, group2, group3);
}

void SumSplitsByServiceGroup(const std::vector<TServicePaymentRec> &splits, const TServiceList &services,
                             double &group1, double &group2, double &group3)
{
    Unpack(SumByGroup(splits, services, false), group1, group2, group3);
}

void ForEachOwnerAdvanceMonth(TDateTime fromDate, TDateTime limitDate,
                              const std::function<void(TDateTime month, const TServiceAdvanceList &lines)> &visit)
{
    std::vector<TOwnerRec> owners;
    TAdvancePlanList plans;
    TServiceAdvanceList allLines;
    GetOwners(&owners);
    GetAdvancePlans(&plans);
    GetAllServiceAdvances(&allLines);
    // Every plan's lines, read at once: one query instead of one per plan.
    std::unordered_map<int32_t, TServiceAdvanceList> linesOfPlan;
    for (const TServiceAdvanceRec &line : allLines)
        linesOfPlan[line.AdvancePlanId].push_back(line);
    const TServiceAdvanceList noLines;
    for (const TOwnerRec &owner : owners) {
        const TDateTime start = std::max(owner.FromDate, fromDate);
        // An ownership with a NULL ToDate runs up to limitDate.
        const TDateTime end = owner.ToDate == NullDate ? limitDate : std::min(owner.ToDate, limitDate);
        for (const TDateTime d : MonthSteps(start, end)) {
            const int32_t planId = FindAdvancePlanIdAtDate(owner.OwnerId, plans, d);
            if (planId < 0)
                continue;
            const auto lines = linesOfPlan.find(planId);
            // A covered month is visited even if its plan has no lines, with an empty list. The
            // lists live as long as this call, so visit must not keep a reference to them.
            visit(d, lines == linesOfPlan.end() ? noLines : lines->second);
        }
    }
}

void SumMonthlyAdvancesByGroup(TMonthTotals &group1, TMonthTotals &group2, TMonthTotals &group3, TDateTime fromDate,
                               TDateTime limitDate)
{
    // Whatever the caller's arrays held before is discarded.
    group1.fill(0);
    group2.fill(0);
    group3.fill(0);
    TServiceList services;
    GetServices(&services);
    TMonthTotals *groups[] = {&group1, &group2, &group3};
    ForEachOwnerAdvanceMonth(fromDate, limitDate, [&](TDateTime month, const TServiceAdvanceList &lines) {
        for (const TServiceAdvanceRec &line : lines) {
            const int group = GroupOfService(line.ServiceId, services);
            // The test guards the index into groups. An advance of group 2 for March goes to
            // groups[1], slot 2. The slots carry no year, so a range longer than twelve months
            // adds the same month of two years together.
            if (group >= 1 && group <= 3)
                (*groups[group - 1])[MonthOf(month) - 1] += line.Payment;
        }
    });
}
