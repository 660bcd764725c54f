// A database file is tried in a process of its own before this process's
// engine attaches it: the trial runs the engine's validation and reads the
// whole file as the program will, so that a file damaged anywhere, in its
// first pages or deep inside, is told as damaged in Slovak, within the
// trial's limits; a sound file is read whole however slowly its disk
// answers, and this process goes on.

#include "db/trial/DatabaseTrial.h"
#include "BusyMachineWait.h"
#include "ChildRole.h"
#include "DamagedDatabases.h"
#include "FakeTrialProgram.h"
#include "OtherUser.h"
#include "ProcessorTime.h"
#include "SlowReads.h"
#include "SmallMount.h"
#include "SoundDatabase.h"
#include "TestDatabase.h"
#include "db/Database.h"
#include "db/schema/NewDatabase.h"
#include "db/trial/DatabaseHeader.h"
#include "db/trial/DatabaseProbe.h"
#include "db/trial/DatabaseTrialReport.h"
#include "db/trial/TriedFiles.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <firebird/Interface.h>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <pthread.h>
#include <random>
#include <sched.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// A sound database (SoundDatabase.h) with a table of some 20 000 rows,
// their texts, blobs and two indices, and a generator: pages of every kind
// deep in the file.
constexpr int KRows = 20000;
QByteArray PopulatedDatabaseBytes(TTestDatabase &db)
{
    db.Exec({"create table SysData (KeyName varchar(40), Data varchar(40))",
             "insert into SysData (KeyName, Data) values ('DbVersion', '21')",
             "create table Foc (FocId integer not null primary key, Name varchar(40))",
             "insert into Foc (FocId, Name) values (1, 'Spoločenstvo Dom')", "create generator GenRows",
             "create table Rows_ (RowId integer not null primary key, Name varchar(60), Note blob sub_type text)",
             "create descending index Rows_Name on Rows_ (Name)",
             QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin"
                            " insert into Rows_ values (gen_id(GenRows, 1), 'Vlastník č. ' || :i,"
                            " iif(mod(:i, 50) = 0, cast(lpad('', 8000, 'Poznámka ') as blob sub_type text)"
                            " || lpad('', 8000, 'Poznámka '), 'Krátka poznámka'));"
                            " i = i + 1; end end")
                 .arg(KRows)});
    db.Dm().Disconnect();
    return ReadFileBytes(db.Path());
}

} // namespace

TEST(DatabaseTrial, DamagesThatStoppedTheProgramAreToldDamagedWithinTheLimits)
{
    TTestDatabase db(QStringLiteral("Dom.d12"));
    const QByteArray good = GoodDatabaseBytes(db);
    const std::vector<TDamagedDatabase> damages = StoppingDamages(good);
    QStringList files;
    for (size_t i = 0; i < damages.size(); ++i)
        files << CopyOf(db, damages[i].Of(good), QStringLiteral("Blok%1.d11").arg(i));
    // A copy of the good file is no file this process made: it is tried too.
    const QString goodCopy = CopyOf(db, good, QStringLiteral("Dom.d11"));
    files << goodCopy;

    const std::vector<TDatabaseTrial> trials = TryDatabaseFiles(files, {});
    for (size_t i = 0; i < damages.size(); ++i) {
        SCOPED_TRACE(damages[i].What.toStdString());
        const TDatabaseVerdict &found = trials[i].Found;
        EXPECT_EQ(found.Verdict, TFileVerdict::Damaged) << found.Text().toStdString();
        EXPECT_EQ(found.FileCause, TDbFileCause::Damaged);
        EXPECT_TRUE(found.Cause.startsWith(DatabaseDamageText(files[qsizetype(i)], QString())))
            << found.Text().toStdString();
        // Told damaged, the file is refused at once, with the same words.
        TDatabase probe(QStringLiteral("trial"));
        probe.SetDatabaseName(files[qsizetype(i)]);
        const TWorkClock refused;
        EXPECT_FALSE(probe.Connect());
        EXPECT_LT(refused.Milliseconds(), 1000); // no trial again, no attachment
        EXPECT_EQ(probe.LastCause(), found.Cause);
        EXPECT_EQ(probe.LastFileCause(), TDbFileCause::Damaged);
    }
    const TDatabaseVerdict &sound = trials.back().Found;
    ASSERT_EQ(sound.Verdict, TFileVerdict::Good) << sound.Text().toStdString();
    EXPECT_EQ(sound.DbVersion, QStringLiteral("21"));
    EXPECT_EQ(sound.AssociationName, QStringLiteral("Spoločenstvo Dom"));
    EXPECT_TRUE(IsTriedDatabaseFile(goodCopy));
    TDatabase opened(QStringLiteral("trial"));
    opened.SetDatabaseName(goodCopy);
    EXPECT_TRUE(opened.Connect()) << opened.LastError().toStdString();
    opened.Disconnect();
}

// The trial reads the file, not only its first pages: the engine's
// validation and the reads after it take in the whole file, every record,
// every index and every generator. The trial works on a copy of its own:
// the file is never written, nor are its times set, so it is in the state
// it was in before, its change time too.
TEST(DatabaseTrial, ASoundFileIsReadWholeAndKeepsItsTime)
{
    TTestDatabase db(QStringLiteral("Dom.d12"));
    const QByteArray good = PopulatedDatabaseBytes(db);
    const QString file = CopyOf(db, good, QStringLiteral("Dom.d11"));
    TFileState before;
    ASSERT_TRUE(ReadFileState(file, &before));

    const TDatabaseTrial trial = TryDatabaseFile(file, {});
    ASSERT_EQ(trial.Found.Verdict, TFileVerdict::Good) << trial.Found.Text().toStdString();
    EXPECT_TRUE(trial.Validated);
    const qsizetype used = UsedPagesOf(good) * PageSizeOf(good);
    ASSERT_GT(used, qsizetype(5) << 20);
    EXPECT_GE(trial.BytesRead, used) << "the trial read less than the pages the file uses";
    EXPECT_GE(trial.Read.Records, KRows);
    EXPECT_GE(trial.Read.Blobs, 1);                  // the column of notes, and the engine's own
    EXPECT_GE(trial.Read.IndexedRecords, 2 * KRows); // both indices of the rows walked whole
    EXPECT_GE(trial.Read.Generators, 1);
    EXPECT_EQ(trial.Runs, 1);
    TFileState after;
    ASSERT_TRUE(ReadFileState(file, &after));
    EXPECT_TRUE(before == after) << "the trial wrote the file or set its times";
}

