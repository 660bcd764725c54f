/*
 * Runs both halves of a trial connection: the parent starts this program again in a registered
 * role, and the child connects to the given file and reports by exit code and standard output.
 */
#include "YearOpener.h"

#include "ChildRole.h"
#include "OtherUser.h"

#include "db/Database.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <cstdio>

namespace {

int OpenYearFile(const QStringList &arguments)
{
    const TRoleApplication application;
    TDatabase database(QStringLiteral("open-year"));
    database.SetDatabaseName(arguments.value(0));
    if (!database.Connect()) {
        std::fputs(database.LastError().toUtf8().constData(), stdout);
        return 1;
    }
    database.Disconnect();
    return 0;
}
const bool KYearOpenerRegistered = RegisterChildRole(QStringLiteral("open-year"), OpenYearFile);

} // namespace

TYearOpening OpenYearInAnotherProgram(const QString &file, bool asOtherUser)
{
    QProcess child;
    if (asOtherUser) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        child.setProcessEnvironment(environment);
        StartAsOtherUser(child);
    }
    TYearOpening opening;
    // This return leaves the defaults, Finished false and ExitCode -1, so a child that did not
    // start or ran past 60000 ms is not taken for a refusal, which is ExitCode 1.
    if (!KYearOpenerRegistered || !StartInRole(child, QStringLiteral("open-year"), {file}) ||
        !child.waitForFinished(60000))
        return opening;
    opening.Finished = child.exitStatus() == QProcess::NormalExit;
    opening.ExitCode = child.exitCode();
    opening.Refusal = QString::fromUtf8(child.readAllStandardOutput());
    return opening;
}
