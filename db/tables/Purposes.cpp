/*
 * Account groups, purposes and the links from purposes to services are read and written through
 * one table description per record type. Groups and purposes have a fixed table each. The links
 * have two tables of the same shape, and the one to use is picked from the bookkeeping mode of the
 * open database at the time of the call.
 */
#include "db/tables/Purposes.h"

#include "db/DBGlobal.h"
#include "db/TableAccess.h"

namespace {
const TTableDef<TAccountGroupRec> &AccountGroupsDef()
{
    using R = TAccountGroupRec;
    static const TTableDef<R> def{
        QStringLiteral("AccountGroups"),
        QStringLiteral("AccountGroupId"),
        &R::AccountGroupId,
        {StrCol(QStringLiteral("Name"), &R::Name, 32), BoolCol(QStringLiteral("IsTaxable"), &R::IsTaxable),
         BoolCol(QStringLiteral("IsIncome"), &R::IsIncome), PlainIntCol(QStringLiteral("Sequence"), &R::Sequence)}};
    return def;
}

// VoucherTypeId has no column here, so a purpose loaded through this description keeps the default
// 0 in it, and a value set by the caller is not stored.
const TTableDef<TPurposeRec> &PurposesDef()
{
    using R = TPurposeRec;
    static const TTableDef<R> def{QStringLiteral("Purposes"),
                                  QStringLiteral("PurposeId"),
                                  &R::PurposeId,
                                  {PlainIdCol(QStringLiteral("AccountGroupId"), &R::AccountGroupId),
                                   StrCol(QStringLiteral("Name"), &R::Name, 35),
                                   BoolCol(QStringLiteral("IsAdvancePayment"), &R::IsAdvancePayment),
                                   BoolCol(QStringLiteral("IsStatementPayment"), &R::IsStatementPayment),
                                   IdCol(QStringLiteral("ServiceGroupId"), &R::ServiceGroupId),
                                   PlainIntCol(QStringLiteral("Sequence"), &R::Sequence)}};
    return def;
}

// Both link tables share this column list, so a column added here must exist in both of them.
TTableDef<TPurposeServiceRec> MakeLinksDef(const QString &table)
{
    using R = TPurposeServiceRec;
    return {table,
            QStringLiteral("PurposeServiceId"),
            &R::PurposeServiceId,
            {PlainIdCol(QStringLiteral("PurposeId"), &R::PurposeId),
             PlainIdCol(QStringLiteral("ServiceId"), &R::ServiceId),
             IdCol(QStringLiteral("ServicePartId"), &R::ServicePartId)}};
}

// The link table of the open database's bookkeeping mode.
const TTableDef<TPurposeServiceRec> &LinksDef()
{
    // Both descriptions are built on the first call, but the mode is asked anew each time. Opening
    // a database of the other mode thus switches the table without a restart; keeping the returned
    // reference across such a change would keep the old table.
    static const TTableDef<TPurposeServiceRec> single = MakeLinksDef(QStringLiteral("PurposeServices"));
    static const TTableDef<TPurposeServiceRec> twin = MakeLinksDef(QStringLiteral("DPurposeServices"));
    return dmDBGlobal->Bookkeeping() == TBookkeeping::SingleEntry ? single : twin;
}
} // namespace

void GetAccountGroups(std::vector<TAccountGroupRec> *list)
{
    const auto &def = AccountGroupsDef();
    ReadRecords(list, SelectSql(def, QStringLiteral("order by Sequence")), KeyAndColumns(def));
}

void GetPurposes(std::vector<TPurposeRec> *list)
{
    // The two tables share column names such as Name and Sequence, hence the alias. The left join
    // keeps purposes that have no account group, as an inner join would drop them from the list.
    ReadRecords(list,
                SelectSqlAs(PurposesDef(), QStringLiteral("P"),
                            QStringLiteral("left join AccountGroups AG on P.AccountGroupId = AG.AccountGroupId "
                                           "order by AG.Sequence, P.Sequence")),
                KeyAndColumns(PurposesDef()));
}

void InsertPurpose(TTransaction *tx, TPurposeRec &purpose)
{
    InsertRecord(tx, PurposesDef(), purpose);
}

void UpdatePurpose(TTransaction *tx, const TPurposeRec &purpose)
{
    UpdateRecord(tx, PurposesDef(), purpose);
}

void DeletePurpose(TTransaction *tx, const TPurposeRec &purpose)
{
    // Removes the purpose's own row; nothing here deals with its service links, which have
    // DeletePurposeServices.
    DeleteRecord(tx, PurposesDef(), purpose);
}

void GetPurposeServices(std::vector<TPurposeServiceRec> *list)
{
    // Tested before LinksDef, so a call without a list does not even ask for the bookkeeping mode.
    // The rows come in no promised order.
    if (!list)
        return;
    const auto &def = LinksDef();
    ReadRecords(list, SelectSql(def), KeyAndColumns(def));
}

void InsertPurposeService(TTransaction *tx, TPurposeServiceRec &link)
{
    InsertRecord(tx, LinksDef(), link);
}

void DeletePurposeServices(TTransaction *tx, const TPurposeRec &purpose)
{
    // Matches on PurposeId instead of the link's own key, so one statement covers all links of the
    // purpose in the table of the current mode.
    DeleteRecordById(tx, LinksDef().Table, QStringLiteral("PurposeId"), purpose.PurposeId);
}
