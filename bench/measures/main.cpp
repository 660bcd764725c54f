// Opens the meters tab over a house of 1,000 rooms in 10 entrances, each
// room with an owner and three meters with their initial readings, as the
// house module does when its page is shown. Run with QT_QPA_PLATFORM=
// offscreen; prints the milliseconds of each opening and the best.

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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    ResetOpenedDatabaseValues(2011);
    CurrentDatabase.Name = QStringLiteral("SVB Lipová");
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
        for (int e = 1; e <= 10; ++e) {
            TEntryRec entry{-1, QStringLiteral("Lipová %1").arg(e)};
            InsertEntry(&tx, entry);
            for (int n = 1; n <= 100; ++n) {
                TRoomRec room;
                room.RoomId = -1;
                room.EntryId = entry.EntryId;
                room.Number = QString::number(n);
                room.Floor = (n - 1) / 10;
                room.FromDate = EncodeDate(2011, 1, 1);
                InsertRoom(&tx, room);
                TPersonRec person;
                person.PersonId = -1;
                person.LastName = QStringLiteral("Vlastník %1-%2").arg(e).arg(n);
                InsertPerson(&tx, person);
                TOwnerRec owner;
                owner.OwnerId = -1;
                owner.PersonId = person.PersonId;
                owner.RoomId = room.RoomId;
                owner.FromDate = room.FromDate;
                InsertOwner(&tx, owner);
                for (const TMeasureTypeRec &type : types) {
                    TMeasureRec meter = NewMeter(room.RoomId, room.FromDate);
                    meter.MeasureTypeId = type.MeasureTypeId;
                    meter.ProductionNr = QStringLiteral("%1-%2-%3").arg(type.MeasureTypeId).arg(e).arg(n);
                    meter.InitialReading = 10 + n;
                    WriteMeter(tx, meter, type.DecimalPlaces);
                }
            }
        }
        tx.Commit();
    }
    TfrmMeasures tab;
    tab.resize(1000, 640);
    tab.show();
    BestOfRounds(
        5, "opening", [] {},
        [&tab] {
            tab.Activate();
            QApplication::processEvents();
            return QStringLiteral("%1 rows").arg(tab.vst->NodeCount());
        });
    return 0;
}
