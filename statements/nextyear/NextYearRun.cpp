#include "statements/nextyear/NextYearRun.h"

#include "core/state/OpenedYear.h"
#include "db/DBGlobal.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "db/WorkingCopy.h"
#include "platform/files/DurableFile.h"
#include "statements/nextyear/NextYearBalances.h"
#include "statements/nextyear/NextYearReceivables.h"
#include "statements/nextyear/NextYearResults.h"
#include "statements/nextyear/NextYearRounding.h"
#include "statements/nextyear/NextYearSettings.h"
#include "statements/nextyear/NextYearTarget.h"

#include <exception>

namespace {

const QString KNextYearFailed = QStringLiteral("Databázu ďalšieho roku sa nepodarilo vytvoriť:\r\n\n");
const QString KNextYearUnchanged = QStringLiteral("\r\n\nOtvorená databáza zostala nezmenená.   ");

void StepTo(const TNextYearOptions &options, TNextYearStep step)
{
    if (options.Step)
        options.Step(step);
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
        if (const QString wrong = CheckNextYearBalances(balances); !wrong.isEmpty())
            return QStringLiteral("Začiatočné zostatky nesúhlasia (%1).").arg(wrong);
        return CheckStatementReceivables(balances.Mode, receivables, dates);
    } catch (const TDbError &error) {
        if (tx.InTransaction())
            tx.Rollback();
        return error.Text();
    }
}

// The next year's file made on a working copy of the closed one: the text of
// a refusal or a failure, empty when the file is in place. However this
// ends, even by an exception, the working file is gone and the closed file
// connected again when it was.
QString MakeNextYearFile(const TNextYearOptions &options, const QString &target, const TNextYearBalances &balances,
                         const TStatementReceivables &receivables, const TNextYearDates &dates)
{
    TWorkingCopy work(*dmDBGlobal, TemporaryNameOf(target));
    StepTo(options, TNextYearStep::Copy);
    if (const int copyError = work.Copy(options.CopyProgress, options.CopyFault); copyError != 0)
        return NextYearCopyRefusal(work.File(), copyError);
    QString error =
        work.Connect() ? ChangeWorkingFile(options, balances, receivables, dates) : dmDBGlobal->LastConnectError();
    if (error.isEmpty() && !work.MoveInto(target))
        error = QStringLiteral("Súbor %1 sa nepodarilo zapísať.").arg(target);
    return error.isEmpty() ? QString() : KNextYearFailed + error + KNextYearUnchanged;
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

    TNextYearBalances balances;
    TStatementReceivables receivables;
    const TNextYearDates dates = options.Dates.Issue.isValid() && options.Dates.Maturity.isValid()
                                     ? options.Dates
                                     : DefaultNextYearDates(QDate::currentDate(), YearOf(YearStart));
    try {
        receivables = options.Receivables ? *options.Receivables : ReadStatementReceivables(mode, YearOf(YearStart));
        QString missingAccount;
        balances = ReadNextYearBalances(mode, YearOf(YearStart), missingAccount);
        if (!missingAccount.isEmpty()) {
            result.ErrorText =
                QStringLiteral("V účtovom rozvrhu chýba pasívny účet %1 výsledku hospodárenia.").arg(missingAccount) +
                KNextYearUnchanged;
            return result;
        }
        result.RoundingLines = NextYearRoundingLines(balances);
        result.UnpaidPrescriptions = ReadUnpaidPrescriptions(mode, YearOf(YearStart));
    } catch (const TDbError &error) {
        result.ErrorText = KNextYearFailed + error.Text() + KNextYearUnchanged;
        return result;
    }

    try {
        result.ErrorText = MakeNextYearFile(options, target.Path, balances, receivables, dates);
    } catch (const TDbError &error) {
        result.ErrorText = KNextYearFailed + error.Text() + KNextYearUnchanged;
    } catch (const std::exception &error) {
        result.ErrorText = KNextYearFailed + QString::fromUtf8(error.what()) + KNextYearUnchanged;
    }
    if (!result.ErrorText.isEmpty())
        return result;
    result.Done = true;
    result.StatementReceivables = static_cast<int>(receivables.Items.size());
    return result;
}
