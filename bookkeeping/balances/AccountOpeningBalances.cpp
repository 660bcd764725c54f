/*
 * Works on an in-memory copy of the accounts: edits change only that copy, so the totals already
 * include amounts not yet written to the database.
 */
#include "bookkeeping/balances/AccountOpeningBalances.h"

#include "core/base/Money.h"
#include "core/rules/MoneyLookups.h"
#include "core/state/ClosingAccounts.h"
#include "db/FixedRows.h"
#include "db/Transaction.h"

int32_t OpeningBalanceAccountId()
{
    return OpeningAccountNr.toInt();
}

TNodeKind AccountBalanceRowKind(const TAccountRec &account)
{
    // The type decides first, so an asset or liability account stays editable as nkAccount even if
    // its id matches the opening account.
    if (account.AccountType == atActive || account.AccountType == atPassive)
        return nkAccount;
    return account.AccountId == OpeningBalanceAccountId() ? nkOpeningAccount : nkNone;
}

void TAccountOpeningBalances::Read()
{
    GetAccounts(&Accounts);
    Modified = false;
}

double TAccountOpeningBalances::Assets() const
{
    return SumInitialBalancesOfType1(Accounts);
}

double TAccountOpeningBalances::Liabilities() const
{
    return SumInitialBalancesOfType2(Accounts);
}

bool TAccountOpeningBalances::SetBalance(int index, double amount)
{
    TAccountRec &account = Accounts[index];
    // An unchanged amount leaves Modified as it was.
    if (!AmountsDiffer(account.InitialBalance, amount))
        return false;
    account.InitialBalance = amount;
    Modified = true;
    return true;
}

// Modified stays set after writing; only Read() clears it.
void TAccountOpeningBalances::Write(TTransaction &tx) const
{
    for (const TAccountRec &account : Accounts)
        if (AccountBalanceRowKind(account) == nkAccount)
            UpdateAccountBalance(&tx, account.AccountId, account.InitialBalance);
}