namespace {

// The pages in use of a type past the first four pages (header, page
// inventory, transaction inventory, first pointer page).
std::vector<qsizetype> PagesOfType(const QByteArray &bytes, int type)
{
    const int page = PageSizeOf(bytes);
    std::vector<qsizetype> pages;
    for (qsizetype number = 4; number < bytes.size() / page; ++number)
        if (static_cast<uint8_t>(bytes[number * page]) == type && PageInUse(bytes, number))
            pages.push_back(number);
    return pages;
}

} // namespace

// Damage deep in a file, where reading only its first pages and counting
// nothing sees none, is found by the trial: the engine would meet it only
// when a screen reads that page, or write over used pages.
TEST(DatabaseTrial, DamageDeepInTheFileIsToldDamaged)
{
    TTestDatabase db(QStringLiteral("Dom.d12"));
    const QByteArray good = PopulatedDatabaseBytes(db);
    const int page = PageSizeOf(good);
    using namespace DamagedDatabaseLayout;
    constexpr int KDataPage = 5, KRootPage = 6, KGeneratorPage = 9;
    struct TCase {
        const char *What;
        QByteArray Bytes;
    };
    std::vector<TCase> cases;
    for (const auto &[type, name] : std::vector<std::pair<int, const char *>>{{KDataPage, "dátová"},
                                                                              {KIndexPageType, "indexu"},
                                                                              {KRootPage, "koreňov indexov"},
                                                                              {KPointerPageType, "ukazovateľov"},
                                                                              {KGeneratorPage, "generátorov"}}) {
        const std::vector<qsizetype> pages = PagesOfType(good, type);
        ASSERT_FALSE(pages.empty()) << name;
        // The last page of the kind told as a page of another kind.
        const char other = static_cast<char>(type == KDataPage ? KRootPage : KDataPage);
        cases.push_back({name, WithBytesAt(good, pages.back() * page, QByteArray(1, other))});
    }
    // The first line of a data page of a table of the program's own (its
    // number at byte 20 from 128 on) that holds records (their count at
    // byte 22, their lines from byte 24 on) points past its page.
    constexpr uint32_t KFirstOwnTable = 128;
    for (const qsizetype number : PagesOfType(good, KDataPage)) {
        const qsizetype data = number * page;
        if (LittleEndianAt(good, data + 20, 2) >= KFirstOwnTable && LittleEndianAt(good, data + 22, 2) > 0 &&
            LittleEndianAt(good, data + 24, 2) != 0) {
            cases.push_back(
                {"riadok dátovej stránky mimo stránky", WithBytesAt(good, data + 24, LittleEndianBytes(0xFFF0, 2))});
            break;
        }
    }
    ASSERT_EQ(cases.back().What, std::string_view("riadok dátovej stránky mimo stránky"));
    // The last leaves of the indices emptied.
    const qsizetype leaf = PagesOfType(good, KIndexPageType).back() * page;
    cases.push_back({"list indexu vynulovaný", WithBytesAt(good, leaf + 16, QByteArray(page - 16, '\0'))});
    // Every page marked free in the page inventory: the engine would write
    // new records over the old ones.
    cases.push_back({"všetky stránky voľné", WithBytesAt(good, page + 28, QByteArray(page - 28, '\xff'))});

    QStringList files;
    for (size_t i = 0; i < cases.size(); ++i)
        files << CopyOf(db, cases[i].Bytes, QStringLiteral("Blok%1.d11").arg(i));
    const std::vector<TDatabaseTrial> trials = TryDatabaseFiles(files, {});
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].What);
        EXPECT_EQ(trials[i].Found.Verdict, TFileVerdict::Damaged) << trials[i].Found.Text().toStdString();
        EXPECT_TRUE(trials[i].Found.Cause.startsWith(DatabaseDamageText(files[qsizetype(i)], QString())))
            << trials[i].Found.Text().toStdString();
        EXPECT_FALSE(IsTriedDatabaseFile(files[qsizetype(i)]));
    }
}

