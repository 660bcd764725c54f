#pragma once
// What the advance computation reads besides the caller's lists: the price
// list of the month, the owner's previous plan, the owner's consumptions,
// the persons of the room and the room's parameter values. Every month is
// the reference of the fifteen-day rule: what is dated before its first day
// plus 15 days counts for it (Services.h, ValidityReference).

#include "db/tables/AdvancePlans.h"
#include "db/tables/Consumptions.h"
#include "db/tables/Pricelists.h"

class TAdvanceInputs {
public:
    virtual ~TAdvanceInputs() = default;
    // The price list valid for the month and its prices; ServicePricelistId
    // -1 and no prices when there is none.
    virtual void PriceList(TDateTime month, TServicePricelistRec &pricelist, TServicePriceList &prices) = 0;
    // The owner's latest plan valid for the month, crown plans included, and
    // its lines; AdvancePlanId -1 and no lines when there is none.
    virtual void LastPlan(int32_t ownerId, TDateTime month, TAdvancePlanRec &plan, TServiceAdvanceList &lines) = 0;
    virtual void Consumptions(int32_t ownerId, TConsumptionList &consumptions) = 0;
    // The persons living in the room in the month.
    virtual int InmateCount(int32_t roomId, TDateTime month) = 0;
    // The room's latest value of the parameter valid for the month;
    // NullAmount when it has none.
    virtual double RoomParamValue(int32_t roomId, int32_t measureTypeId, TDateTime month) = 0;
};

// Reads each input from the database when it is asked for (one plan at a
// time, as the plans tab computes).
class TDbAdvanceInputs : public TAdvanceInputs {
public:
    void PriceList(TDateTime month, TServicePricelistRec &pricelist, TServicePriceList &prices) override;
    void LastPlan(int32_t ownerId, TDateTime month, TAdvancePlanRec &plan, TServiceAdvanceList &lines) override;
    void Consumptions(int32_t ownerId, TConsumptionList &consumptions) override;
    int InmateCount(int32_t roomId, TDateTime month) override;
    double RoomParamValue(int32_t roomId, int32_t measureTypeId, TDateTime month) override;
};
