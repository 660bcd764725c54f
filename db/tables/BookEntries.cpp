#include "db/tables/BookEntries.h"

#include "db/DBGlobal.h"
#include "db/TableAccess.h"

#include <QStringList>

namespace {
using R = TBookEntryRec;

// A missing service part is the undivided part 0 (the column takes no NULL).
TColumn<R> ServicePartCol()
{
    TColumn<R> c = IdCol(QStringLiteral("ServicePartId"), &R::ServicePartId);
    c.Param = [](const R &r) { return IdParam(r.ServicePartId == NullId ? 0 : r.ServicePartId); };
    return c;
}

TTableDef<R> MakeDef(bool doubleEntry)
{
    TTableDef<R> def{
        doubleEntry ? QStringLiteral("DBookEntries") : QStringLiteral("BookEntries"),
        QStringLiteral("BookEntryId"),
        &R::BookEntryId,
        {IdCol(QStringLiteral("BankAccountId"), &R::BankAccountId), BoolCol(QStringLiteral("IsIncome"), &R::IsIncome),
         PlainIntCol(QStringLiteral("SequenceNr"), &R::SequenceNr), DateCol(QStringLiteral("EntryDate"), &R::EntryDate),
         PlainIntCol(QStringLiteral("VoucherNr"), &R::VoucherNr),
         PlainIdCol(QStringLiteral("PurposeId"), &R::PurposeId), IdCol(QStringLiteral("PartnerId"), &R::PartnerId),
         IdCol(QStringLiteral("OwnerId"), &R::OwnerId), ServicePartCol(),
         DateCol(QStringLiteral("FromPeriod"), &R::FromPeriod), DateCol(QStringLiteral("ToPeriod"), &R::ToPeriod),
         IdCol(QStringLiteral("LiabilityId"), &R::LiabilityId), IdCol(QStringLiteral("ReceivableId"), &R::ReceivableId),
         PlainAmountCol(QStringLiteral("Payment"), &R::Payment),
         StrCol(QStringLiteral("Description"), &R::Description, 60), BoolCol(QStringLiteral("IsLocked"), &R::IsLocked),
         BoolCol(QStringLiteral("IsMarked"), &R::IsMarked)}};
    if (doubleEntry)
        def.Columns.insert(def.Columns.begin() + 1, IdCol(QStringLiteral("VoucherTypeId"), &R::VoucherTypeId));
    return def;
}

// The full update leaves the book and the number alone.
TTableDef<R> MakeUpdateDef(bool doubleEntry)
{
    TTableDef<R> def = MakeDef(doubleEntry);
    for (auto &c : def.Columns)
        if (c.Name == QLatin1String("BankAccountId") || c.Name == QLatin1String("SequenceNr"))
            c.Written = false;
    return def;
}

const TTableDef<R> &Def(bool doubleEntry)
{
    static const TTableDef<R> single = MakeDef(false);
    static const TTableDef<R> twin = MakeDef(true);
    return doubleEntry ? twin : single;
}

const TTableDef<R> &UpdateDef(bool doubleEntry)
{
    static const TTableDef<R> single = MakeUpdateDef(false);
    static const TTableDef<R> twin = MakeUpdateDef(true);
    return doubleEntry ? twin : single;
}

bool DoubleMode()
{
    return !dmDBGlobal->IsSingleEntry();
}

QString EntriesTable()
{
    return Def(DoubleMode()).Table;
}

QString SplitsTable()
{
    return DoubleMode() ? QStringLiteral("DServicePayments") : QStringLiteral("ServicePayments");
}

void ReadEntries(bool doubleEntry, std::vector<R> *list, const QString &tail, const TParams &params = {})
{
    const auto &def = Def(doubleEntry);
    ReadRecords(list, SelectSql(def, tail), KeyAndColumns(def), params);
}

// The entries that pay a document of the given column, with only the
// columns of a payment.
void ReadPaymentEntries(const QString &documentColumn, std::vector<R> *list)
{
    static const QStringList wanted{QStringLiteral("BankAccountId"), QStringLiteral("IsIncome"),
                                    QStringLiteral("EntryDate"), QStringLiteral("VoucherNr"),
                                    QStringLiteral("Payment")};
    const auto &def = Def(DoubleMode());
    TColumns<R> cols{KeyAndColumns(def).front()};
    for (const auto &c : def.Columns)
        if (wanted.contains(c.Name) || c.Name == documentColumn)
            cols.push_back(c);
    QStringList names;
    for (const auto &c : cols)
        names << c.Name;
    ReadRecords(list,
                QStringLiteral("select %1 from %2 where %3 is not null order by EntryDate")
                    .arg(names.join(QStringLiteral(", ")), def.Table, documentColumn),
                cols);
}

const TColumns<TServicePaymentRec> &SplitColumns()
{
    using S = TServicePaymentRec;
    static const TColumns<S> cols{PlainIdCol(QStringLiteral("BookEntryId"), &S::DocumentId),
                                  PlainIdCol(QStringLiteral("ServiceId"), &S::ServiceId),
                                  PlainAmountCol(QStringLiteral("Payment"), &S::Payment)};
    return cols;
}

int32_t Insert(bool doubleEntry, TTransaction *tx, R &entry)
{
    const auto &def = Def(doubleEntry);
    const QDate day = QDateFromDate(entry.EntryDate);
    R row = entry;
    RequireActive(tx);
    {
        const QVariant highest = SelectValue(
            *tx,
            QStringLiteral("select max(SequenceNr) from %1 where EntryDate >= :First and EntryDate <= :Last")
                .arg(def.Table),
            {{QStringLiteral("First"), DateParam(EncodeDate(day.year(), 1, 1))},
             {QStringLiteral("Last"), DateParam(EncodeDate(day.year(), 12, 31))}});
        row.SequenceNr = (highest.isNull() ? 0 : highest.toInt()) + 1;
        InsertRecord(tx, def, row);
    }
    entry.BookEntryId = row.BookEntryId;
    entry.SequenceNr = row.SequenceNr;
    return row.SequenceNr;
}

void UpdateDescriptionBy(TTransaction *tx, const QString &documentColumn, int32_t documentId, const QString &text)
{
    ExecInTx(tx, QStringLiteral("update %1 set Description = :Text where %2 = :Id").arg(EntriesTable(), documentColumn),
             {{QStringLiteral("Text"), StrParam(text.left(60))}, {QStringLiteral("Id"), documentId}});
}
} // namespace

