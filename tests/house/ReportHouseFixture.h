#pragma once
// A small house for the reports: two entrances, rooms with owners (one
// room sold in March, one ended in February), room parameters with dated
// values, and cold-water meters (one replaced in February, one with each
// coefficient). The lists are read back as the tabs read them. The suites
// whose tests write (the dialogs remember their choices) write the house
// for each test (TReportHouseTest); those that only read its lists write it
// once (TReportHouseReadTest).

#include "MeterFixture.h"
#include "house/RoomParamRules.h"
#include "tests/support/SuiteDatabase.h"

struct TReportHouse {
    std::vector<TEntryRec> Entries;
    std::vector<TRoomRec> Rooms;
    std::vector<TOwnerRec> Owners;
    std::vector<TPersonRec> Persons;
    std::vector<TMeasureTypeRec> Types;
    std::vector<TMeasureRec> Meters, Carriers;
    std::vector<TMeasurementRec> ParamValues;
    TMeasureTypeRec Area, Persons_, Radiators, Cold;

    // A parameter value of the room's carrier of the type (made when missing).
    void AParamValue(const TRoomRec &room, const TMeasureTypeRec &type, TDateTime date, double value)
    {
        std::vector<TMeasureRec> carriers;
        GetRoomParamMeasures(&carriers);
        TMeasureRec carrier;
        carrier.MeasureId = -1;
        for (const TMeasureRec &c : carriers)
            if (c.RoomId == room.RoomId && c.MeasureTypeId == type.MeasureTypeId)
                carrier = c;
        TTransaction tx;
        tx.StartTransaction();
        if (carrier.MeasureId == -1) {
            carrier = NewRoomParamCarrier(room.RoomId, type.MeasureTypeId, room.FromDate);
            InsertMeasure(&tx, carrier);
        }
        TMeasurementRec reading = FirstRoomParamValue(carrier, value);
        reading.ReadingDate = date;
        reading.ReadingType = rtMassReading;
        InsertMeasurement(&tx, reading);
        tx.Commit();
    }

    TMeasureRec AColdMeter(const TRoomRec &room, const QString &number, double initial, TDateTime from,
                           TDateTime to = NullDate, double final = NullAmount)
    {
        TMeasureRec meter = AMeter(room.RoomId, Cold.MeasureTypeId, number, from, to);
        AReading(meter.MeasureId, from - 1, initial, rtInitial);
        if (to != NullDate)
            AReading(meter.MeasureId, to, final, rtFinal);
        return meter;
    }

    // The house whose first entrance "Lipová 12" is stored already.
    void BuildHouse(const TEntryRec &first)
    {
        const TDateTime jan = EncodeDate(2011, 1, 1);
        Area = AParamType(QStringLiteral("Plocha"), QStringLiteral("m2"), 2);
        Persons_ = AParamType(QStringLiteral("Osoby"), QString(), 0);
        Radiators = AParamType(QStringLiteral("Radiátory"), QStringLiteral("ks"), 0);
        Cold = AMeterType(QStringLiteral("Merač SV"), QStringLiteral("m3"), 3);
        AMeterType(QStringLiteral("Merač TÚV"), QStringLiteral("m3"), 3);

        const TEntryRec second = AnEntry(QStringLiteral("Lipová 14"));
        const TRoomRec flat1 = ARoom(first.EntryId, QStringLiteral("1"), 0);
        const TRoomRec flat2 = ARoom(first.EntryId, QStringLiteral("2"), 1);
        const TRoomRec flat3 = ARoom(first.EntryId, QStringLiteral("3"), 1);
        const TRoomRec garage = ARoom(first.EntryId, QStringLiteral("1"), -1, rtGarage);
        const TRoomRec sold = ARoom(second.EntryId, QStringLiteral("1"), 0);
        const TRoomRec ended = ARoom(second.EntryId, QStringLiteral("5"), 2, rtFlat, jan, EncodeDate(2011, 2, 28));
        AnOwnerNamed(flat1.RoomId, QStringLiteral("Nováková"));
        // The same person owns flats 2 and 3.
        {
            TOwnerRec owner = AnOwnerNamed(flat2.RoomId, QStringLiteral("Kováč"));
            owner.OwnerId = -1;
            owner.RoomId = flat3.RoomId;
            InsertOwner(TCommitted(), owner);
        }
        AnOwnerNamed(sold.RoomId, QStringLiteral("Horváth"), jan, EncodeDate(2011, 3, 15));
        AnOwnerNamed(sold.RoomId, QStringLiteral("Tóth"), EncodeDate(2011, 3, 16));
        AnOwnerNamed(ended.RoomId, QStringLiteral("Bieliková"));

        const struct {
            TRoomRec Room;
            double Area, Persons, Radiators;
        } params[] = {{flat1, 62.5, 2, 4}, {flat2, 48.25, 1, 3}, {flat3, 48.25, 3, 3},
                      {garage, 18, 0, 0},  {sold, 75.4, 4, 5},   {ended, 55, 2, 4}};
        for (const auto &p : params) {
            AParamValue(p.Room, Area, jan, p.Area);
            AParamValue(p.Room, Persons_, jan, p.Persons);
            if (p.Room.RoomType == rtFlat)
                AParamValue(p.Room, Radiators, jan, p.Radiators);
        }
        AParamValue(flat2, Persons_, EncodeDate(2011, 3, 15), 2); // valid at the end of March
        AParamValue(flat1, Persons_, EncodeDate(2011, 4, 1), 5);  // not yet

        // Cold water: flat 1's meter replaced in February, coefficients on
        // flats 2 and 3, none on the garage, the ended flat's meter ended with it.
        AColdMeter(flat1, QStringLiteral("SV-101"), 10.125, jan, EncodeDate(2011, 1, 31), 12.5);
        AColdMeter(flat1, QStringLiteral("SV-102"), 0, EncodeDate(2011, 2, 1));
        TMeasureRec scaled = AColdMeter(flat2, QStringLiteral("SV-201"), 120.75, jan);
        TMeasureRec placed = AColdMeter(flat3, QStringLiteral("SV-301"), 88, jan);
        AColdMeter(sold, QStringLiteral("SV-401"), 5.5, jan);
        AColdMeter(ended, QStringLiteral("SV-501"), 40, jan, EncodeDate(2011, 2, 28), 44.75);
        AColdMeter(flat2, QStringLiteral("SV-202"), 0, EncodeDate(2011, 4, 1)); // after the period
        scaled.ScaleCoeff = 1.025;
        placed.PositionCoeff = 0.85;
        {
            TTransaction tx;
            tx.StartTransaction();
            UpdateMeasure(&tx, scaled);
            UpdateMeasure(&tx, placed);
            tx.Commit();
        }
        ReadLists();
    }

    void ReadLists()
    {
        GetEntries(&Entries);
        GetRooms(&Rooms);
        GetOwners(&Owners);
        GetPersons(&Persons);
        GetMeasureTypes(&Types);
        GetMeasures(&Meters);
        GetRoomParamMeasures(&Carriers);
        GetRoomParamMeasurements(&ParamValues);
    }

    // The house with its first entrance.
    void Build() { BuildHouse(AnEntry(QStringLiteral("Lipová 12"))); }
};

class TReportHouseTest : public TMeterTest, public TReportHouse {
protected:
    void BuildHouse() { TReportHouse::BuildHouse(Entry); }
};

class TReportHouseReadTest : public TSuiteDatabaseTest<TReportHouse> {
protected:
    void SetUp() override
    {
        IsSipoUsed = false;
        TSuiteDatabaseTest::SetUp();
    }
};
