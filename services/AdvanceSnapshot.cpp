/*
 * Reads the tables of the whole house once and answers the questions of the advance computation
 * from memory. The constructor groups the rows by room, owner or plan; the methods then find a
 * group by its key and, where dates matter, compare them with the month's ValidityReference.
 * Prices are the exception: PriceList reads them when a price list is first asked for, so it needs
 * the database after construction too. Several methods rely on the order of the rows, so a change
 * of sorting changes their answers.
 */
#include "services/AdvanceSnapshot.h"

#include "db/tables/Measures.h"
#include "db/tables/Pricelists.h"

#include <algorithm>

TAdvanceSnapshot::TAdvanceSnapshot()
{
    GetServices(&FServices);
    GetServiceRooms(&FServiceRooms);
    GetMeasureTypes(&FMeasureTypes);
    for (const TServiceRoomRec &sr : FServiceRooms)
        FServicesOfRoom[sr.RoomId].push_back(sr.ServiceId);
    GetServicePricelists(&FPricelists);

    TAdvancePlanList plans;
    GetAdvancePlans(&plans);
    for (const TAdvancePlanRec &plan : plans)
        FPlans[plan.OwnerId].push_back(plan);
    TServiceAdvanceList lines;
    GetAllServiceAdvances(&lines);
    for (const TServiceAdvanceRec &line : lines)
        FLines[line.AdvancePlanId].push_back(line);

    TConsumptionList consumptions;
    GetConsumptions(&consumptions);
    for (const TConsumptionRec &c : consumptions)
        FConsumptions[c.OwnerId].push_back(c);

    std::vector<TInmateRec> inmates;
    GetInmates(&inmates);
    for (const TInmateRec &inmate : inmates)
        FInmates[inmate.RoomId].push_back(inmate);

    std::vector<TMeasureRec> carriers;
    GetRoomParamMeasures(&carriers);
    // A value knows only its measure, so this index leads from the measure to the room and type
    // that form the key. It points into carriers, which must stay unchanged until the values are
    // grouped; a value without a carrier is left out.
    std::unordered_map<int32_t, const TMeasureRec *> carrierById;
    for (const TMeasureRec &carrier : carriers)
        carrierById[carrier.MeasureId] = &carrier;
    std::vector<TMeasurementRec> values;
    GetRoomParamMeasurements(&values);
    for (const TMeasurementRec &value : values)
        if (const auto found = carrierById.find(value.MeasureId); found != carrierById.end())
            FParamValues[{found->second->RoomId, found->second->MeasureTypeId}].push_back(
                {value.ReadingDate, value.Reading});
    // Newest first lets RoomParamValue stop at the first value that is old enough. The sort is
    // stable, so of two values with the same date the one read first wins.
    for (auto &[key, dated] : FParamValues)
        std::stable_sort(dated.begin(), dated.end(),
                         [](const TParamValue &a, const TParamValue &b) { return a.Date > b.Date; });
}

void TAdvanceSnapshot::RoomLines(int32_t roomId, TDateTime month, TServiceAdvanceList &lines) const
{
    lines.clear();
    const auto taken = FServicesOfRoom.find(roomId);
    if (taken == FServicesOfRoom.end())
        return;
    const TDateTime reference = ValidityReference(month);
    for (const TServiceRec &s : FServices) {
        // A service gives a line only if it has an advance criterion, is valid at the reference
        // and is taken by the room. Both date comparisons are strict: a service that starts or
        // ends exactly at the reference is left out.
        if (s.AdvanceMeasTypeId == 0 || s.AdvanceMeasTypeId == NullId || !(s.FromDate < reference) ||
            !(s.ToDate == NullDate || s.ToDate > reference) ||
            std::find(taken->second.begin(), taken->second.end(), s.ServiceId) == taken->second.end())
            continue;
        const auto type = std::find_if(FMeasureTypes.begin(), FMeasureTypes.end(), [&](const TMeasureTypeRec &t) {
            return t.MeasureTypeId == s.AdvanceMeasTypeId;
        });
        // If the type is not in the list, an empty unit and 0 decimal places are passed in its
        // stead, so the line is still made.
        const bool hasType = type != FMeasureTypes.end();
        TServiceAdvanceRec line;
        line.ServiceId = s.ServiceId;
        line.AdvanceMeasTypeId = s.AdvanceMeasTypeId;
        line.MeasuringUnit =
            CriterionUnit(s.AdvanceMeasTypeId, s.MeasuringUnit, hasType ? type->MeasuringUnit : QString());
        line.DecimalPlaces = CriterionUnit(s.AdvanceMeasTypeId, s.DecimalPlaces, hasType ? type->DecimalPlaces : 0);
        lines.push_back(line);
    }
}

