// The verdicts on database files are kept across runs in a file of the
// user's own: the next run attaches a file tried well and refuses one found
// damaged without trying either again, as long as each is in the state its
// verdict was reached in; a file changed since, a verdict of a trial killed
// at its limits and a memory that is not the user's own are tried anew.

#include "db/trial/TriedFiles.h"
#include "ChildRole.h"
#include "DamagedDatabases.h"
#include "FakeTrialProgram.h"
#include "PlantedLink.h"
#include "SoundDatabase.h"
#include "TestDatabase.h"
#include "db/trial/DatabaseProbe.h"
#include "db/trial/DatabaseTrial.h"
#include "db/trial/TriedFilesMemory.h"
#include "tests/support/BusyMachineWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Another run of the program: what it knows of each file from the memory
// alone, a line a file ("tried", "damaged" or "unknown"; a damage kept
// without what it tells the user is "damaged without its cause"); the trial
// program it has, when named, another than the one built.
int KnownInAnotherRun(const QStringList &arguments)
{
    const TRoleApplication application;
    UseDatabaseTrialProgram(arguments[1]);
    KeepTriedFilesIn(arguments[0]);
    for (const QString &file : arguments.mid(2)) {
        const std::optional<TDatabaseVerdict> known = KnownDatabaseVerdict(file);
        const bool damaged = known && known->Verdict == TFileVerdict::Damaged;
        const char *word = IsTriedDatabaseFile(file) ? "tried"
                           : damaged
                               ? (known->FileCause == TDbFileCause::Damaged ? "damaged" : "damaged without its cause")
                               : "unknown";
        std::printf("%s\n", word);
    }
    return 0;
}
const bool KKnownRegistered = RegisterChildRole(QStringLiteral("known-in-another-run"), KnownInAnotherRun);

QStringList KnownInAnotherRun(const QString &memory, const QStringList &files, const QString &trialProgram = {})
{
    QProcess child;
    if (!KKnownRegistered ||
        !StartInRole(child, QStringLiteral("known-in-another-run"), QStringList{memory, trialProgram} + files) ||
        !child.waitForFinished(KBusyMachineWaitMs))
        return {};
    return QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Who else than its owner may read or write a file.
constexpr QFileDevice::Permissions KAnyoneButTheOwner = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                        QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                        QFileDevice::WriteOther | QFileDevice::ExeOther;

// Forgets the memory when the test ends: the next test of this process
// keeps its verdicts in this process only.
struct TMemoryKept {
    explicit TMemoryKept(const QString &file) { KeepTriedFilesIn(file); }
    ~TMemoryKept() { KeepTriedFilesIn(QString()); }
};

} // namespace

