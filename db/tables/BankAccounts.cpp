#include "db/tables/BankAccounts.h"

#include "db/TableAccess.h"

namespace {
TTableDef<TBankAccountRec> MakeDef(bool doubleEntry)
{
    using R = TBankAccountRec;
    TTableDef<R> def{
        doubleEntry ? QStringLiteral("DBankAccounts") : QStringLiteral("BankAccounts"),
        QStringLiteral("BankAccountId"),
        &R::BankAccountId,
        {StrCol(QStringLiteral("AccountNr"), &R::AccountNr, 20), StrCol(QStringLiteral("BankCode"), &R::BankCode, 4),
         StrCol(QStringLiteral("AccountName"), &R::AccountName, 20),
         StrCol(QStringLiteral("AccountTag"), &R::AccountTag, 4), StrCol(QStringLiteral("BankName"), &R::BankName, 15),
         StrCol(QStringLiteral("City"), &R::City, 20),
         PlainAmountCol(QStringLiteral("InitialBalance"), &R::InitialBalance),
         PlainIntCol(QStringLiteral("Frequency"), &R::Frequency),
         BoolCol(QStringLiteral("IsRenewalFund"), &R::IsRenewalFund),
         PlainIntCol(QStringLiteral("Sequence"), &R::Sequence)}};
    if (doubleEntry)
        def.Columns.insert(def.Columns.begin() + 8, PlainIdCol(QStringLiteral("AccountId"), &R::AccountId));
    return def;
}

const TTableDef<TBankAccountRec> &Def(bool doubleEntry)
{
    static const TTableDef<TBankAccountRec> single = MakeDef(false);
    static const TTableDef<TBankAccountRec> twin = MakeDef(true);
    return doubleEntry ? twin : single;
}

void Read(bool doubleEntry, std::vector<TBankAccountRec> *list)
{
    const TTableDef<TBankAccountRec> &def = Def(doubleEntry);
    ReadRecords(list, SelectSql(def, QStringLiteral("order by Sequence")), KeyAndColumns(def));
}
} // namespace

void GetBankAccounts(std::vector<TBankAccountRec> *list)
{
    Read(false, list);
}
void GetDBankAccounts(std::vector<TBankAccountRec> *list)
{
    Read(true, list);
}

void InsertBankAccount(TTransaction *tx, TBankAccountRec &account)
{
    InsertRecord(tx, Def(false), account);
}
void InsertDBankAccount(TTransaction *tx, TBankAccountRec &account)
{
    InsertRecord(tx, Def(true), account);
}
void UpdateBankAccount(TTransaction *tx, const TBankAccountRec &account)
{
    UpdateRecord(tx, Def(false), account);
}
void UpdateDBankAccount(TTransaction *tx, const TBankAccountRec &account)
{
    UpdateRecord(tx, Def(true), account);
}
void DeleteBankAccount(TTransaction *tx, const TBankAccountRec &account)
{
    DeleteRecord(tx, Def(false), account);
}
void DeleteDBankAccount(TTransaction *tx, const TBankAccountRec &account)
{
    DeleteRecord(tx, Def(true), account);
}

void UpdateBankAccountBalance(TTransaction *tx, int32_t bankAccountId, double amount)
{
    ExecInTx(tx, QStringLiteral("update BankAccounts set InitialBalance = :Amount where BankAccountId = :Id"),
             {{QStringLiteral("Amount"), AmountParam(amount)}, {QStringLiteral("Id"), bankAccountId}});
}
