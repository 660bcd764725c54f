/*
 * Answers the advance computation from the database tables and keeps no data between calls. A
 * price list or plan is looked up first, and its rows are read only when its id is not -1.
 */
#include "services/AdvanceInputs.h"

#include "db/tables/Inmates.h"
#include "db/tables/Measurements.h"

void TDbAdvanceInputs::PriceList(TDateTime month, TServicePricelistRec &pricelist, TServicePriceList &prices)
{
    GetLastServicePricelist(pricelist, month);
    prices.clear();
    if (pricelist.ServicePricelistId != -1)
        GetServicePrices(pricelist.ServicePricelistId, &prices);
}

void TDbAdvanceInputs::LastPlan(int32_t ownerId, TDateTime month, TAdvancePlanRec &plan, TServiceAdvanceList &lines)
{
    GetLastAdvancePlan(ownerId, false, month, plan);
    // Emptied before the check, so that without a plan no lines of an earlier call remain.
    lines.clear();
    if (plan.AdvancePlanId != -1)
        GetServiceAdvances(plan.AdvancePlanId, &lines);
}

void TDbAdvanceInputs::Consumptions(int32_t ownerId, TConsumptionList &consumptions)
{
    GetConsumptionsOfOwner(ownerId, &consumptions);
}

int TDbAdvanceInputs::InmateCount(int32_t roomId, TDateTime month)
{
    return GetInmateCount(roomId, month);
}

double TDbAdvanceInputs::RoomParamValue(int32_t roomId, int32_t measureTypeId, TDateTime month)
{
    return GetLastRoomReading(roomId, measureTypeId, month);
}