TEST(TriedFiles, VerdictsAreKeptAcrossRunsForTheStateTheyWereReachedIn)
{
    TTestDatabase db(QStringLiteral("Dom.d12"));
    db.Exec(QStringLiteral("create table T (Id integer)"));
    db.Dm().Disconnect();
    const QByteArray good = ReadFileBytes(db.Path());
    const QString sound = QDir(db.Folder()).filePath(QStringLiteral("Dom.d11"));
    const QString damaged = QDir(db.Folder()).filePath(QStringLiteral("Blok.d11"));
    const QString killed = QDir(db.Folder()).filePath(QStringLiteral("Byt.d11"));
    ASSERT_TRUE(WriteFileBytes(sound, good));
    ASSERT_TRUE(WriteFileBytes(damaged, QByteArray(good).replace(16, 2, QByteArray("\x00\x40", 2))));
    ASSERT_TRUE(WriteFileBytes(killed, good));
    const QTemporaryDir home;
    const QString memory = home.path() + QStringLiteral("/cache/habitra/tried-files");
    const TMemoryKept kept(memory);

    const QStringList files = {sound, damaged, killed};
    EXPECT_EQ(KnownInAnotherRun(memory, files), QStringList({"unknown", "unknown", "unknown"}));
    TryDatabaseFiles({sound, damaged}, {});
    TryDatabaseFile(killed, {}, {.WorkMilliseconds = 1, .WorkMillisecondsPerMegabyte = 0});
    // Another run knows the sound file and the damaged one; the file whose
    // trial was killed at its limits is tried again.
    EXPECT_EQ(KnownInAnotherRun(memory, files), QStringList({"tried", "damaged", "unknown"}));
    // The memory is the user's alone.
    struct stat info = {};
    ASSERT_EQ(::stat(QFile::encodeName(memory).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 077, 0u);
    ASSERT_EQ(::stat(QFile::encodeName(home.path() + QStringLiteral("/cache/habitra")).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 077, 0u);

    // Written since, the sound file is tried anew; so is every file of a
    // memory that others may write.
    ASSERT_TRUE(WriteFileBytes(sound, good));
    EXPECT_EQ(KnownInAnotherRun(memory, files), QStringList({"unknown", "damaged", "unknown"}));
    ASSERT_TRUE(QFile::setPermissions(memory, QFile::permissions(memory) | QFileDevice::WriteOther));
    EXPECT_EQ(KnownInAnotherRun(memory, files), QStringList({"unknown", "unknown", "unknown"}));
}

// A memory cut short or changed is read whole or not at all: a file's
// verdict is never read from half a line.
TEST(TriedFiles, AMemoryIsReadWholeOrNotAtAll)
{
    TRememberedFile file;
    file.Path = QStringLiteral("/data/Dom 1.d26");
    file.State.Device = 2049;
    file.State.Inode = 1234567;
    file.State.Size = 4145152;
    file.State.Modified = {1765000000, 123456789};
    file.State.Changed = {1765000001, 5};
    file.Verdict.Verdict = TFileVerdict::Good;
    file.Verdict.Identified = true;
    file.Verdict.DbVersion = QStringLiteral("21");
    file.Verdict.AssociationName = QStringLiteral("Spoločenstvo\nDom 100 %");
    TRememberedFile broken = file;
    broken.Verdict.Verdict = TFileVerdict::Damaged;
    broken.Verdict.Cause = QStringLiteral("Poškodený súbor databázy „/data/Blok.d26“: …");
    const QByteArray bytes = EncodeRememberedFiles({file, broken});
    std::vector<TRememberedFile> read;
    ASSERT_TRUE(DecodeRememberedFiles(bytes, &read));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].Path, file.Path);
    EXPECT_TRUE(read[0].State == file.State);
    EXPECT_EQ(read[0].Verdict.AssociationName, file.Verdict.AssociationName);
    EXPECT_TRUE(read[0].Verdict.Identified);
    EXPECT_EQ(read[1].Verdict.Verdict, TFileVerdict::Damaged);
    EXPECT_EQ(read[1].Verdict.FileCause, TDbFileCause::Damaged);
    EXPECT_EQ(read[0].Verdict.FileCause, TDbFileCause::None);
    EXPECT_EQ(read[1].Verdict.Cause, broken.Verdict.Cause);
    const qsizetype firstLineEnd = bytes.indexOf('\n', bytes.indexOf('\n') + 1) + 1;
    for (qsizetype cut = 0; cut < bytes.size(); ++cut) {
        const bool whole = DecodeRememberedFiles(bytes.left(cut), &read);
        // Cut at the end of a line: the verdicts before it, whole.
        EXPECT_EQ(whole, bytes[cut - 1 < 0 ? 0 : cut - 1] == '\n' && cut > 0) << cut;
        if (whole) {
            EXPECT_EQ(read.size(), cut == firstLineEnd ? 1u : 0u) << cut;
        }
    }
    EXPECT_FALSE(DecodeRememberedFiles(QByteArray(bytes).replace("\nG ", "\nX "), &read));
    EXPECT_FALSE(DecodeRememberedFiles(QByteArray(bytes).replace(" 2049 ", " 20x9 "), &read));
}

namespace {

} // namespace

