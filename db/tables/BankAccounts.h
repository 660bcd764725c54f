#pragma once
// The association's money accounts: its bank accounts and the three system
// books (0 the cash desk, -1 money in transit, -2 internal vouchers), in
// BankAccounts for single entry and DBankAccounts for double entry. The
// caller picks the operation of its bookkeeping mode.

#include <QString>
#include <cstdint>
#include <vector>

class TTransaction;

struct TBankAccountRec {
    int32_t BankAccountId = 0; // > 0 a bank account, 0 cash desk, -1 transit, -2 internal vouchers
    QString AccountNr;         // 20
    QString BankCode;          // 4
    QString AccountName;       // 20, unique
    QString AccountTag;        // 4, unique
    QString BankName;          // 15
    QString City;              // 20, branch
    double InitialBalance = 0;
    int32_t Frequency = 0;      // statement cycle in days
    bool IsRenewalFund = false; // the repair-fund advances are paid to this account
    int32_t AccountId = 0;      // double entry: the analytic account (221xxx); 0 in single entry
    int32_t Sequence = 0;       // display order; the system books carry 0
};

// Both by Sequence (the system books first), every column read plainly
// (NULL as 0 or empty).
void GetBankAccounts(std::vector<TBankAccountRec> *list);
void GetDBankAccounts(std::vector<TBankAccountRec> *list);

void InsertBankAccount(TTransaction *tx, TBankAccountRec &account);
void InsertDBankAccount(TTransaction *tx, TBankAccountRec &account);
void UpdateBankAccount(TTransaction *tx, const TBankAccountRec &account);
void UpdateDBankAccount(TTransaction *tx, const TBankAccountRec &account);
void DeleteBankAccount(TTransaction *tx, const TBankAccountRec &account);
void DeleteDBankAccount(TTransaction *tx, const TBankAccountRec &account);

// Single entry: the opening balance of one bank account (double entry sets it
// through UpdateAccountBalance of its analytic account).
void UpdateBankAccountBalance(TTransaction *tx, int32_t bankAccountId, double amount);
// Double entry: the opening balance of one money book alone, its analytic
// account left as it is (the next year's file, whose account opens as the
// ledger closes it and its book as the book closes).
void UpdateDBankAccountBalance(TTransaction *tx, int32_t bankAccountId, double amount);