// A trial is killed when it stops moving or works past what the file can
// ask for; such a verdict holds for this run only, and the file is tried
// again once it changed. Where the trial stops reading the file itself,
// before its engine got it, the disk is told, not the file.
TEST(DatabaseTrial, ATrialPastItsLimitsIsKilledAndToldByTheLimit)
{
    // Memory enough for the trial program to start and reach the file (its
    // libraries take some 75 MB of address space), too little for its
    // engine: with less it could not run at all, which is no verdict on the
    // file.
    constexpr qint64 KTooLittleForTheEngine = qint64(108) << 20;
    TTestDatabase db(QStringLiteral("Dom.d12"));
    const QByteArray good = GoodDatabaseBytes(db);
    const QString file = CopyOf(db, good, QStringLiteral("Dom.d11"));
    const struct {
        const char *What;
        TTrialLimits Limits;
        int ReadsBeforeStop;
        QString Damage;           // empty: the reading of the file told stalled
        QByteArray Stopping = {}; // the files whose reads stop: the trial's copy, or the file
    } cases[] = {
        {"works past its limit",
         {.WorkMilliseconds = 1, .WorkMillisecondsPerMegabyte = 0},
         -1,
         QStringLiteral("skúšobné otvorenie súboru pracovalo dlhšie, než čítanie celého súboru vyžaduje "
                        "(1 sekundu práce procesora).")},
        {"reads past its limit",
         {.ReadsOfFile = 0, .ReadBytes = 1},
         -1,
         QStringLiteral("skúšobné otvorenie súboru čítalo súbor stále znova (viac ako 0 MB).")},
        {"its engine stops reading for good",
         {.StallMilliseconds = 1000},
         5,
         QStringLiteral("skúšobné otvorenie súboru sa zastavilo: 1 sekundu nepracovalo ani nečítalo."),
         "/year.fdb"},
        {"the file's disk stops answering", {.StallMilliseconds = 1000}, 1, QString(), "/Dom.d11"},
        {"no memory",
         {.MemoryBytes = KTooLittleForTheEngine},
         -1,
         QStringLiteral("pri skúšobnom otvorení súboru databázový stroj zlyhal alebo mu nestačila pamäť (%1 MB).")
             .arg(TrialMemoryBytes({.MemoryBytes = KTooLittleForTheEngine}, good.size()) >> 20)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        TDatabaseTrial trial;
        {
            const TSlowReads stopping(0, c.ReadsBeforeStop, c.Stopping);
            trial = TryDatabaseFile(file, {}, c.Limits);
        }
        if (c.Damage.isEmpty()) {
            EXPECT_EQ(trial.Found.Verdict, TFileVerdict::Refused);
            EXPECT_EQ(trial.Found.Cause,
                      QStringLiteral("Čítanie súboru databázy „%1“ sa zastavilo: disk alebo sieťové úložisko, na "
                                     "ktorom súbor leží, neodpovedá. Skontrolujte ho a skúste to znova.")
                          .arg(file));
            EXPECT_FALSE(KnownDatabaseVerdict(file).has_value());
        } else {
            EXPECT_EQ(trial.Found.Verdict, TFileVerdict::Damaged);
            EXPECT_EQ(trial.Found.Cause, DatabaseDamageText(file, c.Damage));
        }
        EXPECT_FALSE(IsTriedDatabaseFile(file));
        ASSERT_TRUE(WriteFileBytes(file, good)); // changed: no longer known damaged
    }
    const TDatabaseTrial trial = TryDatabaseFile(file, {});
    EXPECT_EQ(trial.Found.Verdict, TFileVerdict::Good) << trial.Found.Text().toStdString();
}

// A sound file on a disk that answers slowly is read whole, however long
// that takes: the trial moves all the while. Its reads take here a
// millisecond each, 8 MB a second, longer in all than the trial may stand
// still.
TEST(DatabaseTrial, ASoundFileOnASlowDiskIsReadWholeHoweverLongItTakes)
{
    TTestDatabase db(QStringLiteral("Dom.d12"));
    const QByteArray good = PopulatedDatabaseBytes(db);
    const QString file = CopyOf(db, good, QStringLiteral("Dom.d11"));
    const TTrialLimits limits{.StallMilliseconds = 500};
    QElapsedTimer clock;
    clock.start();
    TDatabaseTrial trial;
    {
        const TSlowReads slow(1000);
        trial = TryDatabaseFile(file, {}, limits);
    }
    EXPECT_EQ(trial.Found.Verdict, TFileVerdict::Good) << trial.Found.Text().toStdString();
    EXPECT_GT(clock.elapsed(), 2 * limits.StallMilliseconds); // it took longer than a stuck trial may
    EXPECT_GE(trial.BytesRead, UsedPagesOf(good) * PageSizeOf(good));
}

namespace {

// Runs work in a thread, and every process it starts, on one processor
// that 64 busy loops beside it share until the given time passed: a trial
// started there waits mostly for the processor, not for the file, and
// takes some sixty times its work.
template <typename TWork> void RunStarvedFor(int milliseconds, TWork work)
{
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(0, &one);
    std::atomic<bool> stop = false;
    std::vector<std::thread> busy;
    for (int i = 0; i < 64; ++i)
        busy.emplace_back([&] {
            ::pthread_setaffinity_np(::pthread_self(), sizeof one, &one);
            QElapsedTimer clock;
            clock.start();
            while (!stop && clock.elapsed() < milliseconds) {
            }
        });
    std::thread starved([&] {
        ::pthread_setaffinity_np(::pthread_self(), sizeof one, &one);
        work();
        stop = true;
    });
    starved.join();
    for (std::thread &loop : busy)
        loop.join();
}

} // namespace

// A machine busy with other programs gives a trial little time: a sound
// file is waited for however long, not told damaged.
TEST(DatabaseTrial, ATrialThatWaitsOnlyForAProcessorIsNotToldDamaged)
{
    TTestDatabase db(QStringLiteral("Dom.d12"));
    const QByteArray good = GoodDatabaseBytes(db);
    const QString file = CopyOf(db, good, QStringLiteral("Dom.d11"));
    // Half a second standing still; the starved trial takes longer in all.
    const TTrialLimits limits{.StallMilliseconds = 500};
    TDatabaseTrial trial;
    QElapsedTimer clock;
    clock.start();
    RunStarvedFor(10000, [&] { trial = TryDatabaseFile(file, {}, limits); });
    EXPECT_EQ(trial.Found.Verdict, TFileVerdict::Good) << trial.Found.Text().toStdString();
    EXPECT_GT(clock.elapsed(), limits.StallMilliseconds); // it was kept waiting
    EXPECT_TRUE(IsTriedDatabaseFile(file));
}

namespace {

// Whether a child of this process, the trial program, has the file open:
// it read the file's time before it opened the file, so what is written
// from then on is a change during its trial, however late it started.
bool ChildHasOpen(const QString &file)
{
    const QString target = QFileInfo(file).canonicalFilePath();
    const QString self = QString::number(getpid());
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &process : processes) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(process));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // pid (name) state ppid …: the name may hold blanks and brackets.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 2 || fields[1] != self.toLatin1())
            continue;
        const QDir fds(QStringLiteral("/proc/%1/fd").arg(process));
        for (const QFileInfo &fd : fds.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot))
            if (fd.symLinkTarget() == target)
                return true;
    }
    return false;
}

} // namespace

