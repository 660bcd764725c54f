#include "db/upgrade/UpgradeDriver.h"

#include "db/DBGlobal.h"
#include "db/DbError.h"
#include "db/schema/NewDatabase.h"
#include "db/upgrade/UpgradeSteps.h"
#include "db/upgrade/UpgradeYear.h"
#include "platform/files/DurableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <exception>

QString WorkingCopyPath(const QString &databaseFile)
{
    const QFileInfo info(databaseFile);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".upg"));
}

namespace {
// Copies source over target through a temporary file beside the target,
// flushed to the disk and renamed over it only when the copy is whole.
bool ReplaceFile(const QString &source, const QString &target)
{
    const QString temp = TemporaryNameOf(target);
    QFile::remove(temp);
    if (!QFile::copy(source, temp))
        return false;
    if (QFile(temp).size() != QFile(source).size() || !MoveIntoPlace(temp, target)) {
        QFile::remove(temp);
        return false;
    }
    return true;
}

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
    const QString work = WorkingCopyPath(file);
    SetUpgradeYear(YearOfDatabaseFile(file));
    dm.Disconnect();

    QFile::remove(work);
    if (!QFile::copy(file, work)) {
        QFile::remove(work);
        const QStorageInfo storage(QFileInfo(work).absolutePath());
        outcome.Outcome = storage.bytesAvailable() < QFileInfo(file).size() ? TUpgradeOutcome::Result::NoSpace
                                                                            : TUpgradeOutcome::Result::CopyFailed;
        return outcome;
    }

    dm.SetDatabaseName(work);
    if (!dm.Connect()) {
        outcome.Outcome = TUpgradeOutcome::Result::ConnectFailed;
        outcome.ErrorText = dm.LastConnectError();
        dm.SetDatabaseName(file);
        QFile::remove(work);
        return outcome;
    }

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
    dm.Disconnect();
    dm.SetDatabaseName(file);

    if (outcome.Ok() && !ReplaceFile(work, file))
        outcome.Outcome = TUpgradeOutcome::Result::ReplaceFailed;
    QFile::remove(work);
    return outcome;
}
