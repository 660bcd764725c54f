#pragma once
// The inputs of the advance computation for a whole house at once (the
// plans wizard): the tables read once when the snapshot is made, then
// answered from memory by the rules of the database readers
// (TDbAdvanceInputs, GetRoomAdvanceServices). What is written after it was
// made is not in it.

#include "db/tables/Inmates.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Measurements.h"
#include "db/tables/Services.h"
#include "services/AdvanceInputs.h"

#include <map>
#include <unordered_map>
#include <vector>

class TAdvanceSnapshot : public TAdvanceInputs {
public:
    TAdvanceSnapshot();

    // The line templates of the room for the month, as
    // GetRoomAdvanceServices gives them.
    void RoomLines(int32_t roomId, TDateTime month, TServiceAdvanceList &lines) const;
    const TServiceRoomList &ServiceRooms() const { return FServiceRooms; }
    const std::vector<TMeasureTypeRec> &MeasureTypes() const { return FMeasureTypes; }

    void PriceList(TDateTime month, TServicePricelistRec &pricelist, TServicePriceList &prices) override;
    void LastPlan(int32_t ownerId, TDateTime month, TAdvancePlanRec &plan, TServiceAdvanceList &lines) override;
    void Consumptions(int32_t ownerId, TConsumptionList &consumptions) override;
    int InmateCount(int32_t roomId, TDateTime month) override;
    double RoomParamValue(int32_t roomId, int32_t measureTypeId, TDateTime month) override;

private:
    struct TParamValue {
        TDateTime Date;
        double Reading;
    };

    TServiceList FServices; // by group and sequence
    TServiceRoomList FServiceRooms;
    std::vector<TMeasureTypeRec> FMeasureTypes;
    std::unordered_map<int32_t, std::vector<int32_t>> FServicesOfRoom;            // service ids
    TServicePricelistList FPricelists;                                            // by FromDate
    std::map<int32_t, TServicePriceList> FPrices;                                 // read when first asked for
    std::unordered_map<int32_t, TAdvancePlanList> FPlans;                         // by owner, each by FromDate
    std::unordered_map<int32_t, TServiceAdvanceList> FLines;                      // by plan
    std::unordered_map<int32_t, TConsumptionList> FConsumptions;                  // by owner
    std::unordered_map<int32_t, std::vector<TInmateRec>> FInmates;                // by room
    std::map<std::pair<int32_t, int32_t>, std::vector<TParamValue>> FParamValues; // by room and type
};
