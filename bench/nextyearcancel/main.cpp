// The transition to the next year of a double-entry year 2011 of 1,000
// flats, each owner with a plan of three monthly advances (services, repair
// fund, administration) and the advances of January to November paid in
// cash, 11,000 vouchers. The year has no statements, so all its
// prescriptions count as unpaid and are listed to cancel. Timed where the
// file tells what the year opened with to cancel (as the program's
// transition stores it, and as every file was read before) and where it
// does not (a file of an earlier version), whose transition also reads the
// year's ledger to see whether 315300 closes the year at the open statement
// receivables; and that reading alone. Prints the milliseconds of each
// round.

#include "bench/support/BenchDatabase.h"
#include "bench/support/BestOfRounds.h"
#include "bench/support/DoubleEntryBenchYear.h"
#include "core/state/ClosingAccounts.h"
#include "core/state/DbSettings.h"
#include "db/FixedRows.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Owners.h"
#include "statements/nextyear/NextYearReconciliation.h"
#include "statements/nextyear/NextYearRun.h"

#include <QCoreApplication>
#include <QFile>
#include <vector>

namespace {

// The 1,000 flats with their owners' plans, and each owner's advances of
// January to November paid in cash.
void AddNextYearCancelYear()
{
    AddBenchYearFlats();
    const TBenchAdvanceServices services;
    const double monthly = services.Amounts[0] + services.Amounts[1] + services.Amounts[2];
    std::vector<TOwnerRec> owners;
    GetOwners(&owners);
    TTransaction tx;
    tx.StartTransaction();
    tx.KeepStatementsPrepared(true);
    int32_t voucherNr = 0;
    for (const TOwnerRec &owner : owners)
        for (int month = 1; month <= 11; ++month) {
            TBookEntryRec entry =
                BenchAdvancePayment(owner.OwnerId, EncodeDate(KBenchYear, month, 15), ++voucherNr, monthly);
            entry.VoucherTypeId = vtCashIncome;
            InsertDBookEntry(&tx, entry);
        }
    tx.Commit();
}

// The transition anew, its file removed before each round.
void TimeNextYear(const char *what, const QString &next)
{
    BestOfRounds(
        3, what, KYearRunLimitMs, [&] { QFile::remove(next); },
        [&] {
            const TNextYearResult result = RunNextYear(TBookkeeping::DoubleEntry);
            if (!result.Done)
                return result.ErrorText;
            double toCancel = 0;
            for (const TUnpaidPrescription &group : result.UnpaidPrescriptions.Groups)
                toCancel += group.Amount;
            return QStringLiteral("%1 to cancel, what the year opened with %2")
                .arg(toCancel, 0, 'f', 2)
                .arg(result.UnpaidPrescriptions.OpenedUnknown() ? QStringLiteral("unknown") : QStringLiteral("known"));
        });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TBenchDatabase db(TTestDatabase::Schema::DoubleEntry, KBenchYear);
    SetClosingAccounts(true);
    AddNextYearCancelYear();
    db.Dm().SetSysBoolean(QStringLiteral("IsClosedYear"), true);
    db.Dm().SetSysBoolean(QStringLiteral("IsFirstYear"), false);
    const QString next = OpenedNextYearTarget().Path;

    for (int group = 1; group <= 3; ++group)
        db.Dm().SetSysInteger(QStringLiteral("PrescriptionsToCancel%1").arg(group), 0);
    TimeNextYear("next year, what it opened with stored", next);

    db.Exec(QStringLiteral("delete from SysData where KeyName starting with 'PrescriptionsToCancel'"));
    TimeNextYear("next year, what it opened with not stored", next);
    BestOfRounds(
        3, "315300 against the open statement receivables", [] {},
        [] {
            return QStringLiteral("%1 cents above them")
                .arg(StatementReceivablesSurplusCents(TBookkeeping::DoubleEntry));
        });
    QFile::remove(next);
    SetClosingAccounts(false);
    return BenchExitCode();
}
