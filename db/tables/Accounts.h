#pragma once
// Double entry's code lists and accounts: the framework chart (classes and
// synthetic accounts), the association's six-digit analytic accounts, the
// voucher types, the accounting items of the vouchers (DPurposes, in the
// purpose record of db/tables/Purposes.h) and their posting rules.

#include "db/tables/Purposes.h"

#include <QString>
#include <cstdint>
#include <vector>

class TTransaction;

struct TAccountClassRec {
    int32_t AccountClassId = 0; // 0, 100 ... 900; covers the chart accounts id to id + 99
    QString Name;               // 50
};

// An analytic account (Accounts), or a synthetic account or group of the
// chart (ChartAccounts: only the first three fields).
struct TAccountRec {
    int32_t AccountId = 0;   // analytic: six digits, the first three its synthetic account
    QString Name;            // 50
    int32_t AccountType = 0; // TAccountType (db/FixedRows.h)
    bool IsTaxable = false;
    double InitialBalance = 0;
    int32_t TransferAccId = 0; // -1 none
};

struct TVoucherTypeRec {
    int32_t VoucherTypeId = 0; // the voucher types: db/FixedRows.h
    QString Name; // 30
};

struct TAccountPlanRec {
    int32_t AccountPlanId = 0;
    int32_t PurposeId = 0;
    QString Name;            // 35
    int32_t DebitAccId = 0;  // -1 none
    int32_t CreditAccId = 0; // -1 none
};

void GetAccountClasses(std::vector<TAccountClassRec> *list);
// By number. The closing account 711 (type 5) comes back as 710, right after
// the group 710; the row in the database keeps 711.
void GetChartAccounts(std::vector<TAccountRec> *list);
void GetAccounts(std::vector<TAccountRec> *list);
void GetVoucherTypes(std::vector<TVoucherTypeRec> *list);
// By Sequence alone.
void GetDPurposes(std::vector<TPurposeRec> *list);
// Every rule of every item, by id.
void GetAccountPlans(std::vector<TAccountPlanRec> *list);

// The account's number is its key, given by the caller.
void InsertAccount(TTransaction *tx, const TAccountRec &account);
// Rewrites the account oldAccountId, its number included. A new number is
// carried into every row that names the account (the debit and credit of
// the posting rules, the transfer accounts, the double-entry bank
// accounts), whether or not the database's keys cascade: the account is
// written under its new number, the references repointed, the old row
// deleted. A number that another account has is refused by the key.
void UpdateAccount(TTransaction *tx, int32_t oldAccountId, const TAccountRec &account);
void DeleteAccount(TTransaction *tx, const TAccountRec &account);
// The opening balance of the account and of every double-entry bank account
// booked on it.
void UpdateAccountBalance(TTransaction *tx, int32_t accountId, double amount);

void InsertDPurpose(TTransaction *tx, TPurposeRec &purpose);
void UpdateDPurpose(TTransaction *tx, const TPurposeRec &purpose);
void DeleteDPurpose(TTransaction *tx, const TPurposeRec &purpose);

void InsertAccountPlan(TTransaction *tx, TAccountPlanRec &plan);
// Every rule of the item at once.
void DeleteAccountPlans(TTransaction *tx, const TPurposeRec &purpose);
