#pragma once
// A bank account to store: its number and bank, name and tag, statements
// every 30 days, at the given place of the list; the id comes when stored.

#include "db/tables/BankAccounts.h"

#include <QString>

inline TBankAccountRec NewBankAccount(const QString &number, const QString &bank, const QString &name,
                                      const QString &tag, int32_t sequence = 1)
{
    TBankAccountRec a;
    a.BankAccountId = -1;
    a.AccountNr = number;
    a.BankCode = bank;
    a.AccountName = name;
    a.AccountTag = tag;
    a.Frequency = 30;
    a.Sequence = sequence;
    return a;
}
