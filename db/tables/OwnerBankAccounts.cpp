/*
 * Reads, inserts and deletes the bank accounts of ownerships through one table definition. There
 * is no update: a changed set is stored by deleting the ownership's accounts and then inserting
 * the current ones, both in the caller's transaction.
 */
#include "db/tables/OwnerBankAccounts.h"

#include "db/TableAccess.h"

namespace {
const TTableDef<TOwnerBankAccountRec> &OwnerBankAccountsDef()
{
    using R = TOwnerBankAccountRec;
    static const TTableDef<R> def{QStringLiteral("OwnerBankAccounts"),
                                  QStringLiteral("OwnerBankAccountId"),
                                  &R::OwnerBankAccountId,
                                  {IdCol(QStringLiteral("OwnerId"), &R::OwnerId),
                                   StrCol(QStringLiteral("AccountNr"), &R::AccountNr, 20),
                                   StrCol(QStringLiteral("BankCode"), &R::BankCode, 4)}};
    return def;
}
} // namespace

void GetOwnerBankAccounts(std::vector<TOwnerBankAccountRec> *list)
{
    // No order is asked for, so callers must not rely on the sequence of rows.
    ReadRecords(list, SelectSql(OwnerBankAccountsDef()), KeyAndColumns(OwnerBankAccountsDef()));
}

void InsertOwnerBankAccount(TTransaction *tx, TOwnerBankAccountRec &account)
{
    InsertRecord(tx, OwnerBankAccountsDef(), account);
}

// Has to run before the new accounts are inserted, since it removes every row of the ownership,
// including any just written.
void DeleteOwnerBankAccounts(TTransaction *tx, int32_t ownerId)
{
    ExecInTx(tx, QStringLiteral("delete from OwnerBankAccounts where OwnerId = :Id"),
             {{QStringLiteral("Id"), QVariant(ownerId)}});
}