// A file written while it is tried (a copy or a sync under way) is not
// remembered as tried in its new state: it is tried again, and one that
// keeps changing is told so and tried at its next listing. A time set on
// it is a change too: whoever set it may have written the file as well.
TEST(DatabaseTrial, AFileChangedDuringItsTrialIsTriedAgain)
{
    TTestDatabase db(QStringLiteral("Dom.d12"));
    const QByteArray good = PopulatedDatabaseBytes(db);
    const int page = PageSizeOf(good);
    qsizetype freePage = 4;
    while (PageInUse(good, freePage))
        ++freePage;
    ASSERT_LT(freePage, good.size() / page);
    const QString file = CopyOf(db, good, QStringLiteral("Dom.d11"));
    // Another program writes a page the file does not use (the file stays
    // sound), writes its header as an attachment does (its next
    // transaction), or only sets its time.
    enum class TWrite { FreePage, Header, Time };
    const auto write = [&](int change, TWrite what) {
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadWrite));
        switch (what) {
        case TWrite::FreePage:
            written.seek(freePage * page + 100);
            written.write(QByteArray(1, static_cast<char>(change + 1)));
            break;
        case TWrite::Header:
            written.seek(DamagedDatabaseLayout::KNextTransactionAt);
            written.write(good.mid(DamagedDatabaseLayout::KNextTransactionAt, 4));
            break;
        case TWrite::Time:
            written.setFileTime(QDateTime::currentDateTime().addSecs(-change), QFileDevice::FileModificationTime);
            break;
        }
    };
    const struct {
        const char *What;
        int Changes;
        TWrite Pages;
        TFileVerdict Verdict;
        int Runs;
    } cases[] = {
        {"written once", 1, TWrite::FreePage, TFileVerdict::Good, 2},
        // written until its trial ends, however slow the machine
        {"written all the while", std::numeric_limits<int>::max(), TWrite::FreePage, TFileVerdict::Refused, 3},
        {"its header written", 1, TWrite::Header, TFileVerdict::Good, 2},
        {"its time set", 1, TWrite::Time, TFileVerdict::Good, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        std::atomic<bool> done = false;
        TDatabaseTrial trial;
        {
            const TSlowReads slow(300); // each trial takes a while
            std::thread trying([&] {
                trial = TryDatabaseFile(file, {});
                done = true;
            });
            // From the trial program's opening of the file, a while for it
            // to take the pages' fingerprint (a few reads), then the writes.
            while (!done && !ChildHasOpen(file))
                QThread::msleep(5);
            for (int change = 0; change < c.Changes && !done; ++change) {
                QThread::msleep(150);
                write(change, c.Pages);
            }
            trying.join();
        }
        EXPECT_EQ(trial.Found.Verdict, c.Verdict) << trial.Found.Text().toStdString();
        EXPECT_EQ(trial.Runs, c.Runs);
        EXPECT_EQ(IsTriedDatabaseFile(file), c.Verdict == TFileVerdict::Good);
        if (c.Verdict == TFileVerdict::Refused) {
            EXPECT_TRUE(trial.Found.Cause.contains(QStringLiteral("sa počas skúšky menil")))
                << trial.Found.Cause.toStdString();
            EXPECT_FALSE(KnownDatabaseVerdict(file).has_value());
        }
    }
}

// Another program that writes the file's header right after its trial,
// before the trial's end is seen (an attachment's next transaction), leaves
// a file that is no longer the one tried: it is tried anew, and a file
// written after every trial is told as changing, never kept as sound.
TEST(DatabaseTrial, AFileWrittenRightAfterItsTrialIsTriedAgain)
{
    TTestDatabase db(QStringLiteral("Dom.d12"));
    const QByteArray good = GoodDatabaseBytes(db);
    const QString file = CopyOf(db, good, QStringLiteral("Dom.d11"));
    const QTemporaryDir programs;
    const TTrialProgramInPlace writing(FakeTrialProgram(
        programs.path(), QStringLiteral("trydb"),
        "\"$REAL\" \"$@\"\nprintf '\\0\\0\\0\\0' | dd of=\"$1\" bs=1 seek=36 conv=notrunc 2>/dev/null\n"));
    const TDatabaseTrial trial = TryDatabaseFile(file, {});
    EXPECT_EQ(trial.Found.Verdict, TFileVerdict::Refused) << trial.Found.Text().toStdString();
    EXPECT_EQ(trial.Runs, 3);
    EXPECT_FALSE(IsTriedDatabaseFile(file));
    EXPECT_FALSE(KnownDatabaseVerdict(file).has_value());
}

// The listing's probe reads a file made by this process in it, and any
// other by a trial: both give the same.
TEST(DatabaseTrial, AProbeReadsTheSameOfATriedFileAndOfAnUntriedOne)
{
    TTestDatabase db(QStringLiteral("Dom.d12"));
    const QByteArray good = GoodDatabaseBytes(db);
    const QString copy = CopyOf(db, good, QStringLiteral("Dom.d11"));
    ASSERT_TRUE(IsTriedDatabaseFile(db.Path()));
    ASSERT_FALSE(IsTriedDatabaseFile(copy));
    const std::vector<TDatabaseVerdict> probed = ProbeDatabaseFiles({db.Path(), copy}, {});
    for (const TDatabaseVerdict &p : probed) {
        EXPECT_EQ(p.Verdict, TFileVerdict::Good) << p.Text().toStdString();
        EXPECT_EQ(p.DbVersion, QStringLiteral("21"));
        EXPECT_EQ(p.AssociationName, QStringLiteral("Spoločenstvo Dom"));
    }
    EXPECT_EQ(ProbeDbVersion(copy, {}), QStringLiteral("21"));
}

