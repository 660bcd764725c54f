// Builds the meter lines of a mass reading over a house of 1,000 rooms in
// 10 entrances, each room with three meters of the read type and an owner
// (every tenth room changed its owner at the end of April, read then), the
// meters read at their start and by the mass readings of January to March:
// the readings are read from the database and the lines of June built, as
// the mass readings tab does when the month is chosen; then the lines are
// built again from the lists alone, and the tab shows the lines of a picked
// month. Prints the milliseconds of each round and the best; fails when the
// lines of June take 300 ms or more.

#include "bench/support/BenchDatabase.h"
#include "bench/support/BenchHouse.h"
#include "bench/support/BestOfRounds.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "db/Transaction.h"
#include "db/tables/Entries.h"
#include "db/tables/MassReadings.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"
#include "statements/MassReadingRules.h"
#include "tests/support/TestDatabase.h"

#include "core/ui/DatePicker.h"
#include "statements/MassReadings.h"

#include <QApplication>

namespace {

TDateTime MonthEnd(int month)
{
    return EncodeDate(2011, month + 1, 1) - 1;
}

} // namespace

// The lines of a month are built while the user picks it.
constexpr double KJuneLimitMs = 300;

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    TBenchDatabase db;
    TMeasureTypeRec type;
    type.MeasureTypeId = -1;
    type.Name = QStringLiteral("Merač TÚV");
    type.MeasuringUnit = QStringLiteral("m3");
    type.DecimalPlaces = 3;
    type.Category = mcMeter;
    {
        TTransaction tx;
        tx.StartTransaction();
        InsertMeasureType(&tx, type);
        std::vector<TMassReadingRec> massReadings;
        for (int month = 1; month <= 3; ++month) {
            TMassReadingRec massReading{NullId, type.MeasureTypeId, MonthEnd(month)};
            InsertMassReading(&tx, massReading);
            massReadings.push_back(massReading);
        }
        const TDateTime from = EncodeDate(2011, 1, 1);
        AddBenchRooms(
            tx, 10, 100,
            [&](int e, int n, const TRoomRec &room) {
                const bool changed = n % 10 == 0;
                for (int o = 0; o < (changed ? 2 : 1); ++o) {
                    AddBenchOwner(tx, room, QStringLiteral("Vlastník %1-%2-%3").arg(e).arg(n).arg(o),
                                  o == 0 ? from : EncodeDate(2011, 5, 1), changed && o == 0 ? MonthEnd(4) : NullDate);
                }
                for (int m = 1; m <= 3; ++m) {
                    TMeasureRec meter;
                    meter.MeasureId = -1;
                    meter.RoomId = room.RoomId;
                    meter.MeasureTypeId = type.MeasureTypeId;
                    meter.ProductionNr = QStringLiteral("%1-%2-%3").arg(e).arg(n).arg(m);
                    meter.FromDate = from;
                    InsertMeasure(&tx, meter);
                    TMeasurementRec reading;
                    reading.MeasurementId = -1;
                    reading.MeasureId = meter.MeasureId;
                    reading.ReadingDate = from - 1;
                    reading.Reading = 10;
                    reading.ReadingType = rtInitial;
                    InsertMeasurement(&tx, reading);
                    for (const TMassReadingRec &massReading : massReadings) {
                        reading.MassReadingId = massReading.MassReadingId;
                        reading.ReadingDate = massReading.ReadingDate;
                        reading.Reading += 1.5;
                        reading.ReadingType = rtMassReading;
                        InsertMeasurement(&tx, reading);
                    }
                    if (changed) {
                        reading.MassReadingId = NullId;
                        reading.ReadingDate = MonthEnd(4);
                        reading.Reading += 1;
                        reading.ReadingType = rtOwnerChange;
                        InsertMeasurement(&tx, reading);
                    }
                }
            },
            from);
        tx.Commit();
    }
    TMassReadingLists lists;
    GetRoomsInEntryNameOrder(&lists.Rooms);
    GetOwners(&lists.Owners);
    GetMeasures(&lists.Meters);
    GetMassReadings(&lists.MassReadings);
    BestOfRounds(
        5, "June with its readings read", KJuneLimitMs, [] {},
        [&] {
            const TMeterLines lines = LoadMeterLines(type, NullId, MonthEnd(6), lists);
            return QStringLiteral("%1 lines").arg(lines.Lines.size());
        });
    std::vector<TMeasurementRec> readings;
    GetMeasurementsOfType(type.MeasureTypeId, &readings);
    TMeterLineInputs in;
    in.Type = type;
    in.Date = MonthEnd(6);
    in.PreviousReadingDate = MonthEnd(3);
    in.Rooms = &lists.Rooms;
    in.Owners = &lists.Owners;
    in.Meters = &lists.Meters;
    in.Readings = &readings;
    BestOfRounds(
        5, "June from the lists", [] {},
        [&] { return QStringLiteral("%1 lines").arg(BuildMeterLines(in).Lines.size()); });
    TfrmMassReadings tab;
    tab.resize(1100, 700);
    tab.show();
    tab.Activate();
    tab.vst->Select(tab.vst->FindNode(nkMeasureType, type.MeasureTypeId));
    tab.actnNew->trigger();
    int month = 6;
    BestOfRounds(
        5, "the tab's lines of a picked month shown", KScreenLimitMs, [] {},
        [&] {
            tab.dtReadingDate->SetDate(MonthEnd(month) - 2);
            month = month == 6 ? 7 : 6;
            QApplication::processEvents();
            return QStringLiteral("%1 rows").arg(tab.vstMeasurements->NodeCount());
        });
    return BenchExitCode();
}