void GetBookEntries(std::vector<R> *list)
{
    ReadEntries(false, list, QStringLiteral("order by SequenceNr"));
}
void GetBookEntriesInIdOrder(std::vector<R> *list)
{
    ReadEntries(false, list, QStringLiteral("order by BookEntryId"));
}
void GetDBookEntries(std::vector<R> *list)
{
    ReadEntries(true, list, QStringLiteral("order by SequenceNr"));
}
void GetDBookEntriesInIdOrder(std::vector<R> *list)
{
    ReadEntries(true, list, QStringLiteral("order by BookEntryId"));
}
void GetModeBookEntriesTx(TTransaction *tx, std::vector<R> *list)
{
    const auto &def = Def(DoubleMode());
    ReadRecordsTx(tx, list, SelectSql(def, QStringLiteral("order by SequenceNr")), KeyAndColumns(def));
}

void GetBookEntry(int32_t bookEntryId, R &entry)
{
    entry = R{};
    entry.BookEntryId = NullId;
    std::vector<R> found;
    ReadEntries(false, &found, QStringLiteral("where BookEntryId = :Id"), {{QStringLiteral("Id"), bookEntryId}});
    if (!found.empty())
        entry = found.front();
}

void GetDBookEntry(int32_t bookEntryId, R &entry)
{
    std::vector<R> found;
    ReadEntries(true, &found, QStringLiteral("where BookEntryId = :Id"), {{QStringLiteral("Id"), bookEntryId}});
    if (!found.empty())
        entry = found.front();
}

