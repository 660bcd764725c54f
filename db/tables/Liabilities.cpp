/*
 * Reads and writes liabilities in one of two tables, using one record type for both bookkeeping
 * modes. MakeLiabilityDef builds the column list for a mode and LiabilityDef keeps both results.
 * The list, insert and update functions name their table themselves, whatever database is open.
 * Deleting and renumbering go through ModeDef instead, which asks dmDBGlobal for the current mode.
 */
#include "db/tables/Liabilities.h"

#include "db/DBGlobal.h"
#include "db/TableAccess.h"

namespace {
using RLiability = TLiabilityRec;

// Starts from the columns common to both tables and adds the two that only DLiabilities has. In
// single entry VoucherTypeId and PurposeId are therefore neither selected nor written.
TTableDef<RLiability> MakeLiabilityDef(TBookkeeping mode)
{
    TTableDef<RLiability> def{mode == TBookkeeping::DoubleEntry ? QStringLiteral("DLiabilities")
                                                                : QStringLiteral("Liabilities"),
                              QStringLiteral("LiabilityId"),
                              &RLiability::LiabilityId,
                              {IdCol(QStringLiteral("PartnerId"), &RLiability::PartnerId),
                               StrCol(QStringLiteral("InvoiceNr"), &RLiability::InvoiceNr, 15),
                               PlainIntCol(QStringLiteral("VoucherNr"), &RLiability::VoucherNr),
                               DateCol(QStringLiteral("IssueDate"), &RLiability::IssueDate),
                               DateCol(QStringLiteral("MaturityDate"), &RLiability::MaturityDate),
                               IdCol(QStringLiteral("ServiceId"), &RLiability::ServiceId),
                               DateCol(QStringLiteral("FromPeriod"), &RLiability::FromPeriod),
                               DateCol(QStringLiteral("ToPeriod"), &RLiability::ToPeriod),
                               PlainAmountCol(QStringLiteral("Payment"), &RLiability::Payment),
                               AmountCol(QStringLiteral("Amount"), &RLiability::Amount),
                               StrCol(QStringLiteral("Description"), &RLiability::Description, 40)}};
    if (mode == TBookkeeping::DoubleEntry) {
        // The order of the two inserts matters. With VoucherTypeId in front, ServiceId moves from
        // index 5 to 6, so begin() + 6 puts PurposeId just before it. Done the other way round,
        // PurposeId would land after ServiceId. A column added ahead of ServiceId shifts this
        // index too.
        def.Columns.insert(def.Columns.begin(), IdCol(QStringLiteral("VoucherTypeId"), &RLiability::VoucherTypeId));
        // the item comes before the service
        def.Columns.insert(def.Columns.begin() + 6, IdCol(QStringLiteral("PurposeId"), &RLiability::PurposeId));
    }
    return def;
}

const TTableDef<RLiability> &LiabilityDef(TBookkeeping mode)
{
    // Both definitions are built on the first call, whichever mode is asked for, so the returned
    // references stay valid when the mode changes.
    static const TTableDef<RLiability> single = MakeLiabilityDef(TBookkeeping::SingleEntry);
    static const TTableDef<RLiability> twin = MakeLiabilityDef(TBookkeeping::DoubleEntry);
    return mode == TBookkeeping::DoubleEntry ? twin : single;
}

const TTableDef<RLiability> &ModeDef()
{
    // Asked anew on each call rather than kept, so the choice follows the mode dmDBGlobal reports
    // at that moment.
    return LiabilityDef(dmDBGlobal->Bookkeeping());
}
} // namespace

void GetLiabilities(TLiabilityList *list)
{
    ReadRecords(list,
                SelectSql(LiabilityDef(TBookkeeping::SingleEntry), QStringLiteral("order by VoucherNr, LiabilityId")),
                KeyAndColumns(LiabilityDef(TBookkeeping::SingleEntry)));
}

void GetDLiabilities(TLiabilityList *list)
{
    ReadRecords(list,
                SelectSql(LiabilityDef(TBookkeeping::DoubleEntry),
                          QStringLiteral("order by VoucherTypeId, VoucherNr, LiabilityId")),
                KeyAndColumns(LiabilityDef(TBookkeeping::DoubleEntry)));
}

void InsertLiability(TTransaction *tx, TLiabilityRec &liability)
{
    InsertRecord(tx, LiabilityDef(TBookkeeping::SingleEntry), liability);
}

void InsertDLiability(TTransaction *tx, TLiabilityRec &liability)
{
    InsertRecord(tx, LiabilityDef(TBookkeeping::DoubleEntry), liability);
}

void UpdateLiability(TTransaction *tx, const TLiabilityRec &liability)
{
    UpdateRecord(tx, LiabilityDef(TBookkeeping::SingleEntry), liability);
}

void UpdateDLiability(TTransaction *tx, const TLiabilityRec &liability)
{
    UpdateRecord(tx, LiabilityDef(TBookkeeping::DoubleEntry), liability);
}

// The record doesn't say which table it came from, so it must belong to the current mode; the same
// id in the other table would be a different liability.
void DeleteLiability(TTransaction *tx, const TLiabilityRec &liability)
{
    DeleteRecord(tx, ModeDef(), liability);
}

// Writes this one column and leaves the rest of the row alone, so no full record is needed. Only
// the table name is put into the text, from the definition; the values are bound.
void UpdateLiabilityVoucherNr(TTransaction *tx, int32_t liabilityId, int32_t voucherNr)
{
    ExecInTx(tx, QStringLiteral("update %1 set VoucherNr = :VoucherNr where LiabilityId = :Id").arg(ModeDef().Table),
             {{QStringLiteral("VoucherNr"), IntParam(voucherNr)}, {QStringLiteral("Id"), IdParam(liabilityId)}});
}
