/*
 * Works out the amounts of the advances report from ownerships, services and plans.
 * LoadAdvancesCells reads the tables, orders the ownerships and groups the plan lines by plan;
 * BuildAdvancesCells pairs the ownerships with the services shown and has SumPrescribed add up the
 * pair's months, finding the plan of a month with PlanAtDate. AdvancesCrossData then turns the
 * flat cells into rows and columns. The period's end is exclusive, and the plans must be sorted by
 * FromDate.
 */
#include "services/reports/AdvancesReportRows.h"

#include "core/base/Currency.h"
#include "core/base/SlovakCollation.h"

#include <QDate>
#include <algorithm>
#include <tuple>

namespace {

// The ownerships of each room, next to each other in the reading's order,
// by their last names; the rooms keep their order.
void SortOwnersOfEachRoomByLastName(std::vector<TOwnerOfPeriodRec> &owners)
{
    const auto room = [](const TOwnerOfPeriodRec &o) { return std::tie(o.EntryName, o.Floor, o.Number, o.RoomType); };
    for (auto first = owners.begin(); first != owners.end();) {
        // The search starts at first, which matches itself, so end lies at least one further and
        // the loop advances. It relies on a room's ownerships being neighbours.
        const auto end =
            std::find_if(first, owners.end(), [&](const TOwnerOfPeriodRec &o) { return room(o) != room(*first); });
        // Stable, so ownerships with equal last names keep the order they were read in.
        std::stable_sort(first, end, [](const TOwnerOfPeriodRec &a, const TOwnerOfPeriodRec &b) {
            return CompareSlovak(a.LastName, b.LastName) < 0;
        });
        first = end;
    }
}

} // namespace

const TAdvancePlanRec *PlanAtDate(const TAdvancePlanList &plans, int32_t ownerId, TDateTime day)
{
    const TAdvancePlanRec *valid = nullptr;
    for (const TAdvancePlanRec &plan : plans) {
        // The plans after this one are not dated earlier, so the search can stop; an unsorted list
        // would lose plans here.
        if (plan.FromDate > day)
            break;
        // For a day in 2009 a plan dated 2008 is passed over, even if it is the ownership's last
        // one.
        if (plan.OwnerId == ownerId && !(IsEuroDate(day) && !IsEuroDate(plan.FromDate)))
            valid = &plan;
    }
    return valid;
}

double SumPrescribed(const TOwnerOfPeriodRec &owner, int32_t serviceId, const TAdvancesPlans &plans,
                     TDateTime from, TDateTime to)
{
    const TDateTime start = std::max(owner.FromDate, from);
    const TDateTime end = owner.ToDate != NullDate && owner.ToDate < to ? owner.ToDate : to;
    double sum = 0;
    // Steps keep the day of the start: an ownership from 15 March in a period from 1 January to 1
    // July counts 15 March, April, May and June, four months. The end itself is not counted.
    for (QDate m = QDateFromDate(start); DateFromQDate(m) < end; m = m.addMonths(1)) {
        const TAdvancePlanRec *plan = PlanAtDate(plans.Plans, owner.OwnerId, DateFromQDate(m));
        if (!plan)
            continue;
        const auto lines = plans.Lines.find(plan->AdvancePlanId);
        if (lines == plans.Lines.end())
            continue;
        // NullAmount marks a payment not filled in and must not enter the sum.
        for (const TServiceAdvanceRec &line : lines->second)
            if (line.ServiceId == serviceId && line.Payment != NullAmount)
                sum += line.Payment;
    }
    return sum;
}

std::vector<TAdvancesCell> BuildAdvancesCells(const std::vector<TOwnerOfPeriodRec> &owners,
                                              const TServiceList &services, const TServiceGroupList &groups,
                                              const TAdvancesPlans &plans, TDateTime from, TDateTime to)
{
    std::vector<const TServiceRec *> shown;
    // A service ending exactly on from is out, as is one starting on to.
    for (const TServiceRec &service : services)
        if (service.AdvanceMeasTypeId > 0 && service.FromDate < to &&
            (service.ToDate == NullDate || service.ToDate > from))
            shown.push_back(&service);
    std::stable_sort(shown.begin(), shown.end(), [](const TServiceRec *a, const TServiceRec *b) {
        return std::tie(a->ServiceGroupId, a->Sequence) < std::tie(b->ServiceGroupId, b->Sequence);
    });
    const auto groupName = [&groups](int32_t id) {
        for (const TServiceGroupRec &group : groups)
            if (group.ServiceGroupId == id)
                return group.Name;
        return QString();
    };
    std::vector<TAdvancesCell> cells;
    // A pair without a prescribed payment still gets its cell, with 0.
    for (const TOwnerOfPeriodRec &owner : owners)
        for (const TServiceRec *service : shown)
            cells.push_back({owner.EntryName, owner.Number + QLatin1Char(' ') + owner.LastName,
                             groupName(service->ServiceGroupId), service->Name,
                             SumPrescribed(owner, service->ServiceId, plans, from, to)});
    return cells;
}

std::vector<TAdvancesCell> LoadAdvancesCells(TDateTime from, TDateTime to)
{
    std::vector<TOwnerOfPeriodRec> owners;
    GetOwnersOfPeriod(from, to, &owners);
    SortOwnersOfEachRoomByLastName(owners);
    TServiceList services;
    GetServices(&services);
    TServiceGroupList groups;
    GetServiceGroups(&groups);
    TAdvancesPlans plans;
    GetAdvancePlans(&plans.Plans);
    TServiceAdvanceList lines;
    GetAllServiceAdvances(&lines);
    for (TServiceAdvanceRec &line : lines)
        plans.Lines[line.AdvancePlanId].push_back(std::move(line));
    return BuildAdvancesCells(owners, services, groups, plans, from, to);
}

TCrossTableData AdvancesCrossData(const std::vector<TAdvancesCell> &cells, bool byOwners)
{
    TCrossTableData data;
    for (const TAdvancesCell &cell : cells) {
        const TCrossKey owner{cell.EntryName, cell.Owner};
        const TCrossKey service{cell.ServiceGroup, cell.Service};
        data.Add(byOwners ? owner : service, byOwners ? service : owner, cell.Sum);
    }
    return data;
}
