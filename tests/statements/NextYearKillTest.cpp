// A transition killed while it copies the closed file, while its changes
// are being written and after they were committed: no next year's file, at
// most the working file, which the next start deletes; the closed file as
// it was.

#include "NextYearFixture.h"

#include "core/rules/backup/UnfinishedFiles.h"
#include "core/state/ClosingAccounts.h"
#include "tests/support/ChildRole.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <csignal>

namespace {

// The child: opens the closed file (its path, year) and runs the
// transition, killing itself where told.
int TransitionKilled(const QStringList &arguments)
{
    int argc = 1;
    char name[] = "next-year-child";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    TdmDBGlobal dm;
    dmDBGlobal = &dm;
    dm.SetDatabaseName(arguments.value(0));
    if (!dm.Connect())
        return 2;
    const int year = arguments.value(1).toInt();
    ResetOpenedDatabaseValues(year);
    LoadDbSettings(dm, DbSettings, IsEuroYear());
    SetClosingAccounts(true);
    const QString where = arguments.value(2);
    TNextYearOptions options;
    if (where == QLatin1String("copy")) {
        options.CopyProgress = [](qint64, qint64) { std::raise(SIGKILL); }; // after the first chunk
    } else {
        const TNextYearStep at = where == QLatin1String("changes") ? TNextYearStep::Settings : TNextYearStep::Checks;
        options.Step = [at](TNextYearStep step) {
            if (step == at)
                std::raise(SIGKILL);
        };
    }
    RunNextYear(DbSettings.Bookkeeping(), options);
    return 0;
}

const bool KNextYearChildRegistered = RegisterChildRole(QStringLiteral("next-year-killed"), TransitionKilled);

} // namespace

TEST_F(TNextYearTest, AKilledTransitionLeavesNoNextFileAndTheClosedFileAsItWas)
{
    const QStringList before = AllRows();
    const QString closedName = QFileInfo(Db->Path()).fileName();
    Db->Dm().Disconnect(); // the child opens the file
    for (const char *where : {"copy", "changes", "committed"}) {
        SCOPED_TRACE(where);
        QProcess child;
        ASSERT_TRUE(StartInRole(child, QStringLiteral("next-year-killed"),
                                {Db->Path(), QString::number(Y), QString::fromLatin1(where)}));
        ASSERT_TRUE(child.waitForFinished(60000));
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAllStandardError().toStdString();
        EXPECT_FALSE(QFileInfo::exists(NextPathAlways()));
        DeleteUnfinishedFiles(Db->Folder()); // what the next start does
        EXPECT_EQ(QDir(Db->Folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{closedName});
    }
    Reconnect(Db->Path());
    EXPECT_EQ(AllRows(), before);
}
