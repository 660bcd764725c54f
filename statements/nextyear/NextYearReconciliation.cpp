/*
 * Sets the balance of account 315300 against the statement receivables still open and gives the
 * difference in whole cents, once for the year's opening and once for its end. The opening side
 * takes the balance stored with the account, the closing side builds the journal and closes the
 * ledger from it. Both share one helper for the open receivables, and both read the connected
 * database and the year's global bounds, which must belong together.
 */
#include "statements/nextyear/NextYearReconciliation.h"

#include "core/base/AmountCents.h"
#include "core/base/Rounding.h"
#include "core/rules/journal/JournalBuilder.h"
#include "core/rules/journal/LedgerBalances.h"
#include "core/state/OpenedYear.h"
#include "core/state/YearCurrency.h"
#include "db/FixedRows.h"
#include "db/tables/Accounts.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Receivables.h"
#include "statements/closing/YearClosing.h"

#include <map>
#include <vector>

namespace {

// The closing balance of 315300 as the opened year's ledger closes it.
double StatementReceivablesLedgerClosing(const TYearMoney &money)
{
    std::vector<TAccountRec> accounts;
    TAccountPlanList plans;
    GetAccounts(&accounts);
    GetAccountPlans(&plans);
    TJournalList lines;
    BuildJournal(lines, accounts, plans, YearStart, YearEnd, money.Accounts, money.AllEntries);
    const std::map<int32_t, double> closing = LedgerClosingBalances(lines, accounts);
    const auto account = closing.find(acStatementReceivables);
    return account == closing.end() ? 0 : account->second;
}

// The statement receivables issued up to lastDay, less what the entries
// dated up to that day paid of them, in the currency of currencyDate.
double OpenStatementReceivables(const std::vector<TBookEntryRec> &entries, TDateTime lastDay, TDateTime currencyDate)
{
    std::map<int32_t, double> paid;
    // Payments are summed per receivable first, each converted from the currency of its own date.
    // An entry with a ReceivableId of 0 or less is paired to none and is left out.
    for (const TBookEntryRec &e : entries)
        if (e.ReceivableId > 0 && e.EntryDate <= lastDay)
            paid[e.ReceivableId] += ConvertAmountBetweenDates(e.EntryDate, e.Payment, currencyDate);
    TReceivableList receivables;
    GetDReceivables(&receivables);
    double open = 0;
    for (const TReceivableRec &r : receivables)
        if (r.PurposeId == fpStatementReceivable && r.IssueDate <= lastDay) {
            const auto payments = paid.find(r.ReceivableId);
            // An unpaid receivable counts whole and an overpaid one lowers the sum: 100 paid by 60
            // and 50 adds -10.
            open += ConvertAmountBetweenDates(r.IssueDate, r.Payment, currencyDate) -
                    (payments == paid.end() ? 0 : payments->second);
        }
    return open;
}

} // namespace

double StatementReceivablesOpening()
{
    std::vector<TAccountRec> accounts;
    GetAccounts(&accounts);
    for (const TAccountRec &account : accounts)
        if (account.AccountId == acStatementReceivables)
            return RoundAmount(2, account.InitialBalance);
    return 0;
}

int64_t StatementReceivablesOpeningSurplusCents()
{
    std::vector<TBookEntryRec> entries;
    GetDBookEntriesInIdOrder(&entries);
    // Each side becomes cents before the subtraction, so the difference is exact. YearStart - 1
    // ends the count on the day before the year, while amounts are converted to the currency of
    // YearStart.
    return AmountToCents(StatementReceivablesOpening()) -
           AmountToCents(OpenStatementReceivables(entries, YearStart - 1, YearStart));
}

int64_t StatementReceivablesSurplusCents(TBookkeeping mode)
{
    const TYearMoney money = ReadYearMoney(mode);
    return AmountToCents(StatementReceivablesLedgerClosing(money)) -
           AmountToCents(OpenStatementReceivables(money.AllEntries, YearEnd, YearEnd));
}
