/*
 * Loads the lists a cost allocation works on and indexes them, so that questions about one room,
 * meter and month are answered from memory. The room, owner and meter indexes hold pointers into
 * the vectors of the inputs, so these vectors must be filled by Read first and must not be
 * reloaded or resized while a TAllocationValues uses them. Inmates and readings are fetched by the
 * constructor itself and kept as copies. The queries afterwards only look things up; a missing
 * entry comes back as 0, NullAmount, an empty record or an empty list.
 */
#include "statements/allocation/AllocationInputs.h"

#include <algorithm>

void TAllocationInputs::Read()
{
    GetServices(&Services);
    GetServiceRooms(&ServiceRooms);
    GetRooms(&Rooms);
    GetOwners(&Owners);
    GetPersons(&Persons);
    GetMeasures(&Meters);
    GetMeasureTypes(&MeasureTypes);
    GetAdvancePlans(&AdvancePlans);
    GetAdvPlanMaturities(&MaturityRules);
}

TAllocationValues::TAllocationValues(const TAllocationInputs &inputs)
{
    for (const TRoomRec &room : inputs.Rooms)
        FRooms.emplace(room.RoomId, &room);
    for (const TOwnerRec &owner : inputs.Owners)
        FOwners[owner.RoomId].push_back(&owner);
    for (const TMeasureRec &meter : inputs.Meters)
        FMeters[{meter.RoomId, meter.MeasureTypeId}].push_back(&meter);

    std::vector<TInmateRec> inmates;
    GetInmates(&inmates);
    for (const TInmateRec &inmate : inmates)
        FInmates[inmate.RoomId].push_back(inmate);

    // A row of the measures list is a meter or a carrier of a room parameter, and only the
    // category of its type tells which.
    std::unordered_map<int32_t, bool> isParamType;
    for (const TMeasureTypeRec &type : inputs.MeasureTypes)
        isParamType[type.MeasureTypeId] = type.Category == mcRoomParameter;
    std::unordered_map<int32_t, const TMeasureRec *> measureById;
    for (const TMeasureRec &measure : inputs.Meters)
        measureById[measure.MeasureId] = &measure;

    std::vector<TMeasurementRec> readings;
    GetMeasurements(&readings);
    // Parameter values are filed by room and type, so several carriers of one type in a room form
    // a single history. Everything else, including readings whose measure or type is not in the
    // lists, is filed by meter and day, where emplace keeps the first of two readings of the same
    // day.
    for (const TMeasurementRec &r : readings) {
        const auto found = measureById.find(r.MeasureId);
        if (found != measureById.end() && isParamType[found->second->MeasureTypeId])
            FParamValues[{found->second->RoomId, found->second->MeasureTypeId}].push_back(
                {DateOnly(r.ReadingDate), r.Reading});
        else
            FReadings.emplace(std::make_pair(r.MeasureId, DateOnly(r.ReadingDate)), r.Reading);
    }
    // RoomParamValue takes the first value that is old enough, so the newest must come first;
    // equal dates keep the order they were read in.
    for (auto &[key, values] : FParamValues)
        std::stable_sort(values.begin(), values.end(),
                         [](const TDatedValue &a, const TDatedValue &b) { return a.Date > b.Date; });
}

int TAllocationValues::InmateCount(int32_t roomId, TDateTime date) const
{
    const auto found = FInmates.find(roomId);
    if (found == FInmates.end())
        return 0;
    // A month is judged at one point, 15 days after date. For 1 March that is 16 March: somebody
    // who came on 15 March counts, somebody who came on 16 March or left by then does not. An
    // inmate without a FromDate is not counted.
    const TDateTime reference = date + 15;
    return static_cast<int>(std::count_if(found->second.begin(), found->second.end(), [&](const TInmateRec &i) {
        return i.FromDate != NullDate && i.FromDate < reference && (i.ToDate == NullDate || i.ToDate > reference);
    }));
}

double TAllocationValues::RoomParamValue(int32_t roomId, int32_t measureTypeId, TDateTime date) const
{
    const auto found = FParamValues.find({roomId, measureTypeId});
    if (found == FParamValues.end())
        return NullAmount;
    // The same reference day as in InmateCount: for 1 March a value dated 15 March is already in
    // force, one dated 16 March is not.
    const TDateTime reference = date + 15;
    for (const TDatedValue &value : found->second)
        if (value.Date < reference)
            return value.Value;
    return NullAmount;
}

double TAllocationValues::ReadingAt(int32_t measureId, TDateTime date) const
{
    // Both the stored key and the asked date are cut to the day, so the time of a reading does not
    // matter.
    const auto found = FReadings.find({measureId, DateOnly(date)});
    return found == FReadings.end() ? NullAmount : found->second;
}

TRoomRec TAllocationValues::Room(int32_t roomId) const
{
    const auto found = FRooms.find(roomId);
    return found == FRooms.end() ? TRoomRec{} : *found->second;
}

const std::vector<const TOwnerRec *> &TAllocationValues::OwnersOf(int32_t roomId) const
{
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<const TOwnerRec *> KNone;
    const auto found = FOwners.find(roomId);
    return found == FOwners.end() ? KNone : found->second;
}

const std::vector<const TMeasureRec *> &TAllocationValues::MetersOf(int32_t roomId, int32_t measureTypeId) const
{
    static const std::vector<const TMeasureRec *> KNone;
    const auto found = FMeters.find({roomId, measureTypeId});
    return found == FMeters.end() ? KNone : found->second;
}
