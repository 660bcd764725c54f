/*
 * Keeps the money books in two parallel tables, one per bookkeeping mode, with one record type for
 * both. A definition per mode supplies the table name and columns, and the public functions come
 * in pairs that differ only in the mode they pass on. The mode is given by the function called and
 * is not looked up, so the caller must use the same half of each pair throughout.
 */
#include "db/tables/BankAccounts.h"

#include "db/Bookkeeping.h"
#include "db/TableAccess.h"

namespace {
// Returns a value, not a shared definition, because the column list is still adjusted after
// construction.
TTableDef<TBankAccountRec> MakeDef(TBookkeeping mode)
{
    using R = TBankAccountRec;
    TTableDef<R> def{
        mode == TBookkeeping::DoubleEntry ? QStringLiteral("DBankAccounts") : QStringLiteral("BankAccounts"),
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
    // Position 8 puts AccountId between Frequency and IsRenewalFund; a column added before that
    // point shifts it. BankAccounts has no such column, so in single entry the field keeps its
    // default 0.
    if (mode == TBookkeeping::DoubleEntry)
        def.Columns.insert(def.Columns.begin() + 8, PlainIdCol(QStringLiteral("AccountId"), &R::AccountId));
    return def;
}

// Both definitions are built on the first call, whichever mode is asked for, and live until the
// program ends.
const TTableDef<TBankAccountRec> &Def(TBookkeeping mode)
{
    static const TTableDef<TBankAccountRec> single = MakeDef(TBookkeeping::SingleEntry);
    static const TTableDef<TBankAccountRec> twin = MakeDef(TBookkeeping::DoubleEntry);
    return mode == TBookkeeping::DoubleEntry ? twin : single;
}

void Read(TBookkeeping mode, std::vector<TBankAccountRec> *list)
{
    const TTableDef<TBankAccountRec> &def = Def(mode);
    // The system books share Sequence 0, so they come first but in no fixed order among
    // themselves.
    ReadRecords(list, SelectSql(def, QStringLiteral("order by Sequence")), KeyAndColumns(def));
}
} // namespace

void GetBankAccounts(std::vector<TBankAccountRec> *list)
{
    Read(TBookkeeping::SingleEntry, list);
}
void GetDBankAccounts(std::vector<TBankAccountRec> *list)
{
    Read(TBookkeeping::DoubleEntry, list);
}

void InsertBankAccount(TTransaction *tx, TBankAccountRec &account)
{
    InsertRecord(tx, Def(TBookkeeping::SingleEntry), account);
}
void InsertDBankAccount(TTransaction *tx, TBankAccountRec &account)
{
    InsertRecord(tx, Def(TBookkeeping::DoubleEntry), account);
}
void UpdateBankAccount(TTransaction *tx, const TBankAccountRec &account)
{
    UpdateRecord(tx, Def(TBookkeeping::SingleEntry), account);
}
void UpdateDBankAccount(TTransaction *tx, const TBankAccountRec &account)
{
    UpdateRecord(tx, Def(TBookkeeping::DoubleEntry), account);
}
void DeleteBankAccount(TTransaction *tx, const TBankAccountRec &account)
{
    DeleteRecord(tx, Def(TBookkeeping::SingleEntry), account);
}
void DeleteDBankAccount(TTransaction *tx, const TBankAccountRec &account)
{
    DeleteRecord(tx, Def(TBookkeeping::DoubleEntry), account);
}

namespace {
void WriteBankAccountBalance(TTransaction *tx, TBookkeeping mode, int32_t bankAccountId, double amount)
{
    // Sets this one column, so a caller with a stale record cannot overwrite the others. The table
    // name is put into the text because a name cannot be bound; the values are bound. An id
    // without a row changes nothing.
    ExecInTx(tx,
             QStringLiteral("update %1 set InitialBalance = :Amount where BankAccountId = :Id").arg(Def(mode).Table),
             {{QStringLiteral("Amount"), AmountParam(amount)}, {QStringLiteral("Id"), bankAccountId}});
}
} // namespace

void UpdateBankAccountBalance(TTransaction *tx, int32_t bankAccountId, double amount)
{
    WriteBankAccountBalance(tx, TBookkeeping::SingleEntry, bankAccountId, amount);
}
void UpdateDBankAccountBalance(TTransaction *tx, int32_t bankAccountId, double amount)
{
    WriteBankAccountBalance(tx, TBookkeeping::DoubleEntry, bankAccountId, amount);
}
