#pragma once
// The database of the reading imports' tests: the small house with the
// heat cost allocators "Rozdeľovač tepla" (a meter in the flat, one in the
// garage, and one in the garage removed at the end of June 2011) and a
// hot water meter, with files written into a folder of their own and
// every stored reading as text.

#include "DamagedFiles.h"
#include "db/tables/MassReadings.h"
#include "statements/ImportMeasurementRun.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/ImportDialogTest.h"
#include "tests/support/MeterRows.h"

#include <QTemporaryDir>

class TReadingsImportTest : public TAgendaTest {
protected:
    std::unique_ptr<TSmallHouse> House;
    TMeasureTypeRec Heat, Water;
    TMeasureRec FlatMeter, GarageMeter, OldMeter, WaterMeter;
    QTemporaryDir Folder;

    void SetUp() override
    {
        TAgendaTest::SetUp();
        // The settings of the imports, as a new database has them.
        DbSettings.ImportMeasureType = -1;
        DbSettings.ImportMeasurementDir.clear();
        House = std::make_unique<TSmallHouse>();
        Water = AMeterType(QStringLiteral("Merač TÚV"));
        Heat = AMeterType(QStringLiteral("Rozdeľovač tepla"), QStringLiteral("d"), 0);
        FlatMeter = AMeter(House->Flat.RoomId, Heat.MeasureTypeId, QStringLiteral("11111111"));
        GarageMeter = AMeter(House->Garage.RoomId, Heat.MeasureTypeId, QStringLiteral("22222222-X"));
        OldMeter = AMeter(House->Garage.RoomId, Heat.MeasureTypeId, QStringLiteral("33333333"), EncodeDate(2011, 1, 1),
                          EncodeDate(2011, 6, 30));
        WaterMeter = AMeter(House->Flat.RoomId, Water.MeasureTypeId, QStringLiteral("44444444"));
    }

    QString WriteFile(const QByteArray &bytes, const QString &name = QStringLiteral("readings.csv")) const
    {
        return WrittenImportFile(Folder, name, bytes);
    }

    // Every stored reading as "meter date value type estimated massReading",
    // by meter and date.
    static QStringList Stored()
    {
        std::vector<TMeasurementRec> readings;
        GetMeasurements(&readings);
        QStringList rows;
        for (const TMeasurementRec &r : readings)
            rows << Row(r.MeasureId, r.ReadingDate, r.Reading, r.ReadingType, r.IsEstimated, r.MassReadingId);
        return rows;
    }
    static QString Row(int32_t measureId, TDateTime date, double value, int type = rtControl, bool estimated = false,
                       int32_t massReadingId = NullId)
    {
        return QStringLiteral("%1 %2 %3 %4 %5 %6")
            .arg(measureId)
            .arg(QDateFromDate(date).toString(QStringLiteral("yyyy-MM-dd")))
            .arg(value)
            .arg(type)
            .arg(estimated)
            .arg(massReadingId);
    }
    static QString Row(const TMeasureRec &meter, int year, int month, int day, double value)
    {
        return Row(meter.MeasureId, EncodeDate(year, month, day), value);
    }
    // Deletes every control reading (back to the house as it was set up).
    static void DeleteControlReadings()
    {
        std::vector<TMeasurementRec> readings;
        GetMeasurements(&readings);
        TCommitted tx;
        for (const TMeasurementRec &r : readings)
            if (r.ReadingType == rtControl)
                DeleteMeasurement(tx, r);
    }
};
