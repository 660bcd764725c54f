// The rows named in db/FixedRows.h are in a new file of their mode under
// their numbers, each the row its name says.
#include "db/FixedRows.h"

#include "db/Database.h"
#include "db/DbError.h"
#include "db/SqlQuery.h"
#include "db/Transaction.h"
#include "db/schema/NewDatabase.h"
#include "tests/support/TestDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The text of a select's first column, or "(none)" without a row.
QString FixedRowsValue(const QString &file, const QString &sql)
{
    const QVariant v = SelectOfFile(file, sql);
    return v.isValid() ? v.toString() : QStringLiteral("(none)");
}

} // namespace

TEST(FixedRows, ANewFileHoldsEachNamedRowUnderItsNumber)
{
    QTemporaryDir dir;
    const QString single = dir.filePath(QStringLiteral("Dom.d26"));
    const QString twin = dir.filePath(QStringLiteral("Dvoj.d26"));
    MakeNewDatabase(single, TBookkeeping::SingleEntry);
    MakeNewDatabase(twin, TBookkeeping::DoubleEntry);
    const auto name = [](int32_t id, const char *column, const char *table, const char *key) {
        return QStringLiteral("select %1 from %2 where %3 = %4")
            .arg(QLatin1String(column), QLatin1String(table), QLatin1String(key))
            .arg(id);
    };
    const struct {
        bool Double;
        QString Sql;
        const char *Expected;
    } rows[] = {
        // The account groups of the purposes 1 to 5, hidden from the user.
        {false, name(agUnassigned, "Name", "AccountGroups", "AccountGroupId"), "Unassigned"},
        {false, name(agAdvancePayment, "Name", "AccountGroups", "AccountGroupId"), "AdvancePayment"},
        {false, name(agStatementPayment, "Name", "AccountGroups", "AccountGroupId"), "StatementPayment"},
        {false, name(agTransferIn, "Name", "AccountGroups", "AccountGroupId"), "TransitIncome"},
        {false, name(agTransferOut, "Name", "AccountGroups", "AccountGroupId"), "TransitExpense"},
        // The service groups in both modes.
        {false, name(sgHousing, "Name", "ServiceGroups", "ServiceGroupId"), "Služby spojené s bývaním"},
        {false, name(sgRepairFund, "Name", "ServiceGroups", "ServiceGroupId"), "Fond opráv a údržby"},
        {true, name(sgAdministration, "Name", "ServiceGroups", "ServiceGroupId"), "Správa domu"},
        // The money books that are no bank account, in both modes' tables.
        {false, name(baCashDesk, "AccountTag", "BankAccounts", "BankAccountId"), "CASH"},
        {false, name(baTransit, "AccountTag", "BankAccounts", "BankAccountId"), "TRAN"},
        {false, name(baInternalVouchers, "AccountTag", "BankAccounts", "BankAccountId"), "INT"},
        {true, name(baCashDesk, "AccountId", "DBankAccounts", "BankAccountId"), "211000"},
        {true, name(baInternalVouchers, "AccountTag", "DBankAccounts", "BankAccountId"), "INT"},
        // The accounts the program posts to, of a new chart (that of 2008).
        {true, name(acCashDesk, "Name", "Accounts", "AccountId"), "Pokladnica"},
        {true, name(acAdvancePrescriptions, "Name", "Accounts", "AccountId"), "Predpisy mesačných záloh"},
        {true, name(acAdvancesPaidAfterYear, "Name", "Accounts", "AccountId"), "Zálohy uhradené po 31.12."},
        {true, name(acFuturePrescriptions, "Name", "Accounts", "AccountId"), "Predpisy záloh na budúce obdobie"},
        {true, name(acStatementReceivables, "Name", "Accounts", "AccountId"), "Pohľadávky z vyúčtovania"},
        {true, name(acAdvancesReceived, "Name", "Accounts", "AccountId"), "Prijaté preddavky na služby"},
        {true, name(acAdvancesSettlement, "Name", "Accounts", "AccountId"),
         "Vyúčtovanie prijatých preddavkov na služby"},
        {true, name(acInternalSettlement, "Name", "Accounts", "AccountId"), "Vnútorné zúčtovanie"},
        {true, name(acAdministrationRevenues, "Name", "Accounts", "AccountId"), "Osobitné výnosy (správa domu)"},
        {true, name(acFund2008, "Name", "Accounts", "AccountId"), "Fond prevádzky, údržby a opráv"},
        {true, name(acResult2008, "Name", "Accounts", "AccountId"), "Výsledok hospodárenia v schvaľovaní"},
        {true, name(acOpening2008, "Name", "Accounts", "AccountId"), "Začiatočný účet súvahový"},
        // Those the journal posts to without an analytic account of the new
        // chart: their synthetic accounts.
        {true, name(acUnbilledSupplies / 1000, "Name", "ChartAccounts", "AccountId"), "Nevyfakturované dodávky"},
        {true, name(acDeferredExpenses / 1000, "Name", "ChartAccounts", "AccountId"), "Náklady budúcich období"},
        {true, name(acDeferredRevenues / 1000, "Name", "ChartAccounts", "AccountId"), "Výnosy budúcich období"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.Sql.toStdString());
        EXPECT_EQ(FixedRowsValue(row.Double ? twin : single, row.Sql), QString::fromUtf8(row.Expected));
    }
}
