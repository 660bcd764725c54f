#pragma once
// The rules of the association's bank accounts, one set for both
// bookkeeping modes: in double entry a bank account is also an analytic
// account (221xxx) of the chart, created, renumbered and deleted with it.
// The bank accounts dialog checks and writes through them.

#include "core/base/FieldRef.h"
#include "db/Bookkeeping.h"
#include "db/tables/BankAccounts.h"

#include <QString>
#include <utility>
#include <vector>

class TTransaction;

// The statement cycles offered, in days, with their captions.
const std::vector<std::pair<QString, int32_t>> &BankStatementCycles();

// The accounts a register lists: the bank accounts (ids above 0), without
// the cash desk, money in transit and the internal vouchers.
std::vector<TBankAccountRec> ListedBankAccounts(const std::vector<TBankAccountRec> &all);

// A new account (id, analytic account and sequence -1): the tag "B-1" when
// the register holds no account yet, the association's city.
TBankAccountRec NewBankAccount(const std::vector<TBankAccountRec> &listed, const QString &city);

// Whether the repair-fund box may be ticked: the register holds more than
// one account, or one while another is being created.
bool RenewalFundAllowed(size_t listedCount, bool creatingNew);

// What the editor holds beyond the record: the opening balance and the
// analytic account as typed.
struct TBankAccountTexts {
    QString InitialBalance;
    QString AccountId;
};

struct TBankAccountCheck {
    const std::vector<TBankAccountRec> &Listed; // the register as loaded
    TBookkeeping Mode = TBookkeeping::SingleEntry;
    bool WasRenewalFund = false; // the edited account had the box when loaded
};

// The checks in their order (the first failing one refuses): name, tag,
// number, bank code, bank, branch, statement cycle, opening balance, the
// analytic account (double entry), a second repair-fund account. On
// success the balance and the analytic account are read into account.
TCheckResult CheckBankAccount(TBankAccountRec &account, const TBankAccountTexts &texts, const TBankAccountCheck &check);

// Inserts (id -1: the id and the next sequence of the register are given to
// it) or updates the account; in double entry with its analytic account,
// renumbered from oldAccountId when the number changed.
void WriteBankAccount(TTransaction &tx, TBankAccountRec &account, int32_t oldAccountId, TBookkeeping mode,
                      const std::vector<TBankAccountRec> &listed);
// Deletes the account; in double entry its analytic account with it.
void DeleteBankAccountOfMode(TTransaction &tx, const TBankAccountRec &account, TBookkeeping mode);
// The two accounts exchange their places in the register.
void SwapBankAccounts(TTransaction &tx, TBankAccountRec first, TBankAccountRec second, TBookkeeping mode);

// The unique rules of the name and the tag in either mode.
const std::vector<TConstraintField> &BankAccountConstraintFields();
// The refusal of an analytic account number that is taken already.
inline const char *const KAccountIdTakenRule = "UN_ACCOUNTS_ACCOUNTID";
TRefusal AccountIdTakenRefusal();
