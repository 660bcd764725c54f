// What the transition to the next year of double entry adds where the
// ledger closes an account of money otherwise than its book: the vouchers
// that make the difference, found over the journal of the double-entry year
// of bench/support/DoubleEntryBenchYear.h (20,000 bank vouchers, every one
// on the bank's account 221000), whose item "Príspevok" has no posting rule.
// Prints the milliseconds of the year's journal, which the transition
// builds anyway, and of the search for the vouchers on top of it.

#include "bench/support/BenchDatabase.h"
#include "bench/support/BestOfRounds.h"
#include "bench/support/DoubleEntryBenchYear.h"
#include "core/rules/journal/JournalBuilder.h"
#include "core/rules/journal/LedgerBalances.h"
#include "core/state/ClosingAccounts.h"
#include "core/state/OpenedYear.h"
#include "statements/closing/YearClosing.h"
#include "statements/nextyear/NextYearBalances.h"
#include "statements/nextyear/NextYearMoneyLedger.h"

#include <QCoreApplication>
#include <algorithm>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TBenchDatabase db(TTestDatabase::Schema::DoubleEntry, KBenchYear);
    SetClosingAccounts(true);
    AddBenchYearFlats();
    TStatutorySources sources = BenchYearSources();
    std::erase_if(sources.AccountPlans, [](const TAccountPlanRec &rule) { return rule.PurposeId == 21; });
    TYearMoney money;
    money.Accounts = sources.BankAccounts;
    money.Accounts.front().InitialBalance = 80000;
    money.Entries = money.AllEntries = sources.BookEntries;

    TJournalList lines;
    BestOfRounds(
        3, "journal of the year", KYearRunLimitMs, [&] { lines.clear(); },
        [&] {
            BuildJournal(lines, sources.Accounts, sources.AccountPlans, YearStart, YearEnd, money.Accounts,
                         money.AllEntries);
            return QStringLiteral("%1 journal lines").arg(lines.size());
        });

    TNextYearBalances balances;
    balances.Mode = TBookkeeping::DoubleEntry;
    const std::map<int32_t, double> closing = LedgerClosingBalances(lines, sources.Accounts);
    for (const TAccountRec &account : sources.Accounts)
        if (account.AccountType == atActive || account.AccountType == atPassive) {
            balances.Accounts[account.AccountId] = closing.at(account.AccountId);
            balances.AccountTypes[account.AccountId] = account.AccountType;
        }
    for (const TBankAccountRec &book : money.Accounts) {
        balances.Money[book.BankAccountId] = MoneyAccountFinalBalance(book, money.Entries);
        balances.AccountOfMoney[book.BankAccountId] = book.AccountId;
    }
    BestOfRounds(
        3, "vouchers parting the ledger from the book", KYearRunLimitMs, [] {},
        [&] {
            const std::vector<TMoneyLedgerDifference> differences =
                ReadMoneyLedgerDifferences(balances, lines, money, sources.Accounts);
            return QStringLiteral("%1 accounts, %2 vouchers")
                .arg(differences.size())
                .arg(differences.empty() ? 0 : differences.front().Vouchers.size());
        });
    SetClosingAccounts(false);
    return BenchExitCode();
}
