#pragma once
// Lookups in the lists of services, advance plans, consumptions, statements
// and costs. Written over any list of records with the fields they read, so
// that they serve the lists of the services agenda and its reports alike.

#include "core/base/Periods.h"
#include "core/base/RecordLookups.h"
#include "core/state/OpenedYear.h"
#include "core/state/YearCurrency.h"
#include "db/FixedRows.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/Pricelists.h"

#include <cstdint>

template <class TGroups> void FindServiceGroupById(int32_t id, const TGroups &groups, typename TGroups::value_type &out)
{
    FindByKey(groups, out, &TGroups::value_type::ServiceGroupId, id, 0);
}

// Missing: ServiceId -1.
template <class TServices>
void FindServiceById(int32_t id, const TServices &services, typename TServices::value_type &out)
{
    FindByKey(services, out, &TServices::value_type::ServiceId, id, -1);
}

template <class TParts> void FindServicePartById(int32_t id, const TParts &parts, typename TParts::value_type &out)
{
    FindByKey(parts, out, &TParts::value_type::ServicePartId, id, 0);
}

// Missing: the two keys with the coefficient NullInt.
template <class TServiceRooms>
void FindServiceRoom(int32_t serviceId, int32_t roomId, const TServiceRooms &list,
                     typename TServiceRooms::value_type &out)
{
    CopyFirstOr(
        list, out, [&](const auto &r) { return r.ServiceId == serviceId && r.RoomId == roomId; },
        [&](auto &r) {
            r.ServiceId = serviceId;
            r.RoomId = roomId;
            r.Coefficient = NullInt;
        });
}

// The coefficient of the pair; 0 when the pair is not in the list.
template <class TServiceRooms>
int32_t GetServiceRoomCoefficient(int32_t serviceId, int32_t roomId, const TServiceRooms &list)
{
    const auto *found = FindFirst(list, [&](const auto &r) { return r.ServiceId == serviceId && r.RoomId == roomId; });
    return found ? found->Coefficient : 0;
}

template <class TServices> int32_t MaxServiceSequence(int32_t serviceGroupId, const TServices &services)
{
    return MaxOf(
        services, [&](const auto &s) { return s.ServiceGroupId == serviceGroupId; },
        [](const auto &s) { return s.Sequence; });
}

template <class TParts> int32_t MaxServicePartSequence(int32_t serviceId, const TParts &parts)
{
    return MaxOf(
        parts, [&](const auto &p) { return p.ServiceId == serviceId; }, [](const auto &p) { return p.Sequence; });
}

// The owner's last plan in list order dated on or before the date; id -1.
template <class TPlans>
void FindAdvancePlanAtDate(int32_t ownerId, const TPlans &plans, typename TPlans::value_type &out, TDateTime date)
{
    CopyLastOr(
        plans, out, [&](const auto &p) { return p.OwnerId == ownerId && p.FromDate <= date; },
        [](auto &p) { p.AdvancePlanId = -1; });
}

// The same, but only for a date within fromDate..toDate (toDate may be
// missing).
template <class TPlans>
void FindAdvancePlanInPeriod(int32_t ownerId, const TPlans &plans, typename TPlans::value_type &out, TDateTime toDate,
                             TDateTime fromDate, TDateTime date)
{
    if (IsDateInRange(date, toDate, fromDate)) {
        FindAdvancePlanAtDate(ownerId, plans, out, date);
        return;
    }
    out = typename TPlans::value_type{};
    out.AdvancePlanId = -1;
}

// The last due-date rule dated on or before the date; else the default rule:
// id -1, day 25 of the month paid for.
template <class TRules>
void FindAdvPlanMaturityAtDate(const TRules &rules, typename TRules::value_type &out, TDateTime date)
{
    CopyLastOr(
        rules, out, [&](const auto &r) { return r.FromDate <= date; },
        [](auto &r) {
            r.AdvPlanMaturityId = -1;
            r.FromDate = NullDate;
            r.MaturityDay = 25;
            r.InMonth = true;
        });
}

// The id of the owner's plan valid at the date (plans ordered by FromDate);
// from 2009 on, crown plans dated before 2009 do not count. -1 when none.
template <class TPlans> int32_t FindAdvancePlanIdAtDate(int32_t ownerId, const TPlans &plans, TDateTime date)
{
    const bool euroOnly = IsEuroDate(date);
    int32_t id = -1;
    for (const auto &p : plans) {
        if (euroOnly && !IsEuroDate(p.FromDate))
            continue;
        if (p.FromDate > date)
            break;
        if (p.OwnerId == ownerId)
            id = p.AdvancePlanId;
    }
    return id;
}

