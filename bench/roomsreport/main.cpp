// Lays out the report "Zoznam priestorov" of a house of 1,000 rooms in 10
// entrances, each room with an owner and three parameters valued, from the
// lists the rooms tab holds: the rows are built and the report prepared
// into pages, as "Náhľad" does before the preview opens. Prints the
// milliseconds of each run and the best.

#include "bench/support/BenchDatabase.h"
#include "bench/support/BenchHouse.h"
#include "bench/support/BestOfRounds.h"
#include "core/report/PreparedReport.h"
#include "core/state/OpenedDatabase.h"
#include "db/Transaction.h"
#include "db/tables/Entries.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"
#include "house/RoomParamRules.h"
#include "house/reports/RoomsReport.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

// Times the making of a rooms report from lists already in memory. A first transaction fills the
// database with parameter types, rooms, owners and values; after its commit the lists are read
// back once and gathered into one source. Each round then builds the report rows from that source
// and prepares the pages, so neither filling nor reading the database is in the measured time. The
// type ids collected while filling choose the parameters for the report.
int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    TBenchDatabase db(TTestDatabase::Schema::SingleEntry, 2011, BenchAssociationName());
    std::vector<int32_t> typeIds;
    {
        TTransaction tx;
        tx.StartTransaction();
        std::vector<TMeasureTypeRec> types(3);
        const char *names[] = {"Plocha", "Osoby", "Radiátory"};
        for (size_t t = 0; t < types.size(); ++t) {
            types[t] = NewRoomParamType();
            types[t].Name = QString::fromUtf8(names[t]);
            // Only the first parameter has two decimal places; the other two are set to none.
            types[t].DecimalPlaces = t == 0 ? 2 : 0;
            InsertMeasureType(&tx, types[t]);
            // Taken after the insert, because the id is needed as stored. This list outlives the
            // block, unlike the types themselves.
            typeIds.push_back(types[t].MeasureTypeId);
        }
        AddBenchRooms(tx, 10, 100, [&](int e, int n, const TRoomRec &room) {
            const TOwnerRec owner = AddBenchOwner(tx, room, QStringLiteral("Vlastník %1-%2").arg(e).arg(n));
            for (const TMeasureTypeRec &type : types) {
                TMeasureRec carrier = NewRoomParamCarrier(room.RoomId, type.MeasureTypeId, room.FromDate);
                InsertMeasure(&tx, carrier);
                // The value grows by a quarter per room number: room 3 gets 40.75. All three
                // parameters of a room get the same number.
                TMeasurementRec value = FirstRoomParamValue(carrier, 40 + n * 0.25);
                InsertMeasurement(&tx, value);
            }
        });
        tx.Commit();
    }
    std::vector<TEntryRec> entries;
    std::vector<TRoomRec> rooms;
    std::vector<TOwnerRec> owners;
    std::vector<TPersonRec> persons;
    std::vector<TMeasureTypeRec> types;
    std::vector<TMeasureRec> carriers;
    std::vector<TMeasurementRec> values;
    // Read only after the commit above, so the lists hold the finished house.
    GetEntries(&entries);
    GetRooms(&rooms);
    GetOwners(&owners);
    GetPersons(&persons);
    GetMeasureTypes(&types);
    GetRoomParamMeasures(&carriers);
    GetRoomParamMeasurements(&values);
    const TRoomsReportSource source{entries, rooms, owners, persons, types, carriers, values};

    BestOfRounds(
        5, "run", KReportLimitMs, [] {},
        [&] {
            // Building the rows is part of the measured run. The date here and the one given to
            // the report are the same day and should be changed together.
            const TRoomReportData data = BuildRoomReport(source, EncodeDate(2011, 6, 1), typeIds);
            TRoomsReport report(data, CurrentDatabase.Name, EncodeDate(2011, 6, 1), false);
            const TPreparedReport out = report.Prepare();
            return QStringLiteral("%1 rows, %2 pages").arg(data.Rows.size()).arg(out.PageCount());
        });
    return BenchExitCode();
}