// The engine looks for its ICU libraries by trying some 470 version names
// before the installed one; each name looked up in the system's library
// cache cost the trial time, and several trials at once slowed each other
// down. The trial program finds them in the folder of its own ICU: the
// library cache is searched for ICU only at its start, for its own.
TEST(DatabaseTrial, TheTrialProgramFindsTheEnginesIcuWithoutSearchingEveryVersion)
{
    TTestDatabase db(QStringLiteral("Dom.d12"));
    const QByteArray good = GoodDatabaseBytes(db);
    const QString file = CopyOf(db, good, QStringLiteral("Dom.d11"));
    const QTemporaryDir lockFolder;
    QProcess trial;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
    environment.insert(QStringLiteral("FIREBIRD_LOCK"), lockFolder.path());
    trial.setProcessEnvironment(environment);
    const QTemporaryDir workFolder;
    trial.start(DatabaseTrialProgram(), {file, workFolder.path()});
    ASSERT_TRUE(trial.waitForStarted(KBusyMachineWaitMs));
    trial.write("SYSDBA\n\n");
    trial.closeWriteChannel();
    ASSERT_TRUE(trial.waitForFinished(60000));
    TDatabaseTrial read;
    QByteArray output = trial.readAllStandardOutput();
    EXPECT_EQ(TakeTrialStages(&output), TTrialStage::Copied);
    ASSERT_TRUE(DecodeTrialReport(output, &read)) << output.toStdString();
    EXPECT_EQ(read.Found.Verdict, TFileVerdict::Good) << read.Found.Text().toStdString();
    const QByteArray lookups = trial.readAllStandardError();
    // The program's start looks up libicuuc, libicui18n and libicudata.
    EXPECT_LE(lookups.count("find library=libicu"), 3) << lookups.left(2000).toStdString();
}

TEST(DatabaseTrial, TheReportOfTheTrialProgramIsReadWholeOrNotAtAll)
{
    TDatabaseTrial trial;
    trial.Found.Verdict = TFileVerdict::Good;
    trial.Found.DbVersion = QStringLiteral("21");
    trial.Found.AssociationName = QStringLiteral("Spoločenstvo\nDom 100 %");
    trial.Found.Detail = QStringLiteral("engine\nwords");
    trial.BytesRead = 123456789;
    trial.Validated = true;
    trial.Read = {.Tables = 3, .Records = 40000, .Blobs = 2, .Indices = 5, .IndexedRecords = 80000, .Generators = 7};
    const QByteArray report = EncodeTrialReport(trial);
    TDatabaseTrial read;
    ASSERT_TRUE(DecodeTrialReport(report, &read));
    EXPECT_EQ(read.Found.Verdict, trial.Found.Verdict);
    EXPECT_TRUE(read.Found.Identified);
    EXPECT_EQ(read.Found.AssociationName, trial.Found.AssociationName);
    EXPECT_EQ(read.Found.Detail, trial.Found.Detail);
    EXPECT_EQ(read.BytesRead, trial.BytesRead);
    EXPECT_TRUE(read.Validated);
    EXPECT_EQ(read.Read.Records, trial.Read.Records);
    EXPECT_EQ(read.Read.IndexedRecords, trial.Read.IndexedRecords);
    EXPECT_EQ(read.Read.Generators, trial.Read.Generators);
    for (qsizetype cut = 0; cut < report.size(); ++cut)
        EXPECT_FALSE(DecodeTrialReport(report.left(cut), &read)) << cut;
    EXPECT_FALSE(DecodeTrialReport(QByteArray(report).replace("habitra-trial 3\n0\n", "habitra-trial 3\n7\n"), &read));
}

namespace {

// Another user's trial of a file: its verdict, the cause of the file and
// its Slovak words, a line each.
int TryAsOtherUser(const QStringList &arguments)
{
    const TRoleApplication application;
    const TDatabaseVerdict found = TryDatabaseFile(arguments.front(), {}).Found;
    std::printf("%d\n%d\n%s\n", static_cast<int>(found.Verdict), static_cast<int>(found.FileCause),
                found.Cause.toUtf8().constData());
    return 0;
}
const bool KTryAsOtherUserRegistered = RegisterChildRole(QStringLiteral("try-as-other-user"), TryAsOtherUser);

} // namespace

// A file the user may not read, or whose folder he may not enter, is told
// as such, not as damaged, and is never tried.
TEST(DatabaseTrial, AFileTheUserMayNotReadIsToldSoNotDamaged)
{
    if (!CanActAsOtherUser())
        GTEST_SKIP() << "only the root user can act as another";
    TTestDatabase db(QStringLiteral("Dom.d12"));
    const QByteArray good = GoodDatabaseBytes(db);
    const QString open = db.Folder() + QStringLiteral("/open");
    const QString closed = db.Folder() + QStringLiteral("/closed");
    for (const QString &folder : {open, closed})
        ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(db.Folder()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(closed).constData(), 0700), 0);
    const struct {
        const char *What;
        QString File;
        QString Cause;
    } cases[] = {
        {"the file's own", open + QStringLiteral("/Dom.d11"),
         QStringLiteral("Nemáte právo čítať súbor databázy „%1“.")},
        {"its folder's", closed + QStringLiteral("/Dom.d11"),
         QStringLiteral("Nemáte právo čítať súbor databázy „%1“ (ani jeho priečinok).")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        ASSERT_TRUE(WriteFileBytes(c.File, good));
        ASSERT_EQ(::chmod(QFile::encodeName(c.File).constData(), 0600), 0);
        QProcess child;
        StartAsOtherUser(child);
        ASSERT_TRUE(KTryAsOtherUserRegistered && StartInRole(child, QStringLiteral("try-as-other-user"), {c.File}));
        ASSERT_TRUE(child.waitForFinished(KBusyMachineWaitMs));
        const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'));
        ASSERT_GE(lines.size(), 3) << lines.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(lines[0].toInt(), static_cast<int>(TFileVerdict::Refused));
        EXPECT_EQ(lines[1].toInt(), static_cast<int>(TDbFileCause::Unreadable));
        EXPECT_EQ(lines[2], c.Cause.arg(c.File));
    }
}

namespace {

// A year as the program makes it (some 4 MB, its pages used to the last
// few hundred KB).
QByteArray NewYearBytes(TTestDatabase &db)
{
    const QString file = db.Folder() + QStringLiteral("/Novy.d26");
    MakeNewDatabase(file, TBookkeeping::SingleEntry);
    return ReadFileBytes(file);
}

} // namespace

