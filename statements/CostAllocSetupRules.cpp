/*
 * Holds the rules that the settings dialog and the start of a cost allocation share.
 * CostDiffServiceCandidates is the one place that decides which services qualify; the validity
 * test and the preselection both go through it, so a service offered in the list is also accepted
 * before a run. RepairFundGroupName reads the database and StorePriceDecimals writes to it, while
 * the other functions depend on their arguments alone.
 */
#include "statements/CostAllocSetupRules.h"

#include "core/base/Plurals.h"
#include "core/state/DbSettings.h"
#include "db/DBGlobal.h"
#include "db/FixedRows.h"

#include <algorithm>

std::vector<TRoundingChoice> RoundingChoices(bool euroYear)
{
    if (euroYear)
        return {{QStringLiteral("0,01 €"), 1},
                {QStringLiteral("0,10 €"), 10},
                {QStringLiteral("0,50 €"), 50},
                {QStringLiteral("1,00 €"), 100}};
    return {{QStringLiteral("0,10 Sk"), 10}, {QStringLiteral("0,50 Sk"), 50}, {QStringLiteral("1,00 Sk"), 100}};
}

QString CostDiffServiceCaption(bool euroYear)
{
    return (euroYear ? QStringLiteral("Cent") : QStringLiteral("Halier")) +
           QStringLiteral("ové vyrovnania dať do služby");
}

QString NoCostDiffServiceHint(const QString &groupName)
{
    return QStringLiteral("Zoznam je prázdny: v module Služby pridajte do skupiny\n„%1“ službu "
                          "s rozúčtovaním nákladov\n„Nerozúčtovať“ a potom ju tu vyberte.")
        .arg(groupName);
}

QString RepairFundGroupName()
{
    TServiceGroupList groups;
    GetServiceGroups(&groups);
    const auto group = std::find_if(groups.begin(), groups.end(),
                                    [](const TServiceGroupRec &g) { return g.ServiceGroupId == sgRepairFund; });
    // An empty name results when no group has the id sgRepairFund; the hint then shows empty
    // quotation marks.
    return group != groups.end() ? group->Name : QString();
}

TServiceList CostDiffServiceCandidates(const TServiceList &services)
{
    TServiceList out;
    std::copy_if(services.begin(), services.end(), std::back_inserter(out),
                 [](const TServiceRec &s) { return s.ServiceGroupId == sgRepairFund && !s.IsAllocable; });
    return out;
}

bool IsValidCostDiffService(int32_t serviceId, const TServiceList &services)
{
    const TServiceList candidates = CostDiffServiceCandidates(services);
    return std::any_of(candidates.begin(), candidates.end(),
                       [&](const TServiceRec &s) { return s.ServiceId == serviceId; });
}

// With services 7 and 9 as candidates, a given 9 is returned as it is, but a given 5 yields -1 and
// the user has to choose. If 7 is the only candidate, a given 5 or -1 yields 7.
int32_t PreselectedCostDiffService(int32_t givenId, const TServiceList &services)
{
    if (IsValidCostDiffService(givenId, services))
        return givenId;
    const TServiceList candidates = CostDiffServiceCandidates(services);
    return candidates.size() == 1 ? candidates.front().ServiceId : -1;
}

QString PriceDecimalsNoun(int places)
{
    return PluralText(places, QStringLiteral("des. miesto"), QStringLiteral("des. miesta"),
                      QStringLiteral("des. miest"), false);
}

void StorePriceDecimals(int places)
{
    // The database is written first: if that throws, the copy in DbSettings keeps the old number
    // and the two do not drift apart.
    dmDBGlobal->SetSysInteger(QStringLiteral("StatementPriceDecPlaces"), places);
    DbSettings.StatementPriceDecPlaces = places;
}