void GetLiabilityPaymentEntries(std::vector<R> *list)
{
    ReadPaymentEntries(QStringLiteral("LiabilityId"), list);
}
void GetReceivablePaymentEntries(std::vector<R> *list)
{
    ReadPaymentEntries(QStringLiteral("ReceivableId"), list);
}

void GetServicePayments(std::vector<TServicePaymentRec> *list)
{
    if (!list)
        return;
    ReadRecords(
        list, QStringLiteral("select BookEntryId, ServiceId, Payment from %1 order by BookEntryId").arg(SplitsTable()),
        SplitColumns());
}

void GetServicePaymentsOfEntry(int32_t bookEntryId, std::vector<TServicePaymentRec> *list)
{
    if (!list)
        return;
    ReadRecords(
        list,
        QStringLiteral("select BookEntryId, ServiceId, Payment from %1 where BookEntryId = :Id").arg(SplitsTable()),
        SplitColumns(), {{QStringLiteral("Id"), bookEntryId}});
}

void GetOwnerServicePaymentsForPeriod(TTransaction *tx, int32_t excludedId, int32_t ownerId, TDateTime periodDate,
                                      TDateTime entryDateLimit, std::vector<TServicePaymentRec> *list,
                                      const TAmountConversion &convert)
{
    if (!list)
        return;
    list->clear();
    const QDate period = QDateFromDate(periodDate);
    const TDateTime periodEnd = DateFromQDate(QDate(period.year(), period.month(), period.daysInMonth()));
    QString sql = QStringLiteral("select SP.BookEntryId, SP.ServiceId, SP.Payment, BE.EntryDate from %1 SP "
                                 "inner join %2 BE on (BE.BookEntryId = SP.BookEntryId) and (BE.OwnerId = :Owner) "
                                 "where (BE.PurposeId = 2) and (BE.BookEntryId <> :Excluded) "
                                 "and (BE.FromPeriod >= :PeriodFirst) and (BE.FromPeriod <= :PeriodLast)")
                      .arg(SplitsTable(), EntriesTable());
    TParams params{{QStringLiteral("Owner"), ownerId},
                   {QStringLiteral("Excluded"), excludedId},
                   {QStringLiteral("PeriodFirst"), DateParam(periodDate)},
                   {QStringLiteral("PeriodLast"), DateParam(periodEnd)}};
    if (entryDateLimit != NullDate) {
        sql += QStringLiteral(" and (BE.EntryDate <= :Limit)");
        params.push_back({QStringLiteral("Limit"), DateParam(entryDateLimit)});
    }
    InTransaction(tx, [&] {
        TSqlQuery q(*tx);
        q.Exec(sql, params);
        while (q.Next()) {
            TServicePaymentRec split;
            split.DocumentId = q.AsId(0);
            split.ServiceId = q.AsId(1);
            split.Payment = NullAmountToZero(q.AsAmount(2));
            if (convert)
                split.Payment = convert(q.AsDate(3), split.Payment, periodDate);
            list->push_back(split);
        }
    });
}