// Random bytes written into the middle of a year, over part of a page, a
// whole page or many pages, are a damage the working engine refuses in
// words of every kind ("Missing crypt plugin, but page appears encrypted",
// a page of a wrong type, a page past the end): each is told damaged and
// kept as such, never as a refusal to try again later.
TEST(DatabaseTrial, RandomBytesInsideAYearAreToldDamaged)
{
    TTestDatabase db(QStringLiteral("Dom.d12"));
    const QByteArray year = NewYearBytes(db);
    const int page = PageSizeOf(year);
    ASSERT_GT(year.size(), qsizetype(3) << 20);
    struct TCase {
        QString What;
        QByteArray Bytes;
    };
    std::vector<TCase> cases;
    for (const uint32_t draw : {1u, 2u}) {
        std::mt19937 random(draw);
        for (const qsizetype at :
             {qsizetype(1) << 20, qsizetype(3) << 19, qsizetype(2) << 20, qsizetype(5) << 19, qsizetype(3) << 20})
            for (const qsizetype size : {qsizetype(1024), qsizetype(page), qsizetype(64) << 10}) {
                QByteArray bytes(size, '\0');
                for (char &byte : bytes)
                    byte = static_cast<char>(random());
                // Less than a page starts inside one, a whole page at its start.
                const qsizetype from = size < page ? at + 1000 : at;
                cases.push_back({QStringLiteral("%1 B at %2 KB, draw %3").arg(size).arg(from >> 10).arg(draw),
                                 WithBytesAt(year, from, bytes)});
            }
    }
    QStringList files;
    for (size_t i = 0; i < cases.size(); ++i)
        files << CopyOf(db, cases[i].Bytes, QStringLiteral("Rok%1.d26").arg(i));
    const std::vector<TDatabaseTrial> trials = TryDatabaseFiles(files, {});
    int damaged = 0;
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].What.toStdString());
        const TDatabaseVerdict &found = trials[i].Found;
        EXPECT_NE(found.Verdict, TFileVerdict::Refused) << found.Text().toStdString();
        EXPECT_NE(found.Verdict, TFileVerdict::Untried) << found.Text().toStdString();
        EXPECT_FALSE(found.Cause.contains(QStringLiteral("neskôr"))) << found.Text().toStdString();
        if (found.Verdict == TFileVerdict::Damaged) {
            ++damaged;
            EXPECT_TRUE(found.Cause.startsWith(DatabaseDamageText(files[qsizetype(i)], QString())))
                << found.Text().toStdString();
            const std::optional<TDatabaseVerdict> known = KnownDatabaseVerdict(files[qsizetype(i)]);
            ASSERT_TRUE(known.has_value());
            EXPECT_EQ(known->Verdict, TFileVerdict::Damaged);
        }
    }
    // A few bytes may fall where no page of the year is read; many pages
    // never do.
    EXPECT_GE(damaged, static_cast<int>(cases.size()) * 2 / 3);
    for (size_t i = 2; i < cases.size(); i += 3)
        EXPECT_EQ(trials[i].Found.Verdict, TFileVerdict::Damaged) << cases[i].What.toStdString();
}

namespace {

// The engine's installation, for a broken copy of it: its root folder as
// the engine knows it.
QString EngineRoot()
{
    return QString::fromLocal8Bit(Firebird::fb_get_master_interface()->getConfigManager()->getRootDirectory());
}

// A copy of the engine's installation in folder, its entries linked to the
// real ones but the one left out, which is an empty folder; while it lives,
// the programs started take it for the installation.
class TBrokenEngine {
public:
    TBrokenEngine(const QString &folder, const QString &missing, const QStringList &keptInIt = {})
    {
        const QDir root(EngineRoot());
        for (const QString &entry : root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (entry != missing) {
                QFile::link(root.filePath(entry), QDir(folder).filePath(entry));
                continue;
            }
            QDir(folder).mkdir(entry);
            for (const QString &kept : keptInIt)
                QFile::link(root.filePath(entry + QLatin1Char('/') + kept),
                            QDir(folder).filePath(entry + QLatin1Char('/') + kept));
        }
        FHad = qEnvironmentVariableIsSet("FIREBIRD");
        FWas = qgetenv("FIREBIRD");
        qputenv("FIREBIRD", QFile::encodeName(folder));
    }
    ~TBrokenEngine()
    {
        if (FHad)
            qputenv("FIREBIRD", FWas);
        else
            qunsetenv("FIREBIRD");
    }
    TBrokenEngine(const TBrokenEngine &) = delete;
    TBrokenEngine &operator=(const TBrokenEngine &) = delete;

private:
    bool FHad = false;
    QByteArray FWas;
};

} // namespace

