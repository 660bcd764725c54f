/*
 * Fills a test database with the house described below and gives tests the helpers to add price
 * lists, plans, consumptions and area values and then compute a flat's advance lines. SetUp writes
 * the house in one transaction, commits it, and then loads ServiceRooms and MeasureTypes, the
 * in-memory lists that Compute hands to the computation. Helpers that take a transaction leave the
 * commit to their caller, while AddPricelist, AddPlan and AddAreaValue open and commit their own.
 * A test adds its data first and calls Compute last, because Compute reads the room's lines afresh
 * but reuses the lists loaded in SetUp.
 */
#pragma once
// A small house for the advance computation, in a database of the year 2008
// (the crown year before the euro): one entrance, the flat 1 with its owner,
// three inmates and the area 64,5 m2, and the flat 2 with its owner, whose
// area has no value. Five services with an advance each, in this order:
//   Správa domu   criterion 1 (per room), coefficient 50
//   Poistenie     criterion 2 (individual price), coefficient 50
//   Odvoz odpadu  criterion 3 (persons), coefficient 100
//   Kúrenie       the area (a room parameter), coefficient 100
//   Teplá voda    criterion 4 (consumption in m3, 2 decimals), coefficient 100
// The flat 2 takes Kúrenie and Teplá voda. Price lists, plans and
// consumptions are added by each test.

#include "core/rules/ServiceLookups.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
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
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

// gtest builds a new object for each test, so the ids kept in the members belong to that test's
// own database and must not be carried to another one.
class TAdvanceTest : public ::testing::Test {
public:
    // The tests' case tables name these by member pointer.
    std::unique_ptr<TTestDatabase> Db;
    // Records as they stand after insertion, with the OwnerId filled in; AddPlan and Compute also
    // take the flat from their RoomId.
    TOwnerRec Owner1, Owner2;
    // AddCarrier reads this member, so it has to be set before the first carrier is added.
    int32_t Area = 0; // the room parameter
    int32_t Management = 0, Insurance = 0, Waste = 0, Heating = 0, HotWater = 0;
    // Loaded once at the end of SetUp; a test that changes service rooms or measure types
    // afterwards has to load the lists again before Compute.
    TServiceRoomList ServiceRooms;
    std::vector<TMeasureTypeRec> MeasureTypes;

protected:
    struct TPriceOf {
        int32_t ServiceId;
        double Price;
        const char *Unit = nullptr; // another unit than the service's criterion has
    };
    // Payment is stored as given and is not derived from Price and Amount, so a test can store a
    // plan whose payment differs from their product.
    struct TPlanLine {
        int32_t ServiceId;
        double Price, Amount, Payment;
    };
    // Missing holds the return value of CalcServiceAdvances, Lines the room's lines after it has
    // worked on them.
    struct TResult {
        TServiceAdvanceList Lines;
        bool Missing = false;
        // Returns a reference into Lines, so the result must outlive it: keep the TResult in a
        // variable before holding on to a line.
        const TServiceAdvanceRec &Of(int32_t serviceId) const
        {
            for (const TServiceAdvanceRec &line : Lines)
                if (line.ServiceId == serviceId)
                    return line;
            // ADD_FAILURE marks the test as failed but lets it run on, so an empty static record
            // is returned to keep the reference valid.
            ADD_FAILURE() << "no line of the service " << serviceId;
            static const TServiceAdvanceRec none;
            return none;
        }
    };

