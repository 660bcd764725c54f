#pragma once
// The owners' monthly advance plans, their lines per service, and the rules
// of the day by which advances are due.

#include "db/Nulls.h"

#include <QString>
#include <vector>

class TTransaction;

struct TAdvancePlanRec {
    int32_t AdvancePlanId = NullId;
    int32_t OwnerId = 0;
    TDateTime FromDate = NullDate; // first day of the month from which it applies
    double Payment = NullAmount;   // the monthly advance
};

// The estimated amount of a line left to the user (a consumption he
// estimates, or the advance he asks): no figure yet, as an individual price
// (KIndividualPrice, db/tables/Pricelists.h) is none; the line pays nothing
// until he gives it.
inline constexpr double KEstimateLeftToUser = -1;

struct TServiceAdvanceRec {
    int32_t AdvancePlanId = NullId; // -1 in a template not saved yet
    int32_t ServiceId = 0;
    double Price = NullAmount;
    double EstimatedAmount = NullAmount;
    double Payment = 0;
    int32_t AdvanceMeasTypeId = 0;
    QString MeasuringUnit;
    int32_t DecimalPlaces = 0;
};

struct TAdvPlanMaturityRec {
    int32_t AdvPlanMaturityId = NullId;
    TDateTime FromDate = NullDate;
    int32_t MaturityDay = 0;
    bool InMonth = false; // true: due in the month of the advance; false: a month ahead
};

using TAdvancePlanList = std::vector<TAdvancePlanRec>;
using TServiceAdvanceList = std::vector<TServiceAdvanceRec>;
using TAdvPlanMaturityList = std::vector<TAdvPlanMaturityRec>;

void GetAdvancePlans(TAdvancePlanList *list);
// The owner's latest plan dated before the date plus 15 days; -1 when there
// is none. With euroOnly, a plan in crowns is not carried into the euro period.
void GetLastAdvancePlan(int32_t ownerId, bool euroOnly, TDateTime date, TAdvancePlanRec &plan);
// The plan that GetLastAdvancePlan reads, found among an owner's plans
// ordered by FromDate.
void FindLastAdvancePlan(const TAdvancePlanList &ownerPlans, bool euroOnly, TDateTime date, TAdvancePlanRec &plan);
// In tx: the owner's plans by FromDate, and the lines of all of them by plan
// (within a plan in no particular order), for the computations that look at
// many months of one owner.
void GetOwnerAdvancePlansTx(TTransaction *tx, int32_t ownerId, TAdvancePlanList *plans);
void GetOwnerServiceAdvancesTx(TTransaction *tx, int32_t ownerId, TServiceAdvanceList *lines);
void InsertAdvancePlan(TTransaction *tx, TAdvancePlanRec &plan);
void UpdateAdvancePlan(TTransaction *tx, const TAdvancePlanRec &plan);
void DeleteAdvancePlan(TTransaction *tx, const TAdvancePlanRec &plan);
void DeleteAdvancePlansOfDate(TTransaction *tx, TDateTime date);
// The distinct dates of the plans, oldest first (the report's choice of month).
void GetAdvancePlanDates(std::vector<TDateTime> *dates);

void GetServiceAdvances(int32_t advancePlanId, TServiceAdvanceList *list);
// Every line of every plan, by AdvancePlanId (a whole house computed at once).
void GetAllServiceAdvances(TServiceAdvanceList *list);
// Line templates for a new plan of an owner of the room.
void GetRoomAdvanceServices(int32_t roomId, TServiceAdvanceList *list, TDateTime date);
void InsertServiceAdvance(TTransaction *tx, const TServiceAdvanceRec &line);
void DeleteServiceAdvances(TTransaction *tx, const TAdvancePlanRec &plan);

void GetAdvPlanMaturities(TAdvPlanMaturityList *list);
void InsertAdvPlanMaturity(TTransaction *tx, TAdvPlanMaturityRec &rule);
void UpdateAdvPlanMaturity(TTransaction *tx, const TAdvPlanMaturityRec &rule);
void DeleteAdvPlanMaturity(TTransaction *tx, const TAdvPlanMaturityRec &rule);
