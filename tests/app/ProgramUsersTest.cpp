// Two users of one computer each keep their house: while the first has a
// year open in the program, the second makes a year and opens it in the
// program. The second never opens the first's year at the same time: the
// file is in use, and nothing of it is written; also where the one user has
// taken the other's lock folder.
#include "AppInstallation.h"
#include "OtherUser.h"
#include "ScopedVariable.h"
#include "StartedProgram.h"
#include "VirtualDisplay.h"
#include "YearOpener.h"

#include "core/rules/DbErrorTexts.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds KProgramUsersStart = 120s;

QByteArray FileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// An installation of the other user's own, with the program, and a year
// made by that user with habitra-newdb; false with the reason on failure.
testing::AssertionResult InstallForOtherUser(const TInstallation &installation, const QString &year)
{
    if (!QDir().mkpath(installation.DataDir()) || !QDir().mkpath(installation.ArchiveDir()))
        return testing::AssertionFailure() << "folders";
    std::ofstream(installation.IniPath().toStdString()) << "[Settings]\nRecentFile=Dom.d26\n";
    if (!TStartedProgram::Install(installation.AppDir()))
        return testing::AssertionFailure() << "program";
    for (const QString &path :
         {installation.AppDir(), installation.DataDir(), installation.ArchiveDir(), installation.IniPath()})
        if (::chown(QFile::encodeName(path).constData(), KOtherUser, KOtherUser) != 0)
            return testing::AssertionFailure() << "chown " << path.toStdString();
    QProcess newdb;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    newdb.setProcessEnvironment(environment);
    StartAsOtherUser(newdb);
    newdb.start(QStringLiteral(HABITRA_NEWDB_FILE), {year});
    if (!newdb.waitForFinished(120000) || newdb.exitStatus() != QProcess::NormalExit || newdb.exitCode() != 0)
        return testing::AssertionFailure() << "habitra-newdb: " << newdb.readAllStandardError().toStdString();
    return testing::AssertionSuccess();
}

// The first user has a year open in the program; the second makes a year
// and opens it in the program, and is refused the first's year meanwhile,
// though it may read and write its file.
void ExpectEachUserKeepsTheirYear(const TVirtualDisplay &display)
{
    TAppInstallation first(QStringLiteral("Dom.d26"), [](TdmDBGlobal &) {});
    const QString firstYear = first.Installation.DataDir() + QStringLiteral("Dom.d26");
    ASSERT_TRUE(TStartedProgram::Install(first.Installation.AppDir()));
    TStartedProgram firstProgram(first.Installation.AppDir(), display.Name());
    ASSERT_FALSE(firstProgram.WaitForWindow(QStringLiteral("^Habitra .*2026"), KProgramUsersStart).isEmpty());
    ASSERT_TRUE(firstProgram.WaitUntilOpen(firstYear, KProgramUsersStart));

    QTemporaryDir secondFolder;
    const TInstallation second(secondFolder.path());
    const QString secondYear = second.DataDir() + QStringLiteral("Dom.d26");
    ASSERT_TRUE(InstallForOtherUser(second, secondYear));
    TStartedProgram secondProgram(second.AppDir(), display.Name(), true);
    EXPECT_FALSE(secondProgram.WaitForWindow(QStringLiteral("^Habitra .*2026"), KProgramUsersStart).isEmpty());
    ASSERT_TRUE(secondProgram.WaitUntilOpen(secondYear, KProgramUsersStart));

    // The first user's year, which the second user may read and write, is
    // refused to the second while the first has it open.
    for (const QString &folder : {first.Installation.AppDir(), first.Installation.DataDir()})
        ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                      QFileDevice::WriteOther | QFileDevice::ExeOther));
    ASSERT_TRUE(QFile::setPermissions(firstYear, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ReadOther | QFileDevice::WriteOther));
    ASSERT_TRUE(firstProgram.WaitUntilOpen(firstYear, KProgramUsersStart));
    const QByteArray before = FileHash(firstYear);
    const TYearOpening opening = OpenYearInAnotherProgram(firstYear, true);
    EXPECT_TRUE(opening.Finished);
    EXPECT_EQ(opening.ExitCode, 1);
    EXPECT_TRUE(opening.Refusal.startsWith(DbFileCauseText(TDbFileCause::InUse))) << opening.Refusal.toStdString();
    EXPECT_EQ(FileHash(firstYear), before);
    EXPECT_TRUE(firstProgram.IsRunning());
    EXPECT_TRUE(secondProgram.IsRunning());
}

// The name of a user's usual lock folder in the temporary folder.
QString UsualLockFolderName(uid_t user)
{
    return QStringLiteral("habitra-firebird-%1").arg(user);
}

} // namespace

TEST(ProgramUsers, ASecondUserMakesAndOpensAYearWhileTheFirstHasOneOpen)
{
    if (!CanActAsOtherUser())
        GTEST_SKIP() << "only the root user can act as another";
    TVirtualDisplay display;
    ASSERT_FALSE(display.Name().isEmpty()) << "Xvfb did not start";
    ExpectEachUserKeepsTheirYear(display);
}

// Each user may take the name of the other's lock folder in the temporary
// folder, which both may write. Each user's programs then keep their locks
// in one private folder of the user's, and the engine's lock on the file
// still refuses the one user's year to the other while it is open.
TEST(ProgramUsers, EachUserKeepsTheirYearWhenTheOtherHasTakenTheirLockFolder)
{
    if (!CanActAsOtherUser())
        GTEST_SKIP() << "only the root user can act as another";
    TVirtualDisplay display;
    ASSERT_FALSE(display.Name().isEmpty()) << "Xvfb did not start";
    // A temporary folder of the test's, open to all as the system's is, for
    // the test itself and every program it starts.
    QTemporaryDir temporary;
    ASSERT_EQ(::chmod(QFile::encodeName(temporary.path()).constData(), 01777), 0);
    const TScopedVariable temporaryFolder("TMPDIR", temporary.path());
    const TScopedVariable inherited("FIREBIRD_LOCK", QString());
    const QDir folder(temporary.path());
    const QByteArray firstTaken = QFile::encodeName(folder.filePath(UsualLockFolderName(::geteuid())));
    ASSERT_EQ(AsOtherUser([&] { return ::mkdir(firstTaken.constData(), 0700) == 0 ? 0 : errno; }), 0);
    const QString secondTaken = folder.filePath(UsualLockFolderName(KOtherUser));
    ASSERT_TRUE(QFile::link(temporary.path(), secondTaken));

    ASSERT_NO_FATAL_FAILURE(ExpectEachUserKeepsTheirYear(display));

    for (const uid_t user : {::geteuid(), KOtherUser}) {
        SCOPED_TRACE(user);
        const QStringList made = folder.entryList({UsualLockFolderName(user) + QStringLiteral("-*")},
                                                  QDir::AllEntries | QDir::System | QDir::Hidden);
        ASSERT_EQ(made.size(), 1);
        struct stat info = {};
        ASSERT_EQ(::lstat(QFile::encodeName(folder.filePath(made.front())).constData(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_uid, user);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        EXPECT_TRUE(QFile::exists(folder.filePath(made.front()) + QStringLiteral("/fb_init")));
    }
    EXPECT_TRUE(QDir(QFile::decodeName(firstTaken)).isEmpty());
    EXPECT_TRUE(QFileInfo(secondTaken).isSymLink());
}