void GetOwnerServicePaymentsInRange(TTransaction *tx, int32_t excludedId, int32_t ownerId, TDateTime fromDate,
                                    TDateTime toDate, std::vector<TOwnerServicePaymentRec> *list)
{
    if (!list)
        return;
    list->clear();
    const QString sql =
        QStringLiteral("select SP.BookEntryId, SP.ServiceId, SP.Payment, BE.EntryDate, BE.FromPeriod "
                       "from %1 SP "
                       "inner join %2 BE on (BE.BookEntryId = SP.BookEntryId) and (BE.OwnerId = :Owner) "
                       "where (BE.PurposeId = 2) and (BE.BookEntryId <> :Excluded) "
                       "and (BE.FromPeriod >= :First) and (BE.FromPeriod <= :Last) "
                       "order by BE.FromPeriod")
            .arg(SplitsTable(), EntriesTable());
    InTransaction(tx, [&] {
        TSqlQuery q(*tx);
        q.Exec(sql, {{QStringLiteral("Owner"), ownerId},
                     {QStringLiteral("Excluded"), excludedId},
                     {QStringLiteral("First"), DateParam(fromDate)},
                     {QStringLiteral("Last"), DateParam(toDate)}});
        while (q.Next()) {
            TOwnerServicePaymentRec split;
            split.BookEntryId = q.AsId(0);
            split.ServiceId = q.AsId(1);
            split.Payment = NullAmountToZero(q.AsAmount(2));
            split.EntryDate = q.AsDate(3);
            split.FromPeriod = q.AsDate(4);
            list->push_back(split);
        }
    });
}

int32_t InsertBookEntry(TTransaction *tx, R &entry)
{
    return Insert(false, tx, entry);
}
int32_t InsertDBookEntry(TTransaction *tx, R &entry)
{
    return Insert(true, tx, entry);
}
void UpdateBookEntry(TTransaction *tx, const R &entry)
{
    UpdateRecord(tx, UpdateDef(false), entry);
}
void UpdateDBookEntry(TTransaction *tx, const R &entry)
{
    UpdateRecord(tx, UpdateDef(true), entry);
}

void DeleteBookEntry(TTransaction *tx, const R &entry)
{
    DeleteRecordById(tx, EntriesTable(), QStringLiteral("BookEntryId"), entry.BookEntryId);
}

void UpdateBookEntryNumbers(TTransaction *tx, int32_t bookEntryId, int32_t sequenceNr, int32_t voucherNr)
{
    QStringList sets;
    TParams params{{QStringLiteral("Id"), bookEntryId}};
    if (sequenceNr > 0) {
        sets << QStringLiteral("SequenceNr = :Seq");
        params.push_back({QStringLiteral("Seq"), sequenceNr});
    }
    if (voucherNr > 0) {
        sets << QStringLiteral("VoucherNr = :Voucher");
        params.push_back({QStringLiteral("Voucher"), voucherNr});
    }
    if (sets.isEmpty())
        return;
    ExecInTx(
        tx,
        QStringLiteral("update %1 set %2 where BookEntryId = :Id").arg(EntriesTable(), sets.join(QStringLiteral(", "))),
        params);
}

void UpdateBookEntryMarked(TTransaction *tx, int32_t bookEntryId, bool marked)
{
    ExecInTx(tx, QStringLiteral("update %1 set IsMarked = :Marked where BookEntryId = :Id").arg(EntriesTable()),
             {{QStringLiteral("Marked"), BoolParam(marked)}, {QStringLiteral("Id"), bookEntryId}});
}

void UpdateDescriptionByLiability(TTransaction *tx, int32_t liabilityId, const QString &description)
{
    UpdateDescriptionBy(tx, QStringLiteral("LiabilityId"), liabilityId, description);
}

void UpdateDescriptionByReceivable(TTransaction *tx, int32_t receivableId, const QString &description)
{
    UpdateDescriptionBy(tx, QStringLiteral("ReceivableId"), receivableId, description);
}

void InsertServicePayment(TTransaction *tx, const TServicePaymentRec &split)
{
    ExecInTx(tx,
             QStringLiteral("insert into %1 (BookEntryId, ServiceId, Payment) values (:Entry, :Service, :Payment)")
                 .arg(SplitsTable()),
             {{QStringLiteral("Entry"), IdParam(split.DocumentId)},
              {QStringLiteral("Service"), IdParam(split.ServiceId)},
              {QStringLiteral("Payment"), AmountParam(split.Payment)}});
}

void DeleteServicePayments(TTransaction *tx, const R &entry)
{
    DeleteRecordById(tx, SplitsTable(), QStringLiteral("BookEntryId"), entry.BookEntryId);
}