void TAdvanceSnapshot::PriceList(TDateTime month, TServicePricelistRec &pricelist, TServicePriceList &prices)
{
    const TDateTime reference = ValidityReference(month);
    pricelist = TServicePricelistRec{};
    // The lists are ordered by FromDate, so the last match is the latest one that started before
    // the reference. With lists from January, March and June and a reference in April, the one
    // from March remains.
    for (const TServicePricelistRec &p : FPricelists)
        if (p.FromDate < reference)
            pricelist = p;
    prices.clear();
    // The id is still -1 when no list matched, and the caller then gets an empty record with no
    // prices.
    if (pricelist.ServicePricelistId == -1)
        return;
    auto cached = FPrices.find(pricelist.ServicePricelistId);
    if (cached == FPrices.end()) {
        // The entry is created before the prices are read into it, so a price list without prices
        // is remembered as well and is not read again.
        cached = FPrices.emplace(pricelist.ServicePricelistId, TServicePriceList{}).first;
        GetServicePrices(pricelist.ServicePricelistId, &cached->second);
    }
    prices = cached->second;
}

void TAdvanceSnapshot::LastPlan(int32_t ownerId, TDateTime month, TAdvancePlanRec &plan, TServiceAdvanceList &lines)
{
    const TDateTime reference = ValidityReference(month);
    plan = TAdvancePlanRec{};
    lines.clear();
    const auto owned = FPlans.find(ownerId);
    if (owned == FPlans.end())
        return;
    // Later matches overwrite earlier ones, which gives the newest plan before the reference only
    // because each owner's plans are ordered by FromDate.
    for (const TAdvancePlanRec &p : owned->second)
        if (p.FromDate < reference)
            plan = p;
    if (plan.AdvancePlanId == -1)
        return;
    // A plan without lines is still returned, with lines left empty.
    if (const auto found = FLines.find(plan.AdvancePlanId); found != FLines.end())
        lines = found->second;
}

void TAdvanceSnapshot::Consumptions(int32_t ownerId, TConsumptionList &consumptions)
{
    const auto found = FConsumptions.find(ownerId);
    consumptions = found == FConsumptions.end() ? TConsumptionList{} : found->second;
}

int TAdvanceSnapshot::InmateCount(int32_t roomId, TDateTime month)
{
    const auto found = FInmates.find(roomId);
    if (found == FInmates.end())
        return 0;
    const TDateTime reference = ValidityReference(month);
    return static_cast<int>(std::count_if(found->second.begin(), found->second.end(), [&](const TInmateRec &i) {
        // A person without a FromDate is not counted, and neither is one who moves in or out
        // exactly at the reference. An open ToDate means the person still lives there.
        return i.FromDate != NullDate && i.FromDate < reference && (i.ToDate == NullDate || i.ToDate > reference);
    }));
}

double TAdvanceSnapshot::RoomParamValue(int32_t roomId, int32_t measureTypeId, TDateTime month)
{
    const auto found = FParamValues.find({roomId, measureTypeId});
    if (found == FParamValues.end())
        return NullAmount;
    const TDateTime reference = ValidityReference(month);
    // With 60 from March and 50 from January, a reference in February passes over 60 and returns
    // 50.
    for (const TParamValue &value : found->second)
        if (value.Date < reference)
            return value.Reading;
    // All values are too new. NullAmount tells the computation that the value is missing, which a
    // 0 could not.
    return NullAmount;
}
