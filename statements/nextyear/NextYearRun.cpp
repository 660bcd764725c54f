/*
 * Makes the next year's database in two phases. RunNextYear first checks the target and the dates
 * and reads from the closed database all that is to be carried, so most refusals come before a
 * file is made. MakeNextYearFile then copies the file and ChangeWorkingFile writes to the copy,
 * which is by then the connected database; what was read earlier is therefore handed down in
 * memory. A failure travels as a TNextYearFailure, where an empty Text means success.
 */
#include "statements/nextyear/NextYearRun.h"

#include "core/base/Calendar.h"
#include "core/rules/DbErrorTexts.h"
#include "core/rules/FixedPurposes.h"
#include "core/rules/FixedVoucherTypes.h"
#include "core/state/OpenedYear.h"
#include "db/DBGlobal.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "db/WorkingCopy.h"
#include "platform/files/WholeFile.h"
#include "statements/nextyear/NextYearBalances.h"
#include "statements/nextyear/NextYearMoneyLedger.h"
#include "statements/nextyear/NextYearReceivables.h"
#include "statements/nextyear/NextYearResults.h"
#include "statements/nextyear/NextYearRounding.h"
#include "statements/nextyear/NextYearSettings.h"
#include "statements/nextyear/NextYearTarget.h"

#include <cerrno>
#include <exception>

namespace {

const QString KNextYearFailed = QStringLiteral("Databázu ďalšieho roku sa nepodarilo vytvoriť:\r\n\n");
const QString KNextYearUnchanged = QStringLiteral("\r\n\nOtvorená databáza zostala nezmenená.   ");

// The callback is optional; calling an empty std::function would throw.
void StepTo(const TNextYearOptions &options, TNextYearStep step)
{
    if (options.Step)
        options.Step(step);
}

// Why the next year's file was not made: a Slovak text and, for a failure
// of the database engine, its own text as the detail.
struct TNextYearFailure {
    QString Text;
    QString Detail;
};

TNextYearFailure FailureOf(const TDbError &error)
{
    return {DbErrorText(error), DbErrorDetail(error)};
}

// The failure as the message tells it: what was not made and what stayed.
TNextYearFailure Told(TNextYearFailure failure)
{
    failure.Text = KNextYearFailed + failure.Text + KNextYearUnchanged;
    return failure;
}

// Runs after a success too: an empty failure leaves ErrorText empty, which RunNextYear then takes
// as the sign that the file was made.
void Report(TNextYearResult &result, const TNextYearFailure &failure)
{
    result.ErrorText = failure.Text;
    result.ErrorDetail = failure.Detail;
}

// On the working file, connected as the open database: the balances and the
// settings in one unit of work, then read back. Empty when they are right.
TNextYearFailure ChangeWorkingFile(const TNextYearOptions &options, const TNextYearBalances &balances,
                                   const TStatementReceivables &receivables, const TNextYearDates &dates,
                                   const TUnpaidPrescriptions &unpaid)
{
    TTransaction tx;
    try {
        tx.StartTransaction();
        StepTo(options, TNextYearStep::Balances);
        WriteNextYearBalances(tx, balances);
        StepTo(options, TNextYearStep::Receivables);
        WriteStatementReceivables(tx, balances.Mode, receivables, dates);
        // The receivables written above come from memory, so the closed year's statements can be
        // deleted in the same unit of work.
        DeleteClosedYearResults(tx);
        StepTo(options, TNextYearStep::Settings);
        WriteNextYearSettings(tx);
        if (balances.Mode == TBookkeeping::DoubleEntry)
            WritePrescriptionsToCancel(tx, unpaid);
        // The commit comes before the checks, so a wrong balance found below is not rolled back.
        // Its text makes MakeNextYearFile return an error for the whole file instead.
        tx.Commit();
        StepTo(options, TNextYearStep::Checks);
        if (const QString wrong = CheckNextYearBalances(balances); !wrong.isEmpty())
            return {QStringLiteral("Začiatočné zostatky nesúhlasia (%1).").arg(wrong), QString()};
        return {CheckStatementReceivables(balances.Mode, receivables, dates), QString()};
    } catch (const TDbError &error) {
        // The error may also come when no transaction is open, as from the checks after the
        // commit; then there is nothing to roll back.
        if (tx.InTransaction())
            tx.Rollback();
        return FailureOf(error);
    }
}

// The next year's file made on a working copy of the closed one, written
// whole as the temporary file of the target (WriteFileWhole): the reason of
// a refusal or a failure, empty when the file is in place. However this
// ends, even by an exception, the working file is gone and the closed file
// connected again when it was.
TNextYearFailure MakeNextYearFile(const TNextYearOptions &options, const QString &target,
                                  const TNextYearBalances &balances, const TStatementReceivables &receivables,
                                  const TNextYearDates &dates, const TUnpaidPrescriptions &unpaid)
{
    // WriteFileWhole gets just an error number from the callback, so the reasons in words are
    // brought out through these two variables.
    QString copyRefusal;
    TNextYearFailure failure;
    const QString written = WriteFileWhole(target, [&](const QString &temporary) {
        // Declared inside the callback, so that it is destroyed on each way out of it and before
        // WriteFileWhole goes on with the temporary file.
        TWorkingCopy work(*dmDBGlobal, temporary);
        StepTo(options, TNextYearStep::Copy);
        if (const int copyError = CopyFileFlushed(work.File(), temporary, options.CopyProgress, options.CopyFault);
            copyError != 0) {
            copyRefusal = NextYearCopyRefusal(work.File(), copyError);
            return copyError;
        }
        if (work.Connect())
            failure = ChangeWorkingFile(options, balances, receivables, dates, unpaid);
        else
            failure = {QStringLiteral("Kópiu súboru databázy sa nepodarilo otvoriť."), dmDBGlobal->LastConnectError()};
        work.Keep();
        // EIO stands for whatever went wrong in the change. The text made from it is not shown,
        // since failure.Text is already set and is kept below.
        return failure.Text.isEmpty() ? 0 : EIO;
    });
    // Returned without Told: the text of NextYearCopyRefusal already ends by saying that the
    // transition was not done.
    if (!copyRefusal.isEmpty())
        return {copyRefusal, QString()};
    // Reached with an empty failure when the change succeeded but writing the file did not; only
    // then is the text of WriteFileWhole used.
    if (failure.Text.isEmpty() && !written.isEmpty())
        failure.Text = QStringLiteral("Súbor %1 sa nepodarilo zapísať. ").arg(target) + written;
    return failure.Text.isEmpty() ? failure : Told(failure);
}

} // namespace

