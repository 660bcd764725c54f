#pragma once
// A 2011 house with one entrance "Lipová 12" for the meters' tests; the
// rooms, owners, meter types, meters and readings each test stores with the
// small house's builders; readers of the meters and readings.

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
