/*
 * Receivables and their splits into services are stored in one pair of tables for single entry and
 * another for double entry. Loading, inserting and updating whole receivables have a function per
 * mode, which uses its table whatever database is open. Deleting, the one-column updates and all
 * work on splits ask the data module for the mode instead. The caller must therefore pick the
 * function that matches the open database, or a receivable and its splits would be looked for in
 * different pairs of tables.
 */
#include "db/tables/Receivables.h"

#include "db/DBGlobal.h"
#include "db/TableAccess.h"
#include "db/tables/BookEntries.h"

namespace {
using RReceivable = TReceivableRec;

// The shared columns are listed once, and double entry gets its two extra ones added. In single
// entry VoucherTypeId and PurposeId have no column, so they keep their default 0 on loading and
// are not stored.
TTableDef<RReceivable> MakeReceivableDef(TBookkeeping mode)
{
    TTableDef<RReceivable> def{mode == TBookkeeping::DoubleEntry ? QStringLiteral("DReceivables")
                                                                 : QStringLiteral("Receivables"),
                               QStringLiteral("ReceivableId"),
                               &RReceivable::ReceivableId,
                               {IdCol(QStringLiteral("PartnerId"), &RReceivable::PartnerId),
                                IdCol(QStringLiteral("OwnerId"), &RReceivable::OwnerId),
                                StrCol(QStringLiteral("InvoiceNr"), &RReceivable::InvoiceNr, 15),
                                PlainIntCol(QStringLiteral("VoucherNr"), &RReceivable::VoucherNr),
                                DateCol(QStringLiteral("IssueDate"), &RReceivable::IssueDate),
                                DateCol(QStringLiteral("MaturityDate"), &RReceivable::MaturityDate),
                                DateCol(QStringLiteral("FromPeriod"), &RReceivable::FromPeriod),
                                DateCol(QStringLiteral("ToPeriod"), &RReceivable::ToPeriod),
                                PlainAmountCol(QStringLiteral("Payment"), &RReceivable::Payment),
                                StrCol(QStringLiteral("Description"), &RReceivable::Description, 40),
                                BoolCol(QStringLiteral("IsStatement"), &RReceivable::IsStatement),
                                BoolCol(QStringLiteral("IsPenalizable"), &RReceivable::IsPenalizable),
                                BoolCol(QStringLiteral("IsPenaltyStop"), &RReceivable::IsPenaltyStop),
                                IdCol(QStringLiteral("ReminderId"), &RReceivable::ReminderId),
                                IdCol(QStringLiteral("PenaltyId"), &RReceivable::PenaltyId)}};
    // The order of the two inserts matters. MaturityDate starts at index 5 and moves to 6 once
    // VoucherTypeId is put in front, so index 7 is the place right behind it, before FromPeriod. A
    // column added to the shared list ahead of that point shifts the 7 as well.
    if (mode == TBookkeeping::DoubleEntry) {
        def.Columns.insert(def.Columns.begin(), IdCol(QStringLiteral("VoucherTypeId"), &RReceivable::VoucherTypeId));
        // the item comes after MaturityDate
        def.Columns.insert(def.Columns.begin() + 7, IdCol(QStringLiteral("PurposeId"), &RReceivable::PurposeId));
    }
    return def;
}

// Both descriptions are built on the first call, whichever mode is asked for, and live for the
// rest of the run.
const TTableDef<RReceivable> &ReceivableDef(TBookkeeping mode)
{
    static const TTableDef<RReceivable> single = MakeReceivableDef(TBookkeeping::SingleEntry);
    static const TTableDef<RReceivable> twin = MakeReceivableDef(TBookkeeping::DoubleEntry);
    return mode == TBookkeeping::DoubleEntry ? twin : single;
}

TBookkeeping OpenMode()
{
    return dmDBGlobal->Bookkeeping();
}

// ReceivableId comes last to give receivables with equal voucher numbers a stable order. In double
// entry the type leads: voucher 9 of type 1 comes before voucher 2 of type 2.
QString ListSql(TBookkeeping mode)
{
    return SelectSql(ReceivableDef(mode), mode == TBookkeeping::DoubleEntry
                                              ? QStringLiteral("order by VoucherTypeId, VoucherNr, ReceivableId")
                                              : QStringLiteral("order by VoucherNr, ReceivableId"));
}

// Writes a single column and leaves the rest of the row alone, so the caller needs no full,
// current record. Table and column names cannot be bound as parameters and are put into the text,
// so column must be a fixed name from this code; the value and the id are bound. For a voucher
// number in single entry the text is "update Receivables set VoucherNr = :Value where ReceivableId
// = :Id".
void SetColumn(TTransaction *tx, int32_t receivableId, const QString &column, const QVariant &value)
{
    ExecInTx(tx,
             QStringLiteral("update %1 set %2 = :Value where ReceivableId = :Id")
                 .arg(ReceivableDef(OpenMode()).Table, column),
             {{QStringLiteral("Value"), value}, {QStringLiteral("Id"), IdParam(receivableId)}});
}

// Must choose by the same mode as ReceivableDef(OpenMode()), so that splits and their receivable
// stay in the same pair of tables.
QString PaymentsTable()
{
    return OpenMode() == TBookkeeping::DoubleEntry ? QStringLiteral("DReceivablePayments")
                                                   : QStringLiteral("ReceivablePayments");
}

// The ReceivableId column lands in DocumentId, the record's general name for the document a split
// belongs to. Both split queries select exactly these three columns.
const TColumns<TServicePaymentRec> &PaymentColumns()
{
    using P = TServicePaymentRec;
    static const TColumns<P> cols{IdCol(QStringLiteral("ReceivableId"), &P::DocumentId),
                                  IdCol(QStringLiteral("ServiceId"), &P::ServiceId),
                                  PlainAmountCol(QStringLiteral("Payment"), &P::Payment)};
    return cols;
}
} // namespace