// The path comes from the connected database and the year from YearStart, so both must be of the
// same opened year.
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
    // Set before the work starts, so a failed run has a Path too; Done tells whether the file was
    // made.
    result.Path = target.Path;

    TNextYearBalances balances;
    TStatementReceivables receivables;
    // The dates are taken as a pair: a valid Issue with an invalid Maturity gives the defaults for
    // both.
    const TNextYearDates dates = options.Dates.Issue.isValid() && options.Dates.Maturity.isValid()
                                     ? options.Dates
                                     : DefaultNextYearDates(QDateFromDate(TodayDate()), YearOf(YearStart));
    if (const TCheckResult refusal = CheckNextYearDates(dates, YearOf(YearStart))) {
        const bool issue = refusal->Field == TFieldRef(&TNextYearDates::Issue);
        result.ErrorText =
            QStringLiteral("Pohľadávky z vyúčtovania, %1: %2")
                .arg(issue ? QStringLiteral("Vystavené dňa") : QStringLiteral("Splatné dňa"), refusal->Reason) +
            KNextYearUnchanged;
        return result;
    }
    try {
        // A list given by the caller is used as it is, so that the file gets the receivables the
        // user was shown.
        receivables = options.Receivables ? *options.Receivables : ReadStatementReceivables(mode, YearOf(YearStart));
        QString missingAccount;
        balances = ReadNextYearBalances(mode, YearOf(YearStart), missingAccount);
        if (!missingAccount.isEmpty()) {
            result.ErrorText =
                QStringLiteral("V účtovom rozvrhu chýba pasívny účet %1 výsledku hospodárenia.").arg(missingAccount) +
                KNextYearUnchanged;
            return result;
        }
        // Double entry books the statement receivables to their fixed item,
        // as other receivables.
        if (mode == TBookkeeping::DoubleEntry && !receivables.Items.empty()) {
            // The voucher type is looked for only when the purpose exists, so one missing item is
            // told at a time, and before anything is copied.
            QString missing = MissingFixedPurposeText(mode, {fpStatementReceivable});
            if (missing.isEmpty())
                missing = MissingVoucherTypeText(mode, {vtOtherReceivable});
            if (!missing.isEmpty()) {
                result.ErrorText = missing + KNextYearUnchanged;
                return result;
            }
        }
        result.RoundingLines = NextYearRoundingLines(balances);
        result.MoneyLedgerLines = NextYearMoneyLedgerLines(balances, YearOf(YearStart));
        // Comes last of the reads because it needs the balances and the issue date settled above.
        result.UnpaidPrescriptions = ReadUnpaidPrescriptions(mode, YearOf(YearStart), balances, dates.Issue);
    } catch (const TDbError &error) {
        Report(result, Told(FailureOf(error)));
        return result;
    }

    try {
        Report(result,
               MakeNextYearFile(options, target.Path, balances, receivables, dates, result.UnpaidPrescriptions));
    } catch (const TDbError &error) {
        Report(result, Told(FailureOf(error)));
    } catch (const std::exception &error) {
        // Other exceptions, such as std::bad_alloc, carry no detail of the database engine, so the
        // message is put together here without Told.
        result.ErrorText = KNextYearFailed + QString::fromUtf8(error.what()) + KNextYearUnchanged;
    }
    if (!result.ErrorText.isEmpty())
        return result;
    result.Done = true;
    result.StatementReceivables = static_cast<int>(receivables.Items.size());
    return result;
}
