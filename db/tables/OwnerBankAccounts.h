#pragma once
// The bank accounts from which an owner pays (table OwnerBankAccounts).
// They are never updated in place: the owners screen deletes all accounts
// of an ownership and inserts the current ones in the same transaction.

#include <QString>
#include <cstdint>
#include <vector>

class TTransaction;

struct TOwnerBankAccountRec {
    int32_t OwnerBankAccountId = 0;
    int32_t OwnerId = 0;
    QString AccountNr; // 20, as typed
    QString BankCode;  // 4
};

// In the database's order; callers pick by OwnerId.
void GetOwnerBankAccounts(std::vector<TOwnerBankAccountRec> *list);
void InsertOwnerBankAccount(TTransaction *tx, TOwnerBankAccountRec &account);
void DeleteOwnerBankAccounts(TTransaction *tx, int32_t ownerId);
