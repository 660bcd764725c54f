// Opens the meters tab over a house of 1,000 rooms in 10 entrances, each
// room with an owner and three meters with their initial readings, as the
// house module does when its page is shown. Run with QT_QPA_PLATFORM=
// offscreen; prints the milliseconds of each opening and the best.

#include "bench/support/BenchDatabase.h"
#include "bench/support/BenchHouse.h"
#include "bench/support/BestOfRounds.h"
#include "core/state/OpenedDatabase.h"
#include "db/Transaction.h"
#include "db/tables/Entries.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"
#include "house/Measures.h"
#include "house/MeterRules.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    TBenchDatabase db(TTestDatabase::Schema::SingleEntry, 2011, BenchAssociationName());
    {
        TTransaction tx;
        tx.StartTransaction();
        std::vector<TMeasureTypeRec> types(3);
        const char *names[] = {"Merač SV", "Merač TÚV", "Merač kúrenia"};
        for (size_t t = 0; t < types.size(); ++t) {
            types[t].MeasureTypeId = -1;
            types[t].Name = QString::fromUtf8(names[t]);
            types[t].MeasuringUnit = QStringLiteral("m3");
            types[t].DecimalPlaces = 3;
            types[t].Category = mcMeter;
            InsertMeasureType(&tx, types[t]);
        }
        AddBenchRooms(tx, 10, 100, [&](int e, int n, const TRoomRec &room) {
            const TOwnerRec owner = AddBenchOwner(tx, room, QStringLiteral("Vlastník %1-%2").arg(e).arg(n));
            for (const TMeasureTypeRec &type : types) {
                TMeasureRec meter = NewMeter(room.RoomId, room.FromDate);
                meter.MeasureTypeId = type.MeasureTypeId;
                meter.ProductionNr = QStringLiteral("%1-%2-%3").arg(type.MeasureTypeId).arg(e).arg(n);
                meter.InitialReading = 10 + n;
                WriteMeter(tx, meter, type.DecimalPlaces);
            }
        });
        tx.Commit();
    }
    TfrmMeasures tab;
    tab.resize(1000, 640);
    tab.show();
    BestOfRounds(
        5, "opening", KScreenLimitMs, [] {},
        [&tab] {
            tab.Activate();
            QApplication::processEvents();
            return QStringLiteral("%1 rows").arg(tab.vst->NodeCount());
        });
    return BenchExitCode();
}