// A trial program that cannot run, hangs before it reaches the file or
// answers in a form this program does not read tells nothing of the file:
// it is told as what it is, with its own words in the details, for this
// run only, and the right trial program back lists the file sound. A crash
// once the trial reached the file's copy is a damage kept across runs, but
// only with the trial program that found it.
TEST(TriedFiles, OnlyWhatTheFileShowedIsKeptAndOnlyWithItsTrialProgram)
{
    TTestDatabase db(QStringLiteral("Dom.d12"));
    const QByteArray good = GoodDatabaseBytes(db);
    const QString file = CopyOf(db, good, QStringLiteral("Dom.d11"));
    const QTemporaryDir home;
    const QString memory = home.path() + QStringLiteral("/tried-files");
    const TMemoryKept kept(memory);
    const QString notTried = QStringLiteral("Súbor databázy „%1“ sa nepodarilo vyskúšať: program %2, ktorým sa súbor "
                                            "pred otvorením skúša, %3");
    const QString reinstall = QStringLiteral(". Program preinštalujte.");
    const QString unread = QStringLiteral("odpovedal v tvare, ktorému tento program nerozumie (napríklad po "
                                          "neúplnej aktualizácii)") +
                           reinstall;
    const struct {
        const char *What;
        QByteArray Script;
        TFileVerdict Verdict;
        QString How;        // of a trial program that could not run or was not read
        const char *Detail; // its words in the details
        QFileDevice::Permissions Taken = {};
        QString Whole = {}; // the whole cause, where it names no program
    } cases[] = {
        {"a library missing",
         "echo \"error while loading shared libraries: libicui18n.so.72: cannot open shared object file\" >&2\n"
         "exit 127\n",
         TFileVerdict::Untried, QStringLiteral("skončil s chybou 127 skôr, než súbor otvoril") + reinstall,
         "error while loading shared libraries: libicui18n.so.72"},
        {"crashed before it reached the file", "kill -SEGV $$\n", TFileVerdict::Untried,
         QStringLiteral("spadol skôr, než súbor otvoril") + reinstall, ""},
        {"hangs before it starts", "exec sleep 600\n", TFileVerdict::Untried,
         QStringLiteral("sa nerozbehol (5 sekúnd nepracoval). Skúste to znova; ak sa to opakuje, program "
                        "preinštalujte."),
         ""},
        {"may not be run", "exit 0\n", TFileVerdict::Untried, QString(), "",
         QFileDevice::ExeOwner | QFileDevice::ExeUser},
        {"a report of another version", "\"$REAL\" \"$@\" | sed 's/^habitra-trial 3$/habitra-trial 4/'\n",
         TFileVerdict::Untried, unread, ""},
        {"another version's report without the stages", "cat >/dev/null\nprintf 'habitra-trial 4\\n0\\n'\n",
         TFileVerdict::Untried, unread, ""},
        // Its proof, the same program's run on a database it makes, works.
        {"its engine crashed on the file",
         "[ \"$1\" = --proof ] && exec \"$REAL\" \"$@\"\n\"$REAL\" \"$@\" | head -n 3\nkill -SEGV $$\n",
         TFileVerdict::Damaged, QString(), ""},
        {"its engine crashes on every file",
         "\"$REAL\" \"$@\" | head -n 3\nkill -SEGV $$\n",
         TFileVerdict::Untried,
         QString(),
         "Skúšobná databáza",
         {},
         QStringLiteral("Súbor databázy „%1“ sa nepodarilo vyskúšať: databázový stroj programu nepracuje, nezvládol "
                        "ani skúšobnú databázu, ktorú si sám vytvoril. Program preinštalujte.")},
    };
    const QTemporaryDir programs;
    int at = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        const QString program = FakeTrialProgram(programs.path(), QStringLiteral("trydb-%1").arg(++at), c.Script);
        ASSERT_TRUE(QFile::setPermissions(program, QFile::permissions(program) & ~c.Taken));
        {
            const TTrialProgramInPlace fake(program);
            const TDatabaseVerdict listed = ProbeDatabaseFile(file, {});
            EXPECT_EQ(listed.Verdict, c.Verdict) << listed.Text().toStdString();
            if (c.Verdict == TFileVerdict::Untried) {
                const QString cause = !c.Whole.isEmpty() ? c.Whole.arg(file)
                                      : c.How.isEmpty()
                                          ? QStringLiteral("Program %1, ktorým sa súbor databázy pred otvorením skúša, "
                                                           "nie je spustiteľný (chýba mu právo na spustenie). Program "
                                                           "preinštalujte.")
                                                .arg(program)
                                          : notTried.arg(file, program, c.How);
                EXPECT_EQ(listed.Cause.toStdString(), cause.toStdString());
                EXPECT_TRUE(listed.Detail.contains(QString::fromUtf8(c.Detail))) << listed.Detail.toStdString();
                EXPECT_FALSE(KnownDatabaseVerdict(file).has_value());
                EXPECT_EQ(KnownInAnotherRun(memory, {file}, program), QStringList{"unknown"});
            } else {
                EXPECT_TRUE(listed.Cause.contains(QStringLiteral("databázový stroj zlyhal alebo mu nestačila pamäť")))
                    << listed.Cause.toStdString();
                EXPECT_EQ(KnownInAnotherRun(memory, {file}, program), QStringList{"damaged"});
            }
        }
        // The trial program built: another run tries the file anew.
        EXPECT_EQ(KnownInAnotherRun(memory, {file}), QStringList{"unknown"});
        ForgetDatabaseFile(file);
        const TDatabaseVerdict listed = ProbeDatabaseFile(file, {});
        EXPECT_EQ(listed.Verdict, TFileVerdict::Good) << listed.Text().toStdString();
        EXPECT_EQ(listed.AssociationName, QStringLiteral("Spoločenstvo Dom"));
        EXPECT_EQ(KnownInAnotherRun(memory, {file}), QStringList{"tried"});
        ASSERT_TRUE(WriteFileBytes(file, good)); // untried again
    }
}

