#include "statements/nextyear/NextYearRun.h"

#include "core/rules/backup/DatabaseReleased.h"
#include "core/state/OpenedYear.h"
#include "db/DBGlobal.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "platform/files/DurableFile.h"
#include "statements/nextyear/NextYearBalances.h"
#include "statements/nextyear/NextYearReceivables.h"
#include "statements/nextyear/NextYearResults.h"
#include "statements/nextyear/NextYearSettings.h"
#include "statements/nextyear/NextYearTarget.h"

#include <QFile>

namespace {

const QString KNextYearFailed = QStringLiteral("Databázu ďalšieho roku sa nepodarilo vytvoriť:\r\n\n");
const QString KNextYearUnchanged = QStringLiteral("\r\n\nOtvorená databáza zostala nezmenená.   ");

void StepTo(const TNextYearOptions &options, TNextYearStep step)
{
    if (options.Step)
        options.Step(step);
}

bool CopyWhole(const TNextYearOptions &options, const QString &source, const QString &target)
{
    const bool copied = options.CopyFile ? options.CopyFile(source, target) : QFile::copy(source, target);
    return copied && QFile(target).size() == QFile(source).size();
}

// On the working file, connected as the open database: the balances and the
// settings in one unit of work, then read back. The error's text, or empty.
QString ChangeWorkingFile(const TNextYearOptions &options, const TNextYearBalances &balances,
                          const TStatementReceivables &receivables, const TNextYearDates &dates)
{
    TTransaction tx;
    try {
        tx.StartTransaction();
        StepTo(options, TNextYearStep::Balances);
        WriteNextYearBalances(tx, balances);
        StepTo(options, TNextYearStep::Receivables);
        WriteStatementReceivables(tx, balances.Mode, receivables, dates);
        DeleteClosedYearResults(tx);
        StepTo(options, TNextYearStep::Settings);
        WriteNextYearSettings(tx);
        tx.Commit();
        StepTo(options, TNextYearStep::Checks);
        QString wrong = CheckNextYearBalances(balances);
        if (wrong.isEmpty())
            wrong = CheckStatementReceivables(balances.Mode, receivables, dates);
        return wrong.isEmpty() ? QString() : QStringLiteral("Začiatočné zostatky nesúhlasia (%1).").arg(wrong);
    } catch (const TDbError &error) {
        if (tx.InTransaction())
            tx.Rollback();
        return error.Text();
    }
}

} // namespace

TNextYearTarget OpenedNextYearTarget()
{
    return NextYearTarget(dmDBGlobal->DatabaseName(), YearOf(YearStart));
}

TNextYearResult RunNextYear(TBookkeeping mode, const TNextYearOptions &options)
{
    TNextYearResult result;
    const TNextYearTarget target = OpenedNextYearTarget();
    if (target.Refused()) {
        result.ErrorText = target.Refusal;
        return result;
    }
    result.Path = target.Path;
    const QString closed = dmDBGlobal->DatabaseName();

    TNextYearBalances balances;
    TStatementReceivables receivables;
    const TNextYearDates dates = options.Dates.Issue.isValid() && options.Dates.Maturity.isValid()
                                     ? options.Dates
                                     : DefaultNextYearDates(QDate::currentDate(), YearOf(YearStart));
    try {
        receivables = ReadStatementReceivables(mode, YearOf(YearStart));
        QString missingAccount;
        balances = ReadNextYearBalances(mode, YearOf(YearStart), missingAccount);
        if (!missingAccount.isEmpty()) {
            result.ErrorText =
                QStringLiteral("V účtovom rozvrhu chýba pasívny účet %1 výsledku hospodárenia.").arg(missingAccount) +
                KNextYearUnchanged;
            return result;
        }
    } catch (const TDbError &error) {
        result.ErrorText = KNextYearFailed + error.Text() + KNextYearUnchanged;
        return result;
    }

    const QString work = TemporaryNameOf(target.Path);
    TDatabaseReleased released;
    StepTo(options, TNextYearStep::Copy);
    QFile::remove(work);
    if (!CopyWhole(options, closed, work)) {
        QFile::remove(work);
        result.ErrorText = NextYearCopyRefusal(closed);
        return result;
    }
    dmDBGlobal->SetDatabaseName(work);
    QString error;
    if (!dmDBGlobal->Connect())
        error = dmDBGlobal->LastConnectError();
    else
        error = ChangeWorkingFile(options, balances, receivables, dates);
    dmDBGlobal->Disconnect();
    dmDBGlobal->SetDatabaseName(closed);
    if (error.isEmpty() && !MoveIntoPlace(work, target.Path))
        error = QStringLiteral("Súbor %1 sa nepodarilo zapísať.").arg(target.Path);
    QFile::remove(work);
    if (!error.isEmpty()) {
        result.ErrorText = KNextYearFailed + error + KNextYearUnchanged;
        return result;
    }
    result.Done = true;
    result.StatementReceivables = static_cast<int>(receivables.Items.size());
    return result;
}
