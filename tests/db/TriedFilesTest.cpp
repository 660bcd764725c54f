// The verdicts on database files are kept across runs in a file of the
// user's own: the next run attaches a file tried well and refuses one found
// damaged without trying either again, as long as each is in the state its
// verdict was reached in; a file changed since, a verdict of a trial killed
// at its limits and a memory that is not the user's own are tried anew.

#include "db/trial/TriedFiles.h"
#include "ChildRole.h"
#include "DamagedDatabases.h"
#include "TestDatabase.h"
#include "db/trial/DatabaseTrial.h"
#include "db/trial/TriedFilesMemory.h"
#include "tests/support/BusyMachineWait.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Another run of the program: what it knows of each file from the memory
// alone, a line a file ("tried", "damaged" or "unknown").
int KnownInAnotherRun(const QStringList &arguments)
{
    const TRoleApplication application;
    KeepTriedFilesIn(arguments.front());
    for (const QString &file : arguments.mid(1)) {
        const std::optional<TDatabaseVerdict> known = KnownDatabaseVerdict(file);
        const char *word = IsTriedDatabaseFile(file)                          ? "tried"
                           : known && known->Verdict == TFileVerdict::Damaged ? "damaged"
                                                                              : "unknown";
        std::printf("%s\n", word);
    }
    return 0;
}
const bool KKnownRegistered = RegisterChildRole(QStringLiteral("known-in-another-run"), KnownInAnotherRun);

QStringList KnownInAnotherRun(const QString &memory, const QStringList &files)
{
    QProcess child;
    if (!KKnownRegistered || !StartInRole(child, QStringLiteral("known-in-another-run"), QStringList{memory} + files) ||
        !child.waitForFinished(KBusyMachineWaitMs))
        return {};
    return QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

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