// The monthly payment of that plan; NullAmount when the date lies outside
// fromDate..toDate or no plan is found.
template <class TPlans>
double GetAdvancePaymentAtDate(int32_t ownerId, const TPlans &plans, TDateTime date, TDateTime fromDate,
                               TDateTime toDate)
{
    if (!IsDateInRange(date, toDate, fromDate))
        return NullAmount;
    const int32_t id = FindAdvancePlanIdAtDate(ownerId, plans, date);
    const auto *plan = FindFirst(plans, [&](const auto &p) { return p.AdvancePlanId == id; });
    return id != -1 && plan ? plan->Payment : NullAmount;
}

// The sum of a plan's per-service lines; NullAmount as soon as a line is not
// filled yet (Price KIndividualPrice or EstimatedAmount KEstimateLeftToUser).
template <class TLines> double SumServiceAdvances(const TLines &lines)
{
    double sum = 0;
    for (const auto &l : lines) {
        if (l.Price == KIndividualPrice || l.EstimatedAmount == KEstimateLeftToUser)
            return NullAmount;
        sum += l.Payment;
    }
    return sum;
}

// The same over the lines of the repair fund (group 2) or of the other groups.
template <class TLines, class TServices>
double SumServiceAdvancesOfFund(bool repairFund, const TLines &lines, const TServices &services)
{
    double sum = 0;
    for (const auto &l : lines) {
        typename TServices::value_type service;
        FindServiceById(l.ServiceId, services, service);
        if ((service.ServiceGroupId == sgRepairFund) != repairFund)
            continue;
        if (l.Price == KIndividualPrice || l.EstimatedAmount == KEstimateLeftToUser)
            return NullAmount;
        sum += l.Payment;
    }
    return sum;
}

// Missing: the two keys with the four consumptions NullAmount.
template <class TConsumptions>
void FindConsumption(int32_t serviceId, int32_t ownerId, const TConsumptions &list,
                     typename TConsumptions::value_type &out)
{
    CopyFirstOr(
        list, out, [&](const auto &c) { return c.ServiceId == serviceId && c.OwnerId == ownerId; },
        [&](auto &c) {
            c.ServiceId = serviceId;
            c.OwnerId = ownerId;
            c.Consumption0 = c.Consumption1 = c.Consumption2 = c.Consumption3 = NullAmount;
        });
}

// The pair's consumption of the year before the date's year (the base of
// the advances of the date's year): a date in the year after the opened year
// gives Consumption0 (the opened year), in the opened year Consumption1, and
// so on back to Consumption3; NullAmount for other years or without a record.
template <class TConsumptions>
double GetConsumptionOfYear(int32_t serviceId, int32_t ownerId, const TConsumptions &list, TDateTime date)
{
    const auto *c = FindFirst(list, [&](const auto &r) { return r.ServiceId == serviceId && r.OwnerId == ownerId; });
    if (!c)
        return NullAmount;
    switch (YearOf(date) - YearOf(YearStart)) {
    case 1:
        return c->Consumption0;
    case 0:
        return c->Consumption1;
    case -1:
        return c->Consumption2;
    case -2:
        return c->Consumption3;
    default:
        return NullAmount;
    }
}

template <class TStatements>
void FindStatementOfOwner(int32_t ownerId, const TStatements &list, typename TStatements::value_type &out)
{
    CopyFirstOr(
        list, out, [&](const auto &s) { return s.OwnerId == ownerId; }, [](auto &s) { s.StatementId = 0; });
}

template <class TCosts> void FindCostById(int32_t id, const TCosts &list, typename TCosts::value_type &out)
{
    FindByKey(list, out, &TCosts::value_type::CostId, id, 0);
}

template <class TGroups> double SumServiceGroupInitialBalances(const TGroups &groups)
{
    double sum = 0;
    for (const auto &g : groups)
        sum += g.InitialBalance;
    return sum;
}

// Keeps only the items that fit the bank account: a repair-fund account
// takes the repair-fund services (group 2), any other account the rest.
// Nothing changes when every service is allowed or no fund account exists.
template <class TItems, class TServices>
void FilterItemsByFund(TItems &items, const TServices &services, bool fundAccountsExist, bool toFundAccount,
                       bool allServices)
{
    if (allServices || !fundAccountsExist)
        return;
    for (auto i = static_cast<qsizetype>(items.size()) - 1; i >= 0; --i) {
        typename TServices::value_type service;
        FindServiceById(items[i].ServiceId, services, service);
        if ((service.ServiceGroupId == sgRepairFund) != toFundAccount)
            items.erase(items.begin() + i);
    }
}

// True when a split's service does not fit the account (see above); false
// unless check is set.
template <class TServices, class TSplits>
bool SplitsMismatchFundGroup(bool check, bool isFundAccount, const TServices &services, const TSplits &splits)
{
    if (!check)
        return false;
    for (const auto &s : splits) {
        typename TServices::value_type service;
        FindServiceById(s.ServiceId, services, service);
        if ((service.ServiceGroupId == sgRepairFund) != isFundAccount)
            return true;
    }
    return false;
}
