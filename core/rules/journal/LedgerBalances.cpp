/*
 * Turns turnovers into balances: the closing balances gather the turnovers of all lines once, then
 * look them up by each account's formatted number.
 */
#include "core/rules/journal/LedgerBalances.h"

#include "core/base/Rounding.h"
#include "core/rules/AgendaTexts.h"
#include "db/tables/Accounts.h"

double LedgerBalance(int32_t accountType, const TTurnover &turnover)
{
    const double balance =
        IsBalanceAccountType(accountType) ? turnover.Debit - turnover.Credit : turnover.Credit - turnover.Debit;
    // Rounding a small negative such as -0.001 can give -0.0; adding 0.0 turns it into plain zero.
    return RoundAmount(2, balance) + 0.0;
}

std::map<int32_t, double> LedgerClosingBalances(const TJournalList &lines, const std::vector<TAccountRec> &accounts)
{
    const TAccountTurnovers turnovers(lines, accounts);
    std::map<int32_t, double> balances;
    for (const TAccountRec &account : accounts)
        balances[account.AccountId] =
            LedgerBalance(account.AccountType, turnovers.OfPrefix(FormatAccountId(account.AccountId)));
    return balances;
}
