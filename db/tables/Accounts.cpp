/*
 * Reads and writes accounts, their chart, voucher types, purposes and the posting rules that
 * belong to a purpose. Each definition at the top binds a table's columns to the fields of a
 * record, and the readers and the record writers pass it to the shared table functions, so a
 * column absent from it is neither read nor written by them. Readers fetch whole tables in a fixed
 * order. Writers work in the caller's transaction and leave the commit to the caller.
 */
#include "db/tables/Accounts.h"

#include "db/FixedRows.h"
#include "db/TableAccess.h"

namespace {
const TTableDef<TAccountClassRec> &AccountClassesDef()
{
    using R = TAccountClassRec;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; the definitions below do the same.
    static const TTableDef<R> def{QStringLiteral("AccountClasses"),
                                  QStringLiteral("AccountClassId"),
                                  &R::AccountClassId,
                                  {StrCol(QStringLiteral("Name"), &R::Name, 50)}};
    return def;
}

const TTableDef<TAccountRec> &ChartAccountsDef()
{
    using R = TAccountRec;
    // Shares TAccountRec with Accounts but fills only the number, name and type; the other fields
    // keep what the record starts with.
    static const TTableDef<R> def{
        QStringLiteral("ChartAccounts"),
        QStringLiteral("AccountId"),
        &R::AccountId,
        {StrCol(QStringLiteral("Name"), &R::Name, 50), PlainIntCol(QStringLiteral("AccountType"), &R::AccountType)}};
    return def;
}

// The key is the account's number: the insert and the update write it as a
// column of their own.
const TTableDef<TAccountRec> &AccountsDef()
{
    using R = TAccountRec;
    static const TTableDef<R> def{QStringLiteral("Accounts"),
                                  QStringLiteral("AccountId"),
                                  &R::AccountId,
                                  {IdCol(QStringLiteral("AccountId"), &R::AccountId),
                                   StrCol(QStringLiteral("Name"), &R::Name, 50),
                                   PlainIntCol(QStringLiteral("AccountType"), &R::AccountType),
                                   BoolCol(QStringLiteral("IsTaxable"), &R::IsTaxable),
                                   PlainAmountCol(QStringLiteral("InitialBalance"), &R::InitialBalance),
                                   IdCol(QStringLiteral("TransferAccId"), &R::TransferAccId)}};
    return def;
}

const TTableDef<TVoucherTypeRec> &VoucherTypesDef()
{
    using R = TVoucherTypeRec;
    static const TTableDef<R> def{QStringLiteral("VoucherTypes"),
                                  QStringLiteral("VoucherTypeId"),
                                  &R::VoucherTypeId,
                                  {StrCol(QStringLiteral("Name"), &R::Name, 30)}};
    return def;
}

const TTableDef<TPurposeRec> &DPurposesDef()
{
    using R = TPurposeRec;
    static const TTableDef<R> def{QStringLiteral("DPurposes"),
                                  QStringLiteral("PurposeId"),
                                  &R::PurposeId,
                                  {PlainIdCol(QStringLiteral("VoucherTypeId"), &R::VoucherTypeId),
                                   StrCol(QStringLiteral("Name"), &R::Name, 35),
                                   PlainIntCol(QStringLiteral("Sequence"), &R::Sequence)}};
    return def;
}

const TTableDef<TAccountPlanRec> &AccountPlansDef()
{
    using R = TAccountPlanRec;
    static const TTableDef<R> def{
        QStringLiteral("AccountPlans"),
        QStringLiteral("AccountPlanId"),
        &R::AccountPlanId,
        {PlainIdCol(QStringLiteral("PurposeId"), &R::PurposeId), StrCol(QStringLiteral("Name"), &R::Name, 35),
         IdCol(QStringLiteral("DebitAccId"), &R::DebitAccId), IdCol(QStringLiteral("CreditAccId"), &R::CreditAccId)}};
    return def;
}

template <class Rec> void ReadAll(const TTableDef<Rec> &def, std::vector<Rec> *list, const QString &order)
{
    // Suits only definitions that leave the key out of Columns. AccountsDef has it there, so
    // GetAccounts does without this helper.
    ReadRecords(list, SelectSql(def, order), KeyAndColumns(def));
}
} // namespace

void GetAccountClasses(std::vector<TAccountClassRec> *list)
{
    ReadAll(AccountClassesDef(), list, QStringLiteral("order by AccountClassId"));
}

void GetChartAccounts(std::vector<TAccountRec> *list)
{
    ReadAll(ChartAccountsDef(), list, QStringLiteral("order by AccountId"));
    if (!list)
        return;
    // The table itself keeps 711, so a search in ChartAccounts for the 710 taken from this list
    // would miss the row. The chart reader in OpeningFixes.cpp applies the same rule and has to
    // stay in step.
    for (TAccountRec &account : *list)
        if (account.AccountId == 711 && account.AccountType == atClosing)
            account.AccountId = 710;
}