    void SetUp() override
    {
        Db = std::make_unique<TTestDatabase>(TTestDatabase::Schema::SingleEntry);
        // The opened-database values are global to the test program, so they are set for 2008
        // before each test's rows are written.
        ResetOpenedDatabaseValues(2008);
        TTransaction tx;
        tx.StartTransaction();
        TEntryRec entry{-1, QStringLiteral("Lipová 12")};
        InsertEntry(&tx, entry);
        const int32_t room1 = AddRoom(tx, entry.EntryId, QStringLiteral("1"));
        const int32_t room2 = AddRoom(tx, entry.EntryId, QStringLiteral("2"));
        Owner1 = AddOwner(tx, room1, QStringLiteral("Kováč"));
        Owner2 = AddOwner(tx, room2, QStringLiteral("Horváth"));
        // All three live in flat 1 from 2007, before the year of the database, so they are already
        // there in January 2008. The names are UTF-8 literals and need fromUtf8.
        for (const char *name : {"Kováčová", "Kováč ml.", "Kováčová ml."}) {
            TInmateRec inmate;
            inmate.InmateId = -1;
            inmate.PersonId = AddPerson(tx, QString::fromUtf8(name));
            inmate.RoomId = room1;
            inmate.FromDate = EncodeDate(2007, 1, 1);
            InsertInmate(&tx, inmate);
        }
        TMeasureTypeRec area;
        area.MeasureTypeId = -1;
        area.Name = QStringLiteral("Plocha");
        area.MeasuringUnit = QStringLiteral("m2");
        area.DecimalPlaces = 2;
        area.Category = mcRoomParameter;
        InsertMeasureType(&tx, area);
        // The insert has replaced the -1 by the new id; from here on Area serves both as the
        // carriers' measure type and as the criterion of Kúrenie.
        Area = area.MeasureTypeId;
        const int32_t carrier1 = AddCarrier(tx, room1);
        // Flat 2 gets a carrier but no measurement, so its area is a missing value and not a
        // missing carrier. AddAreaValue relies on that carrier when a test supplies the value
        // later.
        AddCarrier(tx, room2);
        AddParamValue(tx, carrier1, EncodeDate(2007, 1, 1), 64.5);

        Management = AddService(tx, QStringLiteral("Správa domu"), acPerRoom, 1);
        Insurance = AddService(tx, QStringLiteral("Poistenie"), acIndividualPrice, 2);
        Waste = AddService(tx, QStringLiteral("Odvoz odpadu"), acPersons, 3);
        // The criterion argument takes either one of the ac constants or, as here, the id of a
        // room parameter.
        Heating = AddService(tx, QStringLiteral("Kúrenie"), Area, 4);
        HotWater = AddService(tx, QStringLiteral("Teplá voda"), acConsumption, 5);
        for (const auto &[service, coefficient] : std::vector<std::pair<int32_t, int32_t>>{
                 {Management, 50}, {Insurance, 50}, {Waste, 100}, {Heating, 100}, {HotWater, 100}})
            AddServiceRoom(tx, service, room1, coefficient);
        AddServiceRoom(tx, Heating, room2, 100);
        AddServiceRoom(tx, HotWater, room2, 100);
        // The two loads below are not given the transaction, so the rows are committed first.
        tx.Commit();
        GetServiceRooms(&ServiceRooms);
        GetMeasureTypes(&MeasureTypes);
    }
    void TearDown() override { Db.reset(); }

    // A price list with the prices of the services given (unit and
    // criterion as the price list tab fills them).
    static void AddPricelist(TDateTime fromDate, const std::vector<TPriceOf> &prices)
    {
        TTransaction tx;
        tx.StartTransaction();
        TServicePricelistRec pricelist{-1, fromDate};
        InsertServicePricelist(&tx, pricelist);
        TServicePriceList templates;
        // The templates carry the unit and criterion for the date; a service that is not among
        // them gets no price row, without any failure.
        GetServicesWithAdvanceMeasType(&templates, fromDate);
        for (const TPriceOf &p : prices)
            for (TServicePriceRec price : templates)
                if (price.ServiceId == p.ServiceId) {
                    // The loop variable is a copy, so the templates stay unchanged. The pricelist
                    // id exists only since InsertServicePricelist above.
                    price.ServicePricelistId = pricelist.ServicePricelistId;
                    price.Price = p.Price;
                    if (p.Unit)
                        price.MeasuringUnit = QString::fromUtf8(p.Unit);
                    InsertServicePrice(&tx, price);
                }
        tx.Commit();
    }

    // A stored plan of the owner with the lines given (criterion, unit and
    // decimals as the room's lines carry them); its total is their sum.
    static void AddPlan(const TOwnerRec &owner, TDateTime fromDate, const std::vector<TPlanLine> &lines)
    {
        TServiceAdvanceList templates;
        // Lines come from the services of the owner's own flat: a plan line for Odvoz odpadu given
        // for flat 2 matches no template and is dropped.
        GetRoomAdvanceServices(owner.RoomId, &templates, fromDate);
        TTransaction tx;
        tx.StartTransaction();
        TAdvancePlanRec plan{-1, owner.OwnerId, fromDate, 0};
        TServiceAdvanceList stored;
        for (const TPlanLine &l : lines)
            for (TServiceAdvanceRec line : templates)
                if (line.ServiceId == l.ServiceId) {
                    line.Price = l.Price;
                    line.EstimatedAmount = l.Amount;
                    line.Payment = l.Payment;
                    stored.push_back(line);
                }
        // The sum is taken over the lines kept, before the plan is inserted, so the stored total
        // agrees with its lines even when a given service was dropped.
        plan.Payment = SumServiceAdvances(stored);
        InsertAdvancePlan(&tx, plan);
        for (TServiceAdvanceRec &line : stored) {
            // The lines can be written only after the plan, whose insert supplies this id.
            line.AdvancePlanId = plan.AdvancePlanId;
            InsertServiceAdvance(&tx, line);
        }
        tx.Commit();
    }

    static void AddConsumption(int32_t serviceId, const TOwnerRec &owner, double consumption0, double consumption1)
    {
        TConsumptionRec c;
        c.ServiceId = serviceId;
        c.OwnerId = owner.OwnerId;
        c.Consumption0 = consumption0;
        c.Consumption1 = consumption1;
        // Written through TCommitted() and not through a transaction of its own, so no commit
        // follows.
        InsertConsumption(TCommitted(), c);
    }

