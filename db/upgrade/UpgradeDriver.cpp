/*
 * Takes a database from its stored DbVersion to the required one. UpgradeDatabaseFile copies,
 * connects, runs the steps and replaces the file, in that order, and RunStep turns a missing step
 * or an exception into an error text. The stored DbVersion, not a counter, decides which step
 * comes next. The outcome starts as Upgraded, and each failure overwrites it.
 */
#include "db/upgrade/UpgradeDriver.h"

#include "db/DBGlobal.h"
#include "db/DbError.h"
#include "db/WorkingCopy.h"
#include "db/schema/NewDatabase.h"
#include "db/upgrade/UpgradeSteps.h"
#include "db/upgrade/UpgradeYear.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <exception>

// Only the last extension is replaced: "house.2023.fdb" becomes "house.2023.upg" in the same
// folder.
QString WorkingCopyPath(const QString &databaseFile)
{
    const QFileInfo info(databaseFile);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".upg"));
}

namespace {
bool RunStep(TdmDBGlobal &dm, int toVersion, QString &error)
{
    const TUpgradeStep step = FindUpgradeStep(toVersion);
    if (!step) {
        error = QStringLiteral("UpgradeTo%1 not found.   ").arg(toVersion);
        return false;
    }
    try {
        return step(dm, error);
    } catch (const TDbError &e) {
        error = e.Text();
    } catch (const std::exception &e) {
        error = QString::fromUtf8(e.what());
    }
    return false;
}
} // namespace

TUpgradeOutcome UpgradeDatabaseFile(TdmDBGlobal &dm, int requiredVersion, const std::function<void()> &progress)
{
    TUpgradeOutcome outcome;
    const QString file = dm.DatabaseName();
    SetUpgradeYear(YearOfDatabaseFile(file));
    TWorkingCopy work(dm, WorkingCopyPath(file));

    // Copy returns an errno value; a full disk and an exhausted quota both count as NoSpace.
    if (const int error = work.Copy(); error != 0) {
        const bool full = error == ENOSPC || error == EDQUOT;
        outcome.Outcome = full ? TUpgradeOutcome::Result::NoSpace : TUpgradeOutcome::Result::CopyFailed;
        return outcome;
    }

    if (!work.Connect()) {
        outcome.Outcome = TUpgradeOutcome::Result::ConnectFailed;
        outcome.ErrorText = dm.LastConnectError();
        outcome.FileCause = dm.LastConnectCause();
        return outcome;
    }

    // Declared outside the try so that the handler can name the step; if the very first read
    // fails, version 1 is reported.
    int version = 0;
    try {
        version = dm.GetSysInteger(QStringLiteral("DbVersion"), 0);
        while (version < requiredVersion) {
            QString error;
            if (!RunStep(dm, version + 1, error)) {
                outcome.Outcome = TUpgradeOutcome::Result::StepFailed;
                outcome.FailedVersion = version + 1;
                outcome.ErrorText = error;
                break;
            }
            // A step that succeeds without raising DbVersion would otherwise be run again without
            // end.
            const int next = dm.GetSysInteger(QStringLiteral("DbVersion"), 0);
            if (next <= version) {
                outcome.Outcome = TUpgradeOutcome::Result::StepFailed;
                outcome.FailedVersion = version + 1;
                outcome.ErrorText = QStringLiteral("UpgradeTo%1 did not store the new version.   ").arg(version + 1);
                break;
            }
            version = next;
            if (progress)
                progress();
        }
    } catch (const TDbError &e) {
        outcome.Outcome = TUpgradeOutcome::Result::StepFailed;
        outcome.FailedVersion = version + 1;
        outcome.ErrorText = e.Text();
    }

    if (outcome.Outcome == TUpgradeOutcome::Result::StepFailed)
        outcome.FileCause = DbFileCauseOf(outcome.ErrorText);
    // The file is replaced only if nothing failed before. This also happens when the version was
    // already high enough and no step ran.
    if (outcome.Ok() && !work.MoveInto(file))
        outcome.Outcome = TUpgradeOutcome::Result::ReplaceFailed;
    return outcome;
}