// An installation whose engine lacks its character sets or its own module
// refuses every year, the sound ones too: the trial proves first that its
// engine works, and where it does not, no year is told damaged nor kept;
// the user is told to reinstall. With the installation whole again the
// sound year is sound and the damaged one damaged.
TEST(DatabaseTrial, ABrokenInstallationIsNeverTakenForDamage)
{
    TTestDatabase db(QStringLiteral("Dom.d12"));
    const QByteArray year = NewYearBytes(db);
    QByteArray noise(qsizetype(64) << 10, '\0');
    std::mt19937 random(7);
    for (char &byte : noise)
        byte = static_cast<char>(random());
    const QStringList files = {CopyOf(db, year, QStringLiteral("Zdravy.d26")),
                               CopyOf(db, WithBytesAt(year, qsizetype(2) << 20, noise), QStringLiteral("Dom.d26"))};
    const struct {
        const char *What;
        QString Missing;
        QStringList Kept;
    } cases[] = {
        {"no character sets", QStringLiteral("intl"), {}},
        {"no engine module", QStringLiteral("plugins"), {QStringLiteral("libSrp.so")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        const QTemporaryDir installation;
        std::vector<TDatabaseTrial> trials;
        {
            const TBrokenEngine broken(installation.path(), c.Missing, c.Kept);
            trials = TryDatabaseFiles(files, {});
        }
        for (qsizetype i = 0; i < files.size(); ++i) {
            const TDatabaseVerdict &found = trials[size_t(i)].Found;
            EXPECT_EQ(found.Verdict, TFileVerdict::Untried) << found.Text().toStdString();
            EXPECT_EQ(found.Cause, QStringLiteral("Súbor databázy „%1“ sa nepodarilo vyskúšať: databázový stroj "
                                                  "programu nepracuje, nezvládol ani skúšobnú databázu, ktorú si sám "
                                                  "vytvoril. Program preinštalujte.")
                                       .arg(files[i]));
            EXPECT_FALSE(KnownDatabaseVerdict(files[i]).has_value());
        }
    }
    const std::vector<TDatabaseTrial> whole = TryDatabaseFiles(files, {});
    EXPECT_EQ(whole[0].Found.Verdict, TFileVerdict::Good) << whole[0].Found.Text().toStdString();
    EXPECT_EQ(whole[1].Found.Verdict, TFileVerdict::Damaged) << whole[1].Found.Text().toStdString();
}

namespace {

// Another program that holds a database file attached, as a second
// instance of the program does: says "held" and waits for its input to end.
int HoldAttached(const QStringList &arguments)
{
    const TRoleApplication application;
    TrustEveryDatabaseFile();
    TDatabase held(QStringLiteral("held"));
    held.SetDatabaseName(arguments.value(0));
    if (!held.Connect())
        return 2;
    std::printf("held\n");
    std::fflush(stdout);
    char buffer[64];
    while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
    }
    held.Disconnect();
    return 0;
}
const bool KHoldAttachedRegistered = RegisterChildRole(QStringLiteral("hold-attached"), HoldAttached);

// While it lives, the temporary folder is the one given.
class TTemporaryFolderAt {
public:
    explicit TTemporaryFolderAt(const QString &folder) : FWas(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    ~TTemporaryFolderAt() { qputenv("TMPDIR", FWas); }
    TTemporaryFolderAt(const TTemporaryFolderAt &) = delete;
    TTemporaryFolderAt &operator=(const TTemporaryFolderAt &) = delete;

private:
    QByteArray FWas;
};

} // namespace

// What lies outside the file is told as what it is, never as its damage,
// and is not remembered: the file in use by another program, on a disk
// that cannot be written, of another version of the engine, gone before its
// trial; a temporary folder whose disk is full or cannot be written. Once
// the cause is gone the file is sound.
TEST(DatabaseTrial, CausesOutsideTheFileAreToldAsTheyAre)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the root user can mount the small disks";
    TTestDatabase db(QStringLiteral("Dom.d12"));
    const QByteArray good = GoodDatabaseBytes(db);
    const QString file = CopyOf(db, good, QStringLiteral("Dom.d11"));
    const QString mounted = db.Folder() + QStringLiteral("/disk");
    ASSERT_TRUE(QDir().mkdir(mounted));
    const QString onDisk = mounted + QStringLiteral("/Dom.d11");
    const QString notTried = QStringLiteral("Súbor databázy „%1“ sa teraz nepodarilo vyskúšať: ").arg(file);
    enum class THow { InUse, ReadOnlyDisk, OtherVersion, Gone, FullTemporary, ClosedTemporary };
    const struct {
        const char *What;
        THow How;
        TDbFileCause FileCause;
        QString Cause;
    } cases[] = {
        {"in use by another program", THow::InUse, TDbFileCause::InUse, DbFileCauseText(TDbFileCause::InUse)},
        {"on a read-only disk", THow::ReadOnlyDisk, TDbFileCause::ReadOnly, DbFileCauseText(TDbFileCause::ReadOnly)},
        {"of another version of the engine", THow::OtherVersion, TDbFileCause::None,
         QStringLiteral("Súbor databázy „%1“ má formát inej verzie databázového stroja (ODS 11.0), ktorý tento program "
                        "nevie otvoriť.")
             .arg(file)},
        {"gone before its trial", THow::Gone, TDbFileCause::None,
         QStringLiteral("Súbor databázy „%1“ neexistuje.").arg(file)},
        {"a full temporary disk", THow::FullTemporary, TDbFileCause::None,
         notTried + QStringLiteral("na disku dočasného priečinka „%1“ nie je dosť voľného miesta (skúška potrebuje "
                                   "kópiu súboru, %2 MB). Uvoľnite miesto na disku a skúste to znova.")
                        .arg(mounted)
                        .arg((good.size() >> 20) + 1)},
        {"a temporary folder that cannot be written", THow::ClosedTemporary, TDbFileCause::None,
         notTried + QStringLiteral("do dočasného priečinka „%1“ nie je možné zapisovať. Požiadajte správcu počítača, "
                                   "aby vám zápis doň povolil.")
                        .arg(mounted)},
    };
    const QTemporaryDir programs;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        ASSERT_TRUE(WriteFileBytes(file, good));
        QString tried = file;
        QProcess holder;
        std::unique_ptr<TSmallMount> disk;
        std::unique_ptr<TTemporaryFolderAt> temporary;
        std::unique_ptr<TTrialProgramInPlace> program;
        switch (c.How) {
        case THow::InUse:
            ASSERT_TRUE(KHoldAttachedRegistered && StartInRole(holder, QStringLiteral("hold-attached"), {file}));
            ASSERT_TRUE(holder.waitForReadyRead(KBusyMachineWaitMs)) << holder.readAllStandardError().toStdString();
            ASSERT_EQ(holder.readLine().trimmed(), QByteArray("held"));
            break;
        case THow::ReadOnlyDisk:
            disk = std::make_unique<TSmallMount>(mounted, "size=16m");
            ASSERT_TRUE(disk->Mounted());
            ASSERT_TRUE(WriteFileBytes(onDisk, good));
            ASSERT_TRUE(disk->MakeReadOnly("size=16m"));
            tried = onDisk;
            break;
        case THow::OtherVersion:
            ASSERT_TRUE(
                WriteFileBytes(file, WithBytesAt(good, DamagedDatabaseLayout::KOdsAt, LittleEndianBytes(0x800B, 2))));
            break;
        case THow::Gone:
            program = std::make_unique<TTrialProgramInPlace>(
                FakeTrialProgram(programs.path(), QStringLiteral("trydb"), "rm -f \"$1\"\nexec \"$REAL\" \"$@\"\n"));
            break;
        case THow::FullTemporary:
        case THow::ClosedTemporary:
            disk = std::make_unique<TSmallMount>(mounted, "size=512k");
            ASSERT_TRUE(disk->Mounted());
            if (c.How == THow::ClosedTemporary) {
                ASSERT_TRUE(disk->MakeReadOnly("size=512k"));
            }
            temporary = std::make_unique<TTemporaryFolderAt>(mounted);
            break;
        }
        const TDatabaseTrial trial = TryDatabaseFile(tried, {});
        EXPECT_EQ(trial.Found.Verdict, TFileVerdict::Refused) << trial.Found.Text().toStdString();
        EXPECT_EQ(trial.Found.FileCause, c.FileCause);
        EXPECT_EQ(trial.Found.Cause.toStdString(), c.Cause.toStdString()) << trial.Found.Detail.toStdString();
        EXPECT_FALSE(KnownDatabaseVerdict(tried).has_value());
        program.reset();
        temporary.reset();
        if (c.How == THow::InUse) {
            holder.closeWriteChannel();
            ASSERT_TRUE(holder.waitForFinished(KBusyMachineWaitMs));
        }
        if (c.How == THow::ReadOnlyDisk) {
            const TDatabaseTrial again = TryDatabaseFile(tried, {});
            EXPECT_EQ(again.Found.Verdict, TFileVerdict::Refused);
        }
        disk.reset();
        if (c.How != THow::ReadOnlyDisk && c.How != THow::OtherVersion) {
            ASSERT_TRUE(WriteFileBytes(file, good));
            const TDatabaseTrial sound = TryDatabaseFile(file, {});
            EXPECT_EQ(sound.Found.Verdict, TFileVerdict::Good) << sound.Found.Text().toStdString();
        }
    }
}