void GetAccounts(std::vector<TAccountRec> *list)
{
    // The key is among the columns.
    ReadRecords(list, SelectSql(AccountsDef(), QStringLiteral("order by AccountId")), AccountsDef().Columns);
}

void GetVoucherTypes(std::vector<TVoucherTypeRec> *list)
{
    ReadAll(VoucherTypesDef(), list, QStringLiteral("order by VoucherTypeId"));
}

void GetDPurposes(std::vector<TPurposeRec> *list)
{
    // Purposes that share a Sequence come in no fixed order.
    ReadAll(DPurposesDef(), list, QStringLiteral("order by Sequence"));
}

void GetAccountPlans(std::vector<TAccountPlanRec> *list)
{
    ReadAll(AccountPlansDef(), list, QStringLiteral("order by AccountPlanId"));
}

void InsertAccount(TTransaction *tx, const TAccountRec &account)
{
    TAccountRec copy = account; // the insert reads the key back into its record
    InsertRecord(tx, AccountsDef(), copy);
}

// An unchanged number is a plain update of the row. A changed one becomes an insert under the new
// number, a move of the references and a delete of the old row, all in tx, so the caller must roll
// back if a step throws.
void UpdateAccount(TTransaction *tx, int32_t oldAccountId, const TAccountRec &account)
{
    if (oldAccountId == account.AccountId) {
        UpdateRecord(tx, AccountsDef(), account, oldAccountId);
        return;
    }
    // The new row has to exist before references can point to it, and the old one may go only when
    // none point to it any more.
    InsertAccount(tx, account);
    const TParams params{{QStringLiteral("NewId"), account.AccountId}, {QStringLiteral("OldId"), oldAccountId}};
    // Covers the new row too: an account that transfers to itself is inserted with the old number
    // in TransferAccId, and the third statement turns it into the new one. A further column that
    // refers to Accounts needs a statement here, or its rows keep the old number.
    for (const char *sql : {"update AccountPlans set DebitAccId = :NewId where DebitAccId = :OldId",
                            "update AccountPlans set CreditAccId = :NewId where CreditAccId = :OldId",
                            "update Accounts set TransferAccId = :NewId where TransferAccId = :OldId",
                            "update DBankAccounts set AccountId = :NewId where AccountId = :OldId"})
        ExecInTx(tx, QString::fromLatin1(sql), params);
    // Deletes by the old number, because account already carries the new one and deleting by it
    // would remove the row just inserted.
    DeleteRecordById(tx, AccountsDef().Table, QStringLiteral("AccountId"), oldAccountId);
}

// Works on the Accounts row alone and does not itself touch the references that UpdateAccount
// moves.
void DeleteAccount(TTransaction *tx, const TAccountRec &account)
{
    DeleteRecord(tx, AccountsDef(), account);
}

void UpdateAccountBalance(TTransaction *tx, int32_t accountId, double amount)
{
    const TParams params{{QStringLiteral("Amount"), AmountParam(amount)}, {QStringLiteral("Id"), accountId}};
    // Has to come before tx is dereferenced for the query.
    RequireActive(tx);
    {
        TSqlQuery q(*tx);
        // The opening balance is stored twice, here and with the bank account tied to this number,
        // and both copies must stay equal. For an account with no bank account the second update
        // matches no row, which is not an error.
        q.Exec(QStringLiteral("update Accounts set InitialBalance = :Amount where AccountId = :Id"), params);
        q.Exec(QStringLiteral("update DBankAccounts set InitialBalance = :Amount where AccountId = :Id"), params);
    }
}

// The insert reads the new key back into purpose, which is why it is not const; the posting rules
// added afterwards need that PurposeId.
void InsertDPurpose(TTransaction *tx, TPurposeRec &purpose)
{
    InsertRecord(tx, DPurposesDef(), purpose);
}

void UpdateDPurpose(TTransaction *tx, const TPurposeRec &purpose)
{
    UpdateRecord(tx, DPurposesDef(), purpose);
}

void DeleteDPurpose(TTransaction *tx, const TPurposeRec &purpose)
{
    DeleteRecord(tx, DPurposesDef(), purpose);
}

void InsertAccountPlan(TTransaction *tx, TAccountPlanRec &plan)
{
    InsertRecord(tx, AccountPlansDef(), plan);
}

void DeleteAccountPlans(TTransaction *tx, const TPurposeRec &purpose)
{
    // Deletes by the purpose and not by the plan's own key, so all its posting rules go at once.
    // DeleteDPurpose makes no such call, so removing a purpose with its rules takes both.
    DeleteRecordById(tx, AccountPlansDef().Table, QStringLiteral("PurposeId"), purpose.PurposeId);
}
