// Imports 10,000 readings as the reading import dialogs do: 1,000 heat cost
// allocators (one in each room of 5 entrances of 200 rooms) with ten
// months each, from a readings file and from a device export of the same
// readings. Each round loads the meters and the stored readings, reads the
// file, writes the readings in one unit of work that keeps its statements
// prepared and commits; the readings are deleted between rounds. Prints
// the milliseconds of each of three rounds per format and the best.

#include "bench/support/BenchDatabase.h"
#include "bench/support/BenchHouse.h"
#include "bench/support/BenchLimit.h"
#include "core/base/CodePages.h"
#include "core/state/OpenedDatabase.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"
#include "statements/ImportMeasurementRun.h"
#include "statements/readings/DeviceFile.h"
#include "statements/readings/ReadingsCsvFile.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// Runs two import formats through one timed path and keeps the fastest round of each. main stores
// one meter per room under a number from Serial, and both file builders use the same numbers, so
// the matcher made from the loaded meters can pair file and database. ImportRounds gets the reader
// as a function pointer and does the rest alike for both. The meters must be committed before the
// first round, because each round loads them from the database. A negative result from
// ImportRounds becomes exit code 1.
constexpr int KEntrances = 5;
constexpr int KRoomsPerEntrance = 200;
constexpr int KMonths = 10;

QString Serial(int meter)
{
    // Padded with zeros to six digits, so meter 7 is HC000007. Stored meters and file lines must
    // both get their number here or they no longer match.
    return QStringLiteral("HC%1").arg(meter, 6, 10, QLatin1Char('0'));
}

QByteArray ReadingsFile(int meters)
{
    QString text;
    // Each line is dated on the last day of its month and has a decimal comma. Meter 7 in February
    // gives HC000007;28.02.2011;27,07, where 27 is 7 + 2 * 10 and 07 is 7 % 100.
    for (int m = 1; m <= meters; ++m)
        for (int month = 1; month <= KMonths; ++month)
            text += QStringLiteral("%1;%2.%3.2011;%4,%5\r\n")
                        .arg(Serial(m))
                        .arg(QDate(2011, month, 1).daysInMonth())
                        .arg(month, 2, 10, QLatin1Char('0'))
                        .arg(m + month * 10)
                        .arg(m % 100, 2, 10, QLatin1Char('0'));
    return EncodeWin1250(text);
}

QString DeviceLine(const QString &key, const QString &value)
{
    // The value goes into the fourth field and the key into the sixth; the digits around them only
    // fill the other places.
    return QStringLiteral("1;2;3;") + value + QStringLiteral(";5;") + key + QStringLiteral("\r\n");
}

QByteArray DeviceFile(int meters)
{
    QString text;
    for (int m = 1; m <= meters; ++m) {
        text += QStringLiteral("[200wx]\r\n") + DeviceLine(QStringLiteral("Aktuelle Daten/SerialNumber"), Serial(m)) +
                DeviceLine(QStringLiteral("Aktuelle Daten/Error0"), QStringLiteral("0")) +
                DeviceLine(QStringLiteral("Aktuelle Daten/Rating"), QStringLiteral("100000000"));
        // A month takes 20 lines and the start of a meter 4, so ten months make 204 lines per
        // meter. Index 0 is written as month 1.2011, and for meter 7 its total is (7 + 0) * 1000 +
        // 99 = 7099.
        for (int n = 0; n < KMonths; ++n) {
            const QString key = QStringLiteral("Monatswerte/%1").arg(n);
            text += DeviceLine(key, QString()) +
                    DeviceLine(key + QStringLiteral("/TotalizerHKV99"), QString::number((m + n) * 1000 + 99));
            for (int i = 0; i < 3; ++i)
                text += DeviceLine(key + QStringLiteral("/Value%1").arg(i), QStringLiteral("1"));
            text += DeviceLine(key + QStringLiteral("/Error0"), QStringLiteral("0"));
            for (int i = 0; i < 13; ++i)
                text += DeviceLine(key + QStringLiteral("/Detail%1").arg(i), QStringLiteral("2"));
            text += DeviceLine(key + QStringLiteral("/Month"), QStringLiteral("%1.2011").arg(n + 1));
        }
    }
    return EncodeWin1250(text);
}

