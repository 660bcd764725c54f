#include "db/tables/Liabilities.h"

#include "db/DBGlobal.h"
#include "db/TableAccess.h"

namespace {
using RLiability = TLiabilityRec;

TTableDef<RLiability> MakeLiabilityDef(bool doubleEntry)
{
    TTableDef<RLiability> def{doubleEntry ? QStringLiteral("DLiabilities") : QStringLiteral("Liabilities"),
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
    if (doubleEntry) {
        def.Columns.insert(def.Columns.begin(), IdCol(QStringLiteral("VoucherTypeId"), &RLiability::VoucherTypeId));
        // the item comes before the service
        def.Columns.insert(def.Columns.begin() + 6, IdCol(QStringLiteral("PurposeId"), &RLiability::PurposeId));
    }
    return def;
}

const TTableDef<RLiability> &LiabilityDef(bool doubleEntry)
{
    static const TTableDef<RLiability> single = MakeLiabilityDef(false);
    static const TTableDef<RLiability> twin = MakeLiabilityDef(true);
    return doubleEntry ? twin : single;
}

const TTableDef<RLiability> &ModeDef()
{
    return LiabilityDef(dmDBGlobal->Bookkeeping() == TBookkeeping::DoubleEntry);
}
} // namespace

void GetLiabilities(TLiabilityList *list)
{
    ReadRecords(list, SelectSql(LiabilityDef(false), QStringLiteral("order by VoucherNr, LiabilityId")),
                KeyAndColumns(LiabilityDef(false)));
}

void GetDLiabilities(TLiabilityList *list)
{
    ReadRecords(list, SelectSql(LiabilityDef(true), QStringLiteral("order by VoucherTypeId, VoucherNr, LiabilityId")),
                KeyAndColumns(LiabilityDef(true)));
}

void InsertLiability(TTransaction *tx, TLiabilityRec &liability)
{
    InsertRecord(tx, LiabilityDef(false), liability);
}

void InsertDLiability(TTransaction *tx, TLiabilityRec &liability)
{
    InsertRecord(tx, LiabilityDef(true), liability);
}

void UpdateLiability(TTransaction *tx, const TLiabilityRec &liability)
{
    UpdateRecord(tx, LiabilityDef(false), liability);
}

void UpdateDLiability(TTransaction *tx, const TLiabilityRec &liability)
{
    UpdateRecord(tx, LiabilityDef(true), liability);
}

void DeleteLiability(TTransaction *tx, const TLiabilityRec &liability)
{
    DeleteRecord(tx, ModeDef(), liability);
}

void UpdateLiabilityVoucherNr(TTransaction *tx, int32_t liabilityId, int32_t voucherNr)
{
    ExecInTx(tx, QStringLiteral("update %1 set VoucherNr = :VoucherNr where LiabilityId = :Id").arg(ModeDef().Table),
             {{QStringLiteral("VoucherNr"), IntParam(voucherNr)}, {QStringLiteral("Id"), IdParam(liabilityId)}});
}
