#pragma once
// The database of the mass readings' tests: the small house with its
// owners, the meter type "Merač TÚV" (m3, 2 decimals) and a meter in each
// room, both with their initial readings at the end of 2010.

#include "db/tables/MassReadings.h"
#include "statements/MassReadingRules.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/MeterRows.h"
#include "tests/support/Screenshot.h"

class TMassReadingTest : public TAgendaTest {
protected:
    std::unique_ptr<TSmallHouse> House;
    TSmallHouse::TOwners Owners;
    TMeasureTypeRec HotWater;
    TMeasureRec FlatMeter, GarageMeter;

    void SetUp() override
    {
        TAgendaTest::SetUp();
        House = std::make_unique<TSmallHouse>();
        Owners = House->AddOwners();
        HotWater = AMeterType(QStringLiteral("Merač TÚV"));
        FlatMeter = AMeter(House->Flat.RoomId, HotWater.MeasureTypeId, QStringLiteral("F-1"));
        GarageMeter = AMeter(House->Garage.RoomId, HotWater.MeasureTypeId, QStringLiteral("G-1"));
        AReading(FlatMeter.MeasureId, EncodeDate(2010, 12, 31), 10, rtInitial);
        AReading(GarageMeter.MeasureId, EncodeDate(2010, 12, 31), 20, rtInitial);
    }

    static TMassReadingLists Lists()
    {
        TMassReadingLists lists;
        GetRoomsInEntryNameOrder(&lists.Rooms);
        GetOwners(&lists.Owners);
        GetMeasures(&lists.Meters);
        GetMassReadings(&lists.MassReadings);
        return lists;
    }
    static std::vector<TMeasurementRec> StoredReadings()
    {
        std::vector<TMeasurementRec> readings;
        GetMeasurements(&readings);
        return readings;
    }
    static std::vector<TMassReadingRec> StoredMassReadings()
    {
        std::vector<TMassReadingRec> list;
        GetMassReadings(&list);
        return list;
    }
    // The stored reading of the meter on the day; nullopt when none.
    static std::optional<TMeasurementRec> StoredAt(int32_t measureId, TDateTime date)
    {
        for (const TMeasurementRec &r : StoredReadings())
            if (r.MeasureId == measureId && r.ReadingDate == date)
                return r;
        return std::nullopt;
    }
};
