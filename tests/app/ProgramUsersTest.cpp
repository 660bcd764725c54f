// Two users of one computer each keep their house: while the first has a
// year open in the program, the second makes a year and opens it in the
// program. The second never opens the first's year at the same time: the
// file is in use, and nothing of it is written.
#include "AppInstallation.h"
#include "OtherUser.h"
#include "StartedProgram.h"
#include "VirtualDisplay.h"
#include "YearOpener.h"

#include "core/rules/DbErrorTexts.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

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

} // namespace

TEST(ProgramUsers, ASecondUserMakesAndOpensAYearWhileTheFirstHasOneOpen)
{
    if (!CanActAsOtherUser())
        GTEST_SKIP() << "only the root user can act as another";
    TVirtualDisplay display;
    ASSERT_FALSE(display.Name().isEmpty()) << "Xvfb did not start";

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
    EXPECT_EQ(DbFileCauseOf(opening.Refusal), TDbFileCause::InUse) << opening.Refusal.toStdString();
    EXPECT_EQ(FileHash(firstYear), before);
    EXPECT_TRUE(firstProgram.IsRunning());
    EXPECT_TRUE(secondProgram.IsRunning());
}