void GetReceivables(TReceivableList *list)
{
    ReadRecords(list, ListSql(TBookkeeping::SingleEntry), KeyAndColumns(ReceivableDef(TBookkeeping::SingleEntry)));
}

void GetReceivablesTx(TTransaction *tx, TReceivableList *list)
{
    // Reads inside the caller's transaction and so sees its changes before they are committed. The
    // same holds for the double-entry counterpart.
    ReadRecordsTx(tx, list, ListSql(TBookkeeping::SingleEntry),
                  KeyAndColumns(ReceivableDef(TBookkeeping::SingleEntry)));
}

void GetDReceivables(TReceivableList *list)
{
    ReadRecords(list, ListSql(TBookkeeping::DoubleEntry), KeyAndColumns(ReceivableDef(TBookkeeping::DoubleEntry)));
}

void GetDReceivablesTx(TTransaction *tx, TReceivableList *list)
{
    ReadRecordsTx(tx, list, ListSql(TBookkeeping::DoubleEntry),
                  KeyAndColumns(ReceivableDef(TBookkeeping::DoubleEntry)));
}

void InsertReceivable(TTransaction *tx, TReceivableRec &receivable)
{
    // The table is fixed by the function, not by the open database; a VoucherTypeId or PurposeId
    // set in the record is not stored here.
    InsertRecord(tx, ReceivableDef(TBookkeeping::SingleEntry), receivable);
}

void InsertDReceivable(TTransaction *tx, TReceivableRec &receivable)
{
    InsertRecord(tx, ReceivableDef(TBookkeeping::DoubleEntry), receivable);
}

void UpdateReceivable(TTransaction *tx, const TReceivableRec &receivable)
{
    UpdateRecord(tx, ReceivableDef(TBookkeeping::SingleEntry), receivable);
}

void UpdateDReceivable(TTransaction *tx, const TReceivableRec &receivable)
{
    UpdateRecord(tx, ReceivableDef(TBookkeeping::DoubleEntry), receivable);
}

void DeleteReceivable(TTransaction *tx, const TReceivableRec &receivable)
{
    // Unlike the inserts and updates above, this one follows the open mode and serves both kinds
    // of receivable. It deletes the receivable's row; the splits have DeleteReceivablePayments.
    DeleteRecord(tx, ReceivableDef(OpenMode()), receivable);
}

void UpdateReceivableVoucherNr(TTransaction *tx, int32_t receivableId, int32_t voucherNr)
{
    SetColumn(tx, receivableId, QStringLiteral("VoucherNr"), IntParam(voucherNr));
}

void UpdateReceivablePenalizable(TTransaction *tx, int32_t receivableId, bool isPenalizable)
{
    SetColumn(tx, receivableId, QStringLiteral("IsPenalizable"), BoolParam(isPenalizable));
}

void UpdateReceivablePenaltyStop(TTransaction *tx, int32_t receivableId, bool isPenaltyStop)
{
    SetColumn(tx, receivableId, QStringLiteral("IsPenaltyStop"), BoolParam(isPenaltyStop));
}

void UpdateReceivableReminder(TTransaction *tx, int32_t receivableId, int32_t reminderId)
{
    // Passed as an id, not as a plain number like the voucher number, to match the IdCol that
    // reads the column back.
    SetColumn(tx, receivableId, QStringLiteral("ReminderId"), IdParam(reminderId));
}

void GetReceivablePayments(int32_t receivableId, std::vector<TServicePaymentRec> *list)
{
    ReadRecords(
        list,
        QStringLiteral("select ReceivableId, ServiceId, Payment from %1 where ReceivableId = :Id").arg(PaymentsTable()),
        PaymentColumns(), {{QStringLiteral("Id"), IdParam(receivableId)}});
}

void GetAllReceivablePayments(std::vector<TServicePaymentRec> *list)
{
    // One query instead of one per receivable. The sort puts the splits of a receivable next to
    // each other, so a caller can go through them group by group.
    ReadRecords(list,
                QStringLiteral("select ReceivableId, ServiceId, Payment from %1 order by ReceivableId, ServiceId")
                    .arg(PaymentsTable()),
                PaymentColumns(), {});
}

void InsertReceivablePayment(TTransaction *tx, const TServicePaymentRec &split)
{
    // DocumentId must already hold the id of the receivable, so a new receivable is inserted
    // before its splits. The table follows the open mode, as in the reads.
    ExecInTx(tx,
             QStringLiteral("insert into %1 (ReceivableId, ServiceId, Payment) values (:Id, :ServiceId, :Payment)")
                 .arg(PaymentsTable()),
             {{QStringLiteral("Id"), IdParam(split.DocumentId)},
              {QStringLiteral("ServiceId"), IdParam(split.ServiceId)},
              {QStringLiteral("Payment"), AmountParam(split.Payment)}});
}

void DeleteReceivablePayments(TTransaction *tx, const TReceivableRec &receivable)
{
    // Matches on the receivable's id, so all its splits go at once. To replace them, call this
    // first and then insert the new ones in the same transaction; the other order would delete the
    // new splits too.
    DeleteRecordById(tx, PaymentsTable(), QStringLiteral("ReceivableId"), receivable.ReceivableId);
}
