#pragma once
// The cells of "Podrobný sumár predpisov záloh": what each ownership valid
// in a period is prescribed for each service with advances valid in it,
// month by month from its plans, whether or not its room takes the service.

#include "core/report/ReportCrossTable.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/Owners.h"
#include "db/tables/Services.h"

#include <QString>
#include <map>
#include <vector>

struct TAdvancesCell {
    QString EntryName;
    QString Owner; // room number and last name
    QString ServiceGroup;
    QString Service;
    double Sum = 0;
};

// Every plan by FromDate and the lines of each plan.
struct TAdvancesPlans {
    TAdvancePlanList Plans;
    std::map<int32_t, TServiceAdvanceList> Lines; // by plan
};

// The plan valid on the day for the ownership: the last of its plans dated
// on or before it (from 2009 on, a crown plan no longer counts); nullptr
// without one.
const TAdvancePlanRec *PlanAtDate(const TAdvancePlanList &plans, int32_t ownerId, TDateTime day);
// The sum of the service's payments of the plans valid in each month of the
// period from the later of the ownership's start and from, stepping by
// calendar months while before the earlier of to and the ownership's end.
double SumPrescribed(const TOwnerOfPeriodRec &owner, int32_t serviceId, const TAdvancesPlans &plans, TDateTime from,
                     TDateTime to);

// One cell per ownership and service, by the ownerships' order and the
// services' (by group and sequence).
std::vector<TAdvancesCell> BuildAdvancesCells(const std::vector<TOwnerOfPeriodRec> &owners,
                                              const TServiceList &services, const TServiceGroupList &groups,
                                              const TAdvancesPlans &plans, TDateTime from, TDateTime to);
// The cells of the ownerships valid in the period by entrance name, room
// (floor and number) and, within a room, last name in Slovak order.
std::vector<TAdvancesCell> LoadAdvancesCells(TDateTime from, TDateTime to);

// The cross table by owners (rows the ownerships by entrance, columns the
// services by group) or by services (the other way round).
TCrossTableData AdvancesCrossData(const std::vector<TAdvancesCell> &cells, bool byOwners);