    // The room's lines for the month computed as the plans tab or the
    // wizard computes them.
    TResult Compute(const TOwnerRec &owner, TDateTime month, const TAdvanceOptions &options = KPlansTabOptions) const
    {
        TResult result;
        // The month picks the lines here and is passed again to the calculation below; both calls
        // must get the same one.
        GetRoomAdvanceServices(owner.RoomId, &result.Lines, month);
        result.Missing = CalcServiceAdvances(options, owner, month, ServiceRooms, MeasureTypes, result.Lines);
        return result;
    }

    static TAdvanceOptions Options(int mode, double factor = 1.0, bool usePrevPlanPrice = true,
                                   bool prevPlanUpToDate = true)
    {
        // The record is filled by position and its order differs from the parameters':
        // usePrevPlanPrice comes first, then mode and factor.
        return {usePrevPlanPrice, mode, factor, prevPlanUpToDate};
    }

    static int32_t AddPerson(TTransaction &tx, const QString &lastName)
    {
        TPersonRec person;
        person.PersonId = -1;
        person.LastName = lastName;
        InsertPerson(&tx, person);
        return person.PersonId;
    }

    int32_t AddCarrier(TTransaction &tx, int32_t roomId) const
    {
        TMeasureRec carrier;
        carrier.MeasureId = -1;
        carrier.RoomId = roomId;
        carrier.MeasureTypeId = Area;
        carrier.FromDate = EncodeDate(2007, 1, 1);
        // Fills in MeasureId, which AddParamValue needs as its carrier.
        InsertMeasure(&tx, carrier);
        return carrier.MeasureId;
    }

    // A value of the room's area from the date.
    void AddAreaValue(int32_t roomId, TDateTime date, double value) const
    {
        std::vector<TMeasureRec> carriers;
        GetRoomParamMeasures(&carriers);
        TTransaction tx;
        tx.StartTransaction();
        // A room without an area carrier gets no value and no failure is raised; both flats of the
        // house have one.
        for (const TMeasureRec &carrier : carriers)
            if (carrier.RoomId == roomId && carrier.MeasureTypeId == Area)
                AddParamValue(tx, carrier.MeasureId, date, value);
        tx.Commit();
    }

    static void AddParamValue(TTransaction &tx, int32_t carrierId, TDateTime date, double value)
    {
        TMeasurementRec m;
        m.MeasurementId = -1;
        m.MeasureId = carrierId;
        m.ReadingDate = date;
        m.Reading = value;
        // Each value is written as an initial reading, and a later value is a further row with its
        // own date, not a change of the earlier one.
        m.ReadingType = rtInitial;
        InsertMeasurement(&tx, m);
    }

    static int32_t AddRoom(TTransaction &tx, int32_t entryId, const QString &number)
    {
        TRoomRec room;
        room.RoomId = -1;
        room.EntryId = entryId;
        room.Number = number;
        room.FromDate = EncodeDate(2007, 1, 1);
        InsertRoom(&tx, room);
        return room.RoomId;
    }

    static TOwnerRec AddOwner(TTransaction &tx, int32_t roomId, const QString &lastName)
    {
        TOwnerRec owner;
        owner.OwnerId = -1;
        // The person is inserted first, in the same transaction, because the owner's row refers to
        // it.
        owner.PersonId = AddPerson(tx, lastName);
        owner.RoomId = roomId;
        owner.FromDate = EncodeDate(2007, 1, 1);
        InsertOwner(&tx, owner);
        return owner;
    }

    static int32_t AddService(TTransaction &tx, const QString &name, int32_t criterion, int32_t sequence,
                              TDateTime toDate = NullDate)
    {
        TServiceRec service;
        service.ServiceId = -1;
        service.ServiceGroupId = 1;
        service.Name = name;
        service.IsAllocable = true;
        service.AdvanceMeasTypeId = criterion;
        // Only the advance criterion is set; both allocation criteria and their percentages stay
        // null.
        service.AllocMeasureTypeId1 = NullId;
        service.Percentage1 = NullInt;
        service.AllocMeasureTypeId2 = NullId;
        service.Percentage2 = NullInt;
        // Only a consumption service gets a unit of its own; the others leave it empty.
        service.MeasuringUnit = criterion == acConsumption ? QStringLiteral("m3") : QString();
        service.DecimalPlaces = 2;
        service.FromDate = EncodeDate(2007, 1, 1);
        service.ToDate = toDate;
        service.Sequence = sequence;
        service.InitialBalance = NullAmount;
        InsertService(&tx, service);
        return service.ServiceId;
    }

    static void AddServiceRoom(TTransaction &tx, int32_t serviceId, int32_t roomId, int32_t coefficient)
    {
        InsertServiceRoom(&tx, TServiceRoomRec{serviceId, roomId, coefficient});
    }
};
