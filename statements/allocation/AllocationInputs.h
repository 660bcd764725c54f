#pragma once
// What the cost allocation reads: the lists of the register, the services
// and the advance plans (as the cost allocation tab loads them when it is
// shown), and the values queried per room, meter and month (inmates, room
// parameters, meter readings), read once into memory and answered by the
// rules of the database's own readers. What the run writes is none of them.

#include "db/tables/AdvancePlans.h"
#include "db/tables/Inmates.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"
#include "db/tables/Services.h"

#include <map>
#include <unordered_map>
#include <vector>

struct TAllocationInputs {
    TServiceList Services;           // by group and Sequence
    TServiceRoomList ServiceRooms;   // as the database gives them
    std::vector<TRoomRec> Rooms;     // by entrance, floor, number
    std::vector<TOwnerRec> Owners;   // ended by ToDate, open last, then FromDate
    std::vector<TPersonRec> Persons; //
    std::vector<TMeasureRec> Meters; // meters and carriers of room parameters
    std::vector<TMeasureTypeRec> MeasureTypes;
    TAdvancePlanList AdvancePlans;
    TAdvPlanMaturityList MaturityRules;

    // Reads every list from the database.
    void Read();
};

// The values that the run asks for one room, meter and month at a time,
// and the lists of the inputs found by room.
class TAllocationValues {
public:
    // Reads the inmates, the values of room parameters and the readings;
    // inputs must outlive it.
    explicit TAllocationValues(const TAllocationInputs &inputs);

    // The room of the id; an empty record when the list lacks it.
    TRoomRec Room(int32_t roomId) const;
    // The room's ownerships in the order of the ownerships list.
    const std::vector<const TOwnerRec *> &OwnersOf(int32_t roomId) const;
    // The room's meters of the type in the order of the meters list.
    const std::vector<const TMeasureRec *> &MetersOf(int32_t roomId, int32_t measureTypeId) const;

    // The persons of the room for the month of date (GetInmateCount).
    int InmateCount(int32_t roomId, TDateTime date) const;
    // The room's value of the parameter in force for the month of date
    // (GetLastRoomReading); NullAmount when none.
    double RoomParamValue(int32_t roomId, int32_t measureTypeId, TDateTime date) const;
    // The meter's reading dated exactly that day (GetReadingAtDate);
    // NullAmount when none.
    double ReadingAt(int32_t measureId, TDateTime date) const;

private:
    struct TDatedValue {
        TDateTime Date;
        double Value;
    };
    std::unordered_map<int32_t, const TRoomRec *> FRooms;
    std::unordered_map<int32_t, std::vector<const TOwnerRec *>> FOwners;             // by room
    std::map<std::pair<int32_t, int32_t>, std::vector<const TMeasureRec *>> FMeters; // by room and type
    std::unordered_map<int32_t, std::vector<TInmateRec>> FInmates;                   // by room
    std::map<std::pair<int32_t, int32_t>, std::vector<TDatedValue>> FParamValues;    // by room and type, newest first
    std::map<std::pair<int32_t, TDateTime>, double> FReadings;                       // by meter and day
};
