#pragma once
// The opening balances of the asset and liability accounts in double entry:
// edited in memory, written all at once, and checked that the assets equal
// the liabilities. The account of the opening balance sheet closes both
// sides.

#include "core/base/NodeData.h"
#include "db/tables/Accounts.h"

#include <vector>

class TTransaction;

// The opening balance account of the opened database's chart (701000 from
// the 2008 framework on, else 961000).
int32_t OpeningBalanceAccountId();

// nkAccount for an asset or liability account, nkOpeningAccount for the
// opening balance account, nkNone for the accounts not listed.
TNodeKind AccountBalanceRowKind(const TAccountRec &account);

class TAccountOpeningBalances {
public:
    std::vector<TAccountRec> Accounts;
    // An edit not yet written.
    bool Modified = false;

    // Reads every account; the edits are forgotten.
    void Read();
    double Assets() const;
    double Liabilities() const;
    // Assets minus liabilities.
    double Difference() const { return Assets() - Liabilities(); }
    // Keeps the amount when it differs from the account's; true when it did.
    bool SetBalance(int index, double amount);
    // Writes the balance of every asset and liability account in tx (the
    // caller's unit of work) and the double-entry bank accounts booked on them.
    void Write(TTransaction &tx) const;
};
