/*
 * Fills the open database with the house in three units of work and prints the time this takes.
 * The first stores the parameter types and the services, the second the price list and the rooms
 * with their owners, inmates and parameter values, the third the plans and consumptions. The order
 * matters, as the later units read back what the earlier ones committed. The criterion given to a
 * service at the start decides later which prices are individual and which plan lines get a
 * consumption.
 */
#pragma once
// The house of the advance benchmarks: 1,000 ownerships (10 entrances of
// 100 flats), each flat taking 20 services: 6 per room, 2 at an individual
// price, 4 by persons, 4 by consumption and 4 by two room parameters. Every
// ownership has January's plan of 20 lines, two inmates, both parameters
// valued and last year's consumptions; the price list is from January 2011.

#include "bench/support/BenchHouse.h"
#include "db/Transaction.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/Consumptions.h"
#include "db/tables/Entries.h"
#include "db/tables/Inmates.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Pricelists.h"
#include "db/tables/Rooms.h"
#include "db/tables/Services.h"
#include "services/AdvanceComputation.h"

#include <QElapsedTimer>
#include <cstdio>
#include <vector>

namespace AdvanceBench {

constexpr int KEntries = 10;
constexpr int KRoomsPerEntry = 100;
// Tied to the bounds in CriterionOf: any service beyond the 20 would also be charged by radiators.
constexpr int KServices = 20;

// The criterion of the n-th service (0 to 19).
inline int32_t CriterionOf(int n, int32_t area, int32_t radiators)
{
    // The bounds are exclusive and tested in ascending order, so 7 fails the first test and gets
    // the individual price, 17 gets the area and 18 the radiators. The last two are ids of stored
    // measure types, not fixed criteria.
    if (n < 6)
        return acPerRoom;
    if (n < 8)
        return acIndividualPrice;
    if (n < 12)
        return acPersons;
    if (n < 16)
        return acConsumption;
    return n < 18 ? area : radiators;
}

inline int32_t AddParamType(TTransaction &tx, const QString &name, const QString &unit)
{
    return AddBenchMeasureType(tx, name, unit, mcRoomParameter, 2);
}

inline void BuildHouseRows()
{
    TTransaction tx;
    tx.StartTransaction();
    // The two types are stored before the services because their ids serve as criteria there, and
    // again below as the types of the rooms' measures.
    const int32_t area = AddParamType(tx, QStringLiteral("Plocha"), QStringLiteral("m2"));
    const int32_t radiators = AddParamType(tx, QStringLiteral("Radiátory"), QStringLiteral("ks"));
    std::vector<TServiceRec> services;
    for (int n = 0; n < KServices; ++n) {
        TServiceRec s;
        s.ServiceId = -1;
        // Deals the services out to groups 1, 2 and 3 in turn, which makes 7, 7 and 6 of them.
        s.ServiceGroupId = 1 + n % 3;
        s.Name = QStringLiteral("Služba %1").arg(n + 1);
        s.IsAllocable = true;
        s.AdvanceMeasTypeId = CriterionOf(n, area, radiators);
        s.AllocMeasureTypeId1 = s.AllocMeasureTypeId2 = NullId;
        s.Percentage1 = s.Percentage2 = NullInt;
        s.MeasuringUnit = QStringLiteral("m3");
        s.DecimalPlaces = 2;
        s.FromDate = EncodeDate(2010, 1, 1);
        s.Sequence = n + 1;
        s.InitialBalance = NullAmount;
        InsertService(&tx, s);
        // Copied only after the insert, when the record holds its stored id; the rooms are linked
        // to the services by it.
        services.push_back(s);
    }
    // The readers below see only what is committed.
    tx.Commit();
    tx.StartTransaction();
    TServicePricelistRec pricelist{-1, EncodeDate(2011, 1, 1)};
    InsertServicePricelist(&tx, pricelist);
    TServicePriceList templates;
    GetServicesWithAdvanceMeasType(&templates, pricelist.FromDate);
    for (TServicePriceRec price : templates) {
        price.ServicePricelistId = pricelist.ServicePricelistId;
        // Individually priced services get -1 in place of a price. The others get 0.5 to 6.5 by
        // their id: id 9 gives 0.5 + 2 = 2.5.
        price.Price = price.AdvanceMeasTypeId == acIndividualPrice ? -1 : 0.5 + price.ServiceId % 7;
        InsertServicePrice(&tx, price);
    }
    // The rooms start on the same day as the services, a year before the price list and the plans.
    // Owners, inmates and parameter values take over the room's first day.
    AddBenchRooms(
        tx, KEntries, KRoomsPerEntry,
        [&](int e, int n, const TRoomRec &room) {
            const TOwnerRec owner = AddBenchOwner(tx, room, QStringLiteral("Vlastník %1-%2").arg(e).arg(n));
            // Both inmates are the owner's own person, so the room counts two without further rows
            // in Persons.
            for (int i = 0; i < 2; ++i) {
                TInmateRec inmate;
                inmate.InmateId = -1;
                inmate.PersonId = owner.PersonId;
                inmate.RoomId = room.RoomId;
                inmate.FromDate = room.FromDate;
                InsertInmate(&tx, inmate);
            }
            for (const int32_t type : {area, radiators}) {
                // A room parameter is stored the way a meter is: a measure ties the type to the
                // room, and its single initial reading holds the value. The measure goes first, as
                // the reading needs its id.
                TMeasureRec carrier;
                carrier.MeasureId = -1;
                carrier.RoomId = room.RoomId;
                carrier.MeasureTypeId = type;
                carrier.FromDate = room.FromDate;
                InsertMeasure(&tx, carrier);
                TMeasurementRec value;
                value.MeasurementId = -1;
                value.MeasureId = carrier.MeasureId;
                value.ReadingDate = room.FromDate;
                // Areas run from 40 to 89 and radiators from 1 to 6 by room number: room 53 has an
                // area of 43 and 6 radiators.
                value.Reading = type == area ? 40 + n % 50 : 1 + n % 6;
                value.ReadingType = rtInitial;
                InsertMeasurement(&tx, value);
            }
            for (const TServiceRec &s : services)
                InsertServiceRoom(&tx, TServiceRoomRec{s.ServiceId, room.RoomId, 100});
        },
        EncodeDate(2010, 1, 1));
    tx.Commit();
    // January's plan of every ownership, and last year's consumptions.
    std::vector<TOwnerRec> owners;
    GetOwners(&owners);
    tx.StartTransaction();
    for (const TOwnerRec &owner : owners) {
        TAdvancePlanRec plan{-1, owner.OwnerId, EncodeDate(2011, 1, 1), 0};
        // Stored ahead of its lines, which carry the plan's id.
        InsertAdvancePlan(&tx, plan);
        TServiceAdvanceList lines;
        GetRoomAdvanceServices(owner.RoomId, &lines, plan.FromDate);
        for (TServiceAdvanceRec &line : lines) {
            line.AdvancePlanId = plan.AdvancePlanId;
            // The same amounts for every line, not taken from the price list: 2 × 3 = 6.
            line.Price = 2;
            line.EstimatedAmount = 3;
            line.Payment = 6;
            InsertServiceAdvance(&tx, line);
            if (line.AdvanceMeasTypeId == acConsumption) {
                TConsumptionRec c;
                c.ServiceId = line.ServiceId;
                c.OwnerId = owner.OwnerId;
                // Between 60 and 71 by the owner's id, so that the ownerships differ: id 25 gives
                // 61.
                c.Consumption1 = 60 + owner.OwnerId % 12;
                InsertConsumption(&tx, c);
            }
        }
    }
    tx.Commit();
}

// Builds the house in the open test database and prints how long it took.
inline void BuildHouse()
{
    QElapsedTimer building;
    building.start();
    BuildHouseRows();
    // The cast matches the argument to %lld on every platform.
    std::printf("house built in %lld ms\n", static_cast<long long>(building.elapsed()));
}

} // namespace AdvanceBench
