#include "db/tables/Liabilities.h"

#include "db/DBGlobal.h"
#include "db/TableAccess.h"

namespace {
using R = TLiabilityRec;

TTableDef<R> MakeDef(bool doubleEntry)
{
    TTableDef<R> def{
        doubleEntry ? QStringLiteral("DLiabilities") : QStringLiteral("Liabilities"),
        QStringLiteral("LiabilityId"),
        &R::LiabilityId,
        {IdCol(QStringLiteral("PartnerId"), &R::PartnerId), StrCol(QStringLiteral("InvoiceNr"), &R::InvoiceNr, 15),
         PlainIntCol(QStringLiteral("VoucherNr"), &R::VoucherNr), DateCol(QStringLiteral("IssueDate"), &R::IssueDate),
         DateCol(QStringLiteral("MaturityDate"), &R::MaturityDate), IdCol(QStringLiteral("ServiceId"), &R::ServiceId),
         DateCol(QStringLiteral("FromPeriod"), &R::FromPeriod), DateCol(QStringLiteral("ToPeriod"), &R::ToPeriod),
         PlainAmountCol(QStringLiteral("Payment"), &R::Payment), AmountCol(QStringLiteral("Amount"), &R::Amount),
         StrCol(QStringLiteral("Description"), &R::Description, 40)}};
    if (doubleEntry) {
        def.Columns.insert(def.Columns.begin(), IdCol(QStringLiteral("VoucherTypeId"), &R::VoucherTypeId));
        // the item comes before the service
        def.Columns.insert(def.Columns.begin() + 6, IdCol(QStringLiteral("PurposeId"), &R::PurposeId));
    }
    return def;
}

const TTableDef<R> &Def(bool doubleEntry)
{
    static const TTableDef<R> single = MakeDef(false);
    static const TTableDef<R> twin = MakeDef(true);
    return doubleEntry ? twin : single;
}

const TTableDef<R> &ModeDef()
{
    return Def(!dmDBGlobal->IsSingleEntry());
}
} // namespace

void GetLiabilities(TLiabilityList *list)
{
    ReadRecords(list, SelectSql(Def(false), QStringLiteral("order by VoucherNr, LiabilityId")),
                KeyAndColumns(Def(false)));
}

void GetDLiabilities(TLiabilityList *list)
{
    ReadRecords(list, SelectSql(Def(true), QStringLiteral("order by VoucherTypeId, VoucherNr, LiabilityId")),
                KeyAndColumns(Def(true)));
}

void InsertLiability(TTransaction *tx, TLiabilityRec &liability)
{
    InsertRecord(tx, Def(false), liability);
}

void InsertDLiability(TTransaction *tx, TLiabilityRec &liability)
{
    InsertRecord(tx, Def(true), liability);
}

void UpdateLiability(TTransaction *tx, const TLiabilityRec &liability)
{
    UpdateRecord(tx, Def(false), liability);
}

void UpdateDLiability(TTransaction *tx, const TLiabilityRec &liability)
{
    UpdateRecord(tx, Def(true), liability);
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
