// Damaged copies of a good database never stop the program: each copy
// (DamageSweep and the damages that once stopped it, tests/support/
// DamagedDatabases.h) is put as the newest year beside a good year; a
// process of the program lists the folder as the chooser does and opens
// the damaged year and the good one, under a limit. Printed: how many
// copies were listed damaged, opened, refused with a message, hung and
// crashed, and how often the good year was not listed well or not opened.
// The goal: 0 hung, 0 crashed, the good year always listed and opened.
//
//   bench_damagedfiles [random changes = 300] [series of changes = 1] [-v]
//   bench_damagedfiles --case FOLDER      (the process of one copy)

#include "core/rules/DatabaseList.h"
#include "db/Database.h"
#include "db/schema/NewDatabase.h"
#include "db/trial/DatabaseProbe.h"
#include "db/trial/DatabaseTrial.h"
#include "tests/support/DamagedDatabases.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

// Longer than any trial and its opening may take: past it the case hung.
constexpr int KCaseLimitMs = 60000;
constexpr int KCasesAtOnce = 6;
const QString KGoodYear = QStringLiteral("Dom.d25");
const QString KDamagedYear = QStringLiteral("Dom.d26");

bool Opens(const QString &file)
{
    TDatabase db(QStringLiteral("case"));
    db.SetDatabaseName(file);
    const bool opened = db.Connect();
    db.Disconnect();
    return opened;
}

// The process of one copy: its findings as words on standard output.
int RunCase(const QString &folder)
{
    std::vector<TDatabaseInfo> list;
    ListDatabases(folder, &list);
    QStringList found;
    QString why;
    for (const TDatabaseInfo &info : list) {
        const QString file = DatabaseFileNameOf(info);
        if (file == KDamagedYear)
            found << (info.Damaged ? QStringLiteral("listed-damaged") : QStringLiteral("listed-sound"));
        if (file == KGoodYear && info.Damaged) {
            found << QStringLiteral("good-not-listed-well");
            why = ProbeDatabaseFile(QDir(folder).filePath(KGoodYear), {}).Text();
        }
    }
    found << (Opens(QDir(folder).filePath(KDamagedYear)) ? QStringLiteral("opened") : QStringLiteral("refused"));
    if (!Opens(QDir(folder).filePath(KGoodYear)))
        found << QStringLiteral("good-not-opened");
    std::printf("%s\n", qPrintable(found.join(QLatin1Char(' '))));
    if (!why.isEmpty())
        std::printf("%s\n", qPrintable(why));
    return 0;
}

struct TCase {
    TDamagedDatabase Copy;
    std::unique_ptr<QTemporaryDir> Folder;
    std::unique_ptr<QProcess> Process;
    QElapsedTimer Started;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QStringLiteral("--case"))
        return RunCase(arguments[2]);
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each case's line as it ends
    const bool verbose = arguments.contains(QStringLiteral("-v"));
    QStringList numbers = arguments.mid(1);
    numbers.removeAll(QStringLiteral("-v"));
    const int randomChanges = numbers.size() > 0 ? numbers[0].toInt() : 300;
    const uint32_t series = numbers.size() > 1 ? numbers[1].toUInt() : 1;

    QTemporaryDir made;
    const QString good = QDir(made.path()).filePath(KGoodYear);
    MakeNewDatabase(good, TBookkeeping::SingleEntry);
    const QByteArray goodBytes = ReadFileBytes(good);
    std::vector<TDamagedDatabase> copies = StoppingDamages(goodBytes);
    for (TDamagedDatabase &copy : DamageSweep(goodBytes, randomChanges, series))
        copies.push_back(std::move(copy));

    std::map<QString, int> counts;
    QElapsedTimer whole;
    whole.start();
    std::vector<TCase> running;
    const auto finish = [&](TCase &c) {
        const bool ended = c.Process->waitForFinished(std::max<qint64>(1, KCaseLimitMs - c.Started.elapsed()));
        QString outcome;
        if (!ended) {
            c.Process->kill();
            c.Process->waitForFinished(5000);
            outcome = QStringLiteral("hung");
        } else if (c.Process->exitStatus() == QProcess::CrashExit || c.Process->exitCode() != 0) {
            outcome = QStringLiteral("crashed");
        } else {
            const QStringList lines =
                QString::fromUtf8(c.Process->readAllStandardOutput()).trimmed().split(QLatin1Char('\n'));
            outcome = lines.value(0);
            if (lines.size() > 1)
                outcome += QStringLiteral(" (") + lines.mid(1).join(QLatin1Char(' ')) + QLatin1Char(')');
        }
        for (const QString &word : outcome.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            ++counts[word];
        if (verbose || outcome.contains(QStringLiteral("hung")) || outcome.contains(QStringLiteral("crashed")) ||
            outcome.contains(QStringLiteral("good-not")))
            std::printf("%-60s %s\n", qPrintable(c.Copy.What), qPrintable(outcome));
    };
    for (TDamagedDatabase &copy : copies) {
        if (running.size() == KCasesAtOnce) {
            finish(running.front());
            running.erase(running.begin());
        }
        TCase c;
        c.Copy = std::move(copy);
        c.Folder = std::make_unique<QTemporaryDir>();
        QFile::copy(good, QDir(c.Folder->path()).filePath(KGoodYear));
        WriteFileBytes(QDir(c.Folder->path()).filePath(KDamagedYear), c.Copy.Of(goodBytes));
        c.Process = std::make_unique<QProcess>();
        c.Process->setProcessChannelMode(QProcess::SeparateChannels);
        c.Process->setStandardErrorFile(QProcess::nullDevice());
        c.Started.start();
        c.Process->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--case"), c.Folder->path()});
        running.push_back(std::move(c));
    }
    for (TCase &c : running)
        finish(c);
    std::printf("damaged copies: %zu (random changes %d of series %u), %.0f s\n", copies.size(), randomChanges, series,
                whole.elapsed() / 1000.0);
    for (const char *word : {"listed-damaged", "listed-sound", "opened", "refused", "hung", "crashed",
                             "good-not-listed-well", "good-not-opened"})
        std::printf("  %-22s %5d\n", word, counts[QString::fromLatin1(word)]);
    const bool goal = counts[QStringLiteral("hung")] == 0 && counts[QStringLiteral("crashed")] == 0 &&
                      counts[QStringLiteral("good-not-listed-well")] == 0 &&
                      counts[QStringLiteral("good-not-opened")] == 0;
    std::printf("%s\n",
                goal ? "goal met: nothing hung or crashed, the good year always listed and opened" : "GOAL MISSED");
    return goal ? 0 : 1;
}
