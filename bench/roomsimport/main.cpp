// Imports a rooms file of 10,000 rooms in 50 entrances of 200 rooms (or in
// the number of entrances given), each room with three parameter values, as
// the import dialog does: the file read, everything written in one unit of
// work that keeps its statements prepared, committed. Prints the
// milliseconds of each of three rounds (the house emptied between them) and
// the best.

#include "bench/support/BenchDatabase.h"
#include "bench/support/BenchLimit.h"
#include "core/base/CodePages.h"
#include "core/state/OpenedDatabase.h"
#include "db/Transaction.h"
#include "db/tables/Entries.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Measures.h"
#include "db/tables/Rooms.h"
#include "house/RoomsCsvImport.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int KRoomsPerEntrance = 200;

QByteArray RoomsFile(int entrances)
{
    QString text = QStringLiteral("EntryName;RoomType;Number;Floor;FromDate;Celková plocha [m2] 2;"
                                  "Vykurovaná plocha [m2] 2;Počet izieb [ks] 0\r\n");
    for (int e = 1; e <= entrances; ++e)
        for (int n = 1; n <= KRoomsPerEntrance; ++n)
            text += QStringLiteral("Hlavná %1;%2;%3;%4;01.01.2011;%5,%6;%7,5;%8\r\n")
                        .arg(e)
                        .arg(n % 10 == 0 ? 1 : 0)
                        .arg(n)
                        .arg(n / 20)
                        .arg(40 + n % 60)
                        .arg(n % 100, 2, 10, QLatin1Char('0'))
                        .arg(30 + n % 50)
                        .arg(1 + n % 4);
    return EncodeWin1250(text);
}

void EmptyHouse()
{
    std::vector<TMeasureTypeRec> types;
    GetMeasureTypes(&types);
    TTransaction tx;
    tx.StartTransaction();
    DeleteAllEntries(&tx);
    for (const TMeasureTypeRec &type : types)
        if (type.Category == mcRoomParameter) {
            DeleteMeasuresOfType(&tx, type.MeasureTypeId);
            DeleteMeasureType(&tx, type);
        }
    tx.Commit();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Another number of entrances of 200 rooms may be given.
    const int entrances = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 50;
    TBenchDatabase db;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rooms.csv"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(RoomsFile(entrances));
    }
    qint64 best = -1;
    for (int round = 1; round <= 3; ++round) {
        EmptyHouse();
        QElapsedTimer timer;
        timer.start();
        TRoomsCsvFile file;
        TRoomsImportCounts counts;
        QString reason;
        TTransaction tx;
        tx.KeepStatementsPrepared(true);
        tx.StartTransaction();
        if (!ReadRoomsCsvFile(path, file, reason) || !WriteRoomsCsv(tx, file, counts, reason)) {
            std::printf("refused: %s\n", qPrintable(reason));
            return 1;
        }
        tx.Commit();
        const qint64 ms = timer.elapsed();
        best = best < 0 ? ms : std::min(best, ms);
        std::printf("round %d: %lld ms (%d entrances, %d rooms, %d values)\n", round, static_cast<long long>(ms),
                    counts.Entries, counts.Rooms.Total(), counts.Values);
    }
    std::printf("best: %lld ms\n", static_cast<long long>(best));
    PrintAgainstLimit("import of 10000 rooms", static_cast<double>(best), KYearRunLimitMs);
    return BenchExitCode();
}