// "File size is less than expected" tells a file cut short only where its
// page inventory marks pages in use past its end; a page that leads past
// the end of a file of its whole length is a damaged page.
TEST(DatabaseTrial, AFileIsToldCutOnlyWhereItsPagesTellIt)
{
    TTestDatabase db(QStringLiteral("Dom.d12"));
    const QByteArray year = NewYearBytes(db);
    const int page = PageSizeOf(year);
    const qsizetype pages = year.size() / page;
    // The first pointer page of a table of the program's own (its number at
    // byte 26 from 128 on) that holds a data page (its count at byte 24, its
    // pages from byte 32 on): its first data page turned past the file.
    qsizetype pointer = 0;
    for (qsizetype number = 4; number < pages && pointer == 0; ++number) {
        const qsizetype at = number * page;
        if (year[at] == DamagedDatabaseLayout::KPointerPageType && LittleEndianAt(year, at + 26, 2) >= 128 &&
            LittleEndianAt(year, at + 24, 2) > 0)
            pointer = at;
    }
    ASSERT_NE(pointer, 0);
    const qsizetype used = UsedPagesOf(year);
    ASSERT_LT(used, pages - 8);
    const QString cut = QStringLiteral("súbor je kratší, než udávajú jeho stránky (koniec súboru chýba).");
    const struct {
        const char *What;
        QByteArray Bytes;
        QString How;
    } cases[] = {
        {"cut before its last pages in use", year.left((used - 8) * page), cut},
        {"a page pointing past the end",
         WithBytesAt(year, pointer + 32, LittleEndianBytes(static_cast<uint64_t>(pages + 100), 4)),
         QStringLiteral("niektorá jeho stránka je poškodená: odkazuje na stránky za koncom súboru.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        const QString file = CopyOf(db, c.Bytes, QStringLiteral("Rok.d26"));
        EXPECT_EQ(PagesInUsePastEnd(file), c.How == cut);
        const TDatabaseTrial trial = TryDatabaseFile(file, {});
        EXPECT_EQ(trial.Found.Verdict, TFileVerdict::Damaged);
        EXPECT_EQ(trial.Found.Cause, DatabaseDamageText(file, c.How)) << trial.Found.Detail.toStdString();
    }
}

// The trials' copies take room in the temporary folder: where its disk
// holds fewer of them than the trials that would run at once, fewer run,
// and every year is tried whole.
TEST(DatabaseTrial, TrialsRunAsManyAtOnceAsTheTemporaryDiskHoldsCopiesOf)
{
    TTestDatabase db(QStringLiteral("Dom.d12"));
    const QByteArray year = NewYearBytes(db);
    const QString temporaryDisk = db.Folder() + QStringLiteral("/tmp");
    ASSERT_TRUE(QDir().mkdir(temporaryDisk));
    // Room for two copies and what a trial needs beside its copy.
    const QByteArray size = QByteArray::number((2 * year.size() >> 20) + 6) + "m";
    const TSmallMount disk(temporaryDisk, ("size=" + size).constData());
    if (!disk.Mounted())
        GTEST_SKIP() << "only the root user can mount a disk";
    QStringList files;
    for (int i = 0; i < 6; ++i)
        files << CopyOf(db, year, QStringLiteral("Rok%1.d26").arg(i));
    std::vector<TDatabaseTrial> trials;
    {
        const TTemporaryFolderAt temporary(temporaryDisk);
        trials = TryDatabaseFiles(files, {});
    }
    for (size_t i = 0; i < trials.size(); ++i)
        EXPECT_EQ(trials[i].Found.Verdict, TFileVerdict::Good) << trials[i].Found.Text().toStdString();
    EXPECT_TRUE(QDir(temporaryDisk).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}