// A sound verdict holds only with the trial program that gave it, as a
// damage does: a damaged year that another trial program called sound (one
// that tried a sound file instead) is tried anew once the real one is
// back, in this run and in the next, and told damaged.
TEST(TriedFiles, ASoundVerdictHoldsOnlyWithTheTrialProgramThatGaveIt)
{
    TTestDatabase db(QStringLiteral("Dom.d12"));
    const QByteArray good = GoodDatabaseBytes(db);
    const QString sound = CopyOf(db, good, QStringLiteral("Zdravy.d11"));
    const QString damaged = CopyOf(db, good.left(good.size() - 5), QStringLiteral("Dom.d11"));
    const QTemporaryDir home;
    const QString memory = home.path() + QStringLiteral("/tried-files");
    const QTemporaryDir programs;
    const QString liar = FakeTrialProgram(programs.path(), QStringLiteral("trydb"),
                                          "exec \"$REAL\" '" + QFile::encodeName(sound) + "' \"$2\"\n");
    {
        const TMemoryKept kept(memory);
        {
            const TTrialProgramInPlace fake(liar);
            ASSERT_EQ(ProbeDatabaseFile(damaged, {}).Verdict, TFileVerdict::Good);
            EXPECT_TRUE(IsTriedDatabaseFile(damaged));
        }
        EXPECT_FALSE(IsTriedDatabaseFile(damaged));
        EXPECT_EQ(KnownInAnotherRun(memory, {damaged}, liar), QStringList{"tried"});
        EXPECT_EQ(KnownInAnotherRun(memory, {damaged}), QStringList{"unknown"});
        const TDatabaseVerdict listed = ProbeDatabaseFile(damaged, {});
        EXPECT_EQ(listed.Verdict, TFileVerdict::Damaged) << listed.Text().toStdString();
        EXPECT_EQ(KnownInAnotherRun(memory, {damaged}), QStringList{"damaged"});
    }
}

// The memory is written as a new file of the user's alone in place of its
// name: a link put there is replaced, the file it pointed to stays as it
// was, and nothing is written through a link planted beside it.
TEST(TriedFiles, TheMemoryReplacesALinkAtItsNameNeverWritesThroughIt)
{
    TTestDatabase db(QStringLiteral("Dom.d12"));
    const QString file = CopyOf(db, GoodDatabaseBytes(db), QStringLiteral("Dom.d11"));
    const QTemporaryDir home, elsewhere;
    const QString memory = home.path() + QStringLiteral("/tried-files");
    const TPlantedLink planted(memory);
    const QString pointed = elsewhere.filePath(QStringLiteral("notes.txt"));
    ASSERT_TRUE(WriteFileBytes(pointed, "another file"));
    ASSERT_TRUE(QFile::link(pointed, memory));
    const TMemoryKept kept(memory);
    ASSERT_EQ(TryDatabaseFile(file, {}).Found.Verdict, TFileVerdict::Good);

    EXPECT_EQ(ReadFileBytes(pointed).toStdString(), "another file");
    EXPECT_FALSE(QFileInfo(memory).isSymLink());
    EXPECT_EQ(QFileInfo(memory).permissions() & KAnyoneButTheOwner, QFileDevice::Permissions());
    planted.ExpectUntouched();
    EXPECT_EQ(KnownInAnotherRun(memory, {file}), QStringList{"tried"});
}

// A memory that others may write is not trusted, and is replaced at the
// start by one of the user's alone: the verdicts learnt since hold at the
// next start.
TEST(TriedFiles, AMemoryOthersMayWriteIsReplacedByAPrivateOne)
{
    TTestDatabase db(QStringLiteral("Dom.d12"));
    const QString file = CopyOf(db, GoodDatabaseBytes(db), QStringLiteral("Dom.d11"));
    const QTemporaryDir home;
    const QString memory = home.path() + QStringLiteral("/tried-files");
    ASSERT_EQ(TryDatabaseFile(file, {}).Found.Verdict, TFileVerdict::Good);
    using P = QFileDevice;
    for (const P::Permissions open :
         {P::WriteOther | P::ReadOther | P::WriteGroup | P::ReadGroup, P::Permissions(P::WriteGroup)}) {
        SCOPED_TRACE(static_cast<int>(open));
        ASSERT_TRUE(WriteFileBytes(memory, EncodeRememberedFiles({})));
        ASSERT_TRUE(QFile::setPermissions(memory, P::ReadOwner | P::WriteOwner | open));
        {
            const TMemoryKept kept(memory);
            EXPECT_EQ(QFileInfo(memory).permissions() & KAnyoneButTheOwner, P::Permissions());
        }
        EXPECT_EQ(KnownInAnotherRun(memory, {file}), QStringList{"tried"});
    }
}