void DeleteReadings()
{
    std::vector<TMeasurementRec> readings;
    // The whole list is in memory before the transaction starts, so the loop does not read the
    // table it is deleting from. An empty list just commits nothing.
    GetMeasurements(&readings);
    TTransaction tx;
    tx.KeepStatementsPrepared(true);
    tx.StartTransaction();
    for (const TMeasurementRec &r : readings)
        DeleteMeasurement(&tx, r);
    tx.Commit();
}

using TReader = bool (*)(const QString &, const TSerialMatcher &, int, TImportedReadings &, QString &,
                         TTextEncodingChoice *);

// The best of three rounds in milliseconds; -1 when the file was refused.
qint64 ImportRounds(const char *name, const QString &path, int32_t typeId, TReader read)
{
    qint64 best = -1;
    for (int round = 1; round <= 3; ++round) {
        // Done before the clock starts, so deleting is not measured, and before the lists are
        // loaded, so they do not hold readings of the previous round.
        DeleteReadings();
        QElapsedTimer timer;
        timer.start();
        const TReadingsImportLists lists = LoadReadingsImportLists(typeId);
        TImportedReadings file;
        QString reason;
        // The matcher is a temporary that lives until the reader returns, while the lists it is
        // made from stay for the writing below.
        if (!read(path, TSerialMatcher(lists.Meters), 2011, file, reason, nullptr)) {
            std::printf("%s refused: %s\n", name, qPrintable(reason));
            return -1;
        }
        TTransaction tx;
        tx.KeepStatementsPrepared(true);
        tx.StartTransaction();
        TReadingsImportCounts counts;
        // The lambda answers for the user, so no round waits for a question. A returned text means
        // the writing ended early, and the function then leaves without reaching Commit.
        const std::optional<QString> ended = WriteImportedReadings(
            tx, file, lists, [](const QString &) { return TReplaceAnswer::Replace; }, counts);
        if (ended) {
            std::printf("%s ended: %s\n", name, qPrintable(*ended));
            return -1;
        }
        // Committed before the clock is read, so the time includes the commit.
        tx.Commit();
        const qint64 ms = timer.elapsed();
        // The first round is taken as it is, since the minimum with the starting -1 would stay -1.
        best = best < 0 ? ms : std::min(best, ms);
        std::printf("%s round %d: %lld ms (%d meters, %d readings)\n", name, round, static_cast<long long>(ms),
                    counts.Meters, counts.Readings);
    }
    std::printf("%s best: %lld ms\n", name, static_cast<long long>(best));
    PrintAgainstLimit(qPrintable(QStringLiteral("import of 10000 readings, %1").arg(QLatin1String(name))),
                      static_cast<double>(best), KYearRunLimitMs);
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TBenchDatabase db;
    TMeasureTypeRec type;
    // Only a placeholder until InsertMeasureType: the meters and both imports read the id after
    // that call, so the type must be inserted first.
    type.MeasureTypeId = -1;
    type.Name = QStringLiteral("Rozdeľovač tepla");
    type.MeasuringUnit = QStringLiteral("d");
    type.Category = mcMeter;
    int meters = 0;
    {
        TTransaction tx;
        tx.KeepStatementsPrepared(true);
        tx.StartTransaction();
        InsertMeasureType(&tx, type);
        AddBenchRooms(tx, KEntrances, KRoomsPerEntrance, [&](int, int, const TRoomRec &room) {
            TMeasureRec meter;
            meter.MeasureId = -1;
            meter.RoomId = room.RoomId;
            meter.MeasureTypeId = type.MeasureTypeId;
            // Counting up before use makes the first meter 1, where the loops of both file
            // builders start. The final count, 5 * 200 = 1000, then sizes the files.
            meter.ProductionNr = Serial(++meters);
            meter.FromDate = room.FromDate;
            InsertMeasure(&tx, meter);
        });
        tx.Commit();
    }
    QTemporaryDir folder;
    const auto write = [&folder](const QString &name, const QByteArray &bytes) {
        const QString path = folder.filePath(name);
        // The file is closed when the lambda returns, so its bytes are written out before a reader
        // opens the path.
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    };
    const qint64 csv = ImportRounds("csv", write(QStringLiteral("readings.csv"), ReadingsFile(meters)),
                                    type.MeasureTypeId, ReadReadingsCsvFile);
    const qint64 device = ImportRounds("device", write(QStringLiteral("device.txt"), DeviceFile(meters)),
                                       type.MeasureTypeId, ReadDeviceFile);
    // The device import runs even when the first one failed, so both print their result before the
    // exit code is chosen.
    return csv < 0 || device < 0 ? 1 : BenchExitCode();
}
