// Opens the rooms tab over a house of 1,000 rooms in 10 entrances, each room
// with two parameters valued, as the house module does when its page is
// shown. Run with QT_QPA_PLATFORM=offscreen; prints the milliseconds of each
// opening and the best.

#include "bench/support/BenchDatabase.h"
#include "bench/support/BenchHouse.h"
#include "bench/support/BestOfRounds.h"
#include "core/state/OpenedDatabase.h"
#include "db/Transaction.h"
#include "db/tables/Entries.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"
#include "db/tables/Rooms.h"
#include "house/RoomParamRules.h"
#include "house/Rooms.h"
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
        std::vector<TMeasureTypeRec> types(2);
        types[0].Name = QStringLiteral("Plocha");
        types[1].Name = QStringLiteral("Radiátory");
        for (TMeasureTypeRec &type : types) {
            type.MeasureTypeId = -1;
            type.Category = mcRoomParameter;
            InsertMeasureType(&tx, type);
        }
        AddBenchRooms(tx, 10, 100, [&](int /*entry*/, int n, const TRoomRec &room) {
            for (const TMeasureTypeRec &type : types) {
                TMeasureRec carrier = NewRoomParamCarrier(room.RoomId, type.MeasureTypeId, room.FromDate);
                InsertMeasure(&tx, carrier);
                TMeasurementRec value = FirstRoomParamValue(carrier, 50 + n);
                InsertMeasurement(&tx, value);
            }
        });
        tx.Commit();
    }
    TfrmRooms tab;
    tab.resize(900, 600);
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
