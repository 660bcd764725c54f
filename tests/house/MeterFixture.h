#pragma once
// A 2011 house with one entrance "Lipová 12", its rooms, owners and meter
// types, and helpers that store meters and readings directly.

#include "HouseFixture.h"
#include "db/tables/Entries.h"
#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"

class TMeterTest : public THouseTest {
protected:
    TEntryRec Entry;

    void SetUp() override
    {
        THouseTest::SetUp();
        Entry = AnEntry(QStringLiteral("Lipová 12"));
    }

    static TEntryRec AnEntry(const QString &name)
    {
        TEntryRec entry{-1, name};
        InsertEntry(TCommitted(), entry);
        return entry;
    }

    static TRoomRec ARoom(int32_t entryId, const QString &number, int floor = 1, int kind = rtFlat,
                          TDateTime from = EncodeDate(2011, 1, 1), TDateTime to = NullDate)
    {
        TRoomRec room;
        room.RoomId = -1;
        room.EntryId = entryId;
        room.RoomType = kind;
        room.Number = number;
        room.Floor = floor;
        room.FromDate = from;
        room.ToDate = to;
        InsertRoom(TCommitted(), room);
        return room;
    }

    static TMeasureTypeRec AMeterType(const QString &name, const QString &unit = QStringLiteral("m3"), int decimals = 2,
                                      int period = 0)
    {
        TMeasureTypeRec type;
        type.MeasureTypeId = -1;
        type.Name = name;
        type.MeasuringUnit = unit;
        type.DecimalPlaces = decimals;
        type.Category = mcMeter;
        type.VerificationPeriod = period;
        InsertMeasureType(TCommitted(), type);
        return type;
    }

    static TMeasureRec AMeter(int32_t roomId, int32_t typeId, const QString &productionNr,
                              TDateTime from = EncodeDate(2011, 1, 1), TDateTime to = NullDate)
    {
        TMeasureRec meter;
        meter.MeasureId = -1;
        meter.RoomId = roomId;
        meter.MeasureTypeId = typeId;
        meter.ProductionNr = productionNr;
        meter.FromDate = from;
        meter.ToDate = to;
        InsertMeasure(TCommitted(), meter);
        return meter;
    }

    static TMeasurementRec AReading(int32_t measureId, TDateTime date, double reading, int32_t type,
                                    bool estimated = false)
    {
        TMeasurementRec r;
        r.MeasurementId = -1;
        r.MeasureId = measureId;
        r.MassReadingId = NullId;
        r.ReadingDate = date;
        r.Reading = reading;
        r.ReadingType = type;
        r.IsEstimated = estimated;
        InsertMeasurement(TCommitted(), r);
        return r;
    }

    // An ownership of the room by a new person from fromDate (to toDate).
    static TOwnerRec AnOwner(int32_t roomId, const QString &lastName, TDateTime from = EncodeDate(2011, 1, 1),
                             TDateTime to = NullDate)
    {
        TTransaction tx;
        tx.StartTransaction();
        TPersonRec person;
        person.PersonId = -1;
        person.LastName = lastName;
        InsertPerson(&tx, person);
        TOwnerRec owner;
        owner.OwnerId = -1;
        owner.PersonId = person.PersonId;
        owner.RoomId = roomId;
        owner.FromDate = from;
        owner.ToDate = to;
        InsertOwner(&tx, owner);
        tx.Commit();
        return owner;
    }

    static std::vector<TMeasureRec> StoredMeters()
    {
        std::vector<TMeasureRec> meters;
        GetMeasures(&meters);
        return meters;
    }

    static std::vector<TMeasurementRec> ReadingsOf(int32_t measureId)
    {
        std::vector<TMeasurementRec> readings;
        GetMeasurementsOfMeasure(measureId, &readings);
        return readings;
    }
};
