/*
 * Stores the entries of the money books and their splits by service, in one pair of tables for
 * each bookkeeping mode. Some functions fix the mode by name or parameter; the rest ask the open
 * database for it, so a caller that mixes the two kinds must be working in the open mode. New
 * entries get the next number of their calendar year within the caller's transaction, and a full
 * update leaves that number alone. An entry is inserted before its splits, because they carry its
 * BookEntryId.
 */
#include "db/tables/BookEntries.h"

#include "db/DBGlobal.h"
#include "db/FixedRows.h"
#include "db/TableAccess.h"

#include <QDate>
#include <QStringList>
#include <map>

namespace {
using RBookEntry = TBookEntryRec;

// A missing service part is the undivided part 0 (the column takes no NULL).
TColumn<RBookEntry> ServicePartCol()
{
    TColumn<RBookEntry> c = IdCol(QStringLiteral("ServicePartId"), &RBookEntry::ServicePartId);
    // Replaces only the value written; the name and the reading stay as IdCol made them.
    c.Param = [](const RBookEntry &r) { return IdParam(r.ServicePartId == NullId ? 0 : r.ServicePartId); };
    return c;
}

TTableDef<RBookEntry> MakeBookEntryDef(TBookkeeping mode)
{
    TTableDef<RBookEntry> def{mode == TBookkeeping::DoubleEntry ? QStringLiteral("DBookEntries")
                                                                : QStringLiteral("BookEntries"),
                              QStringLiteral("BookEntryId"),
                              &RBookEntry::BookEntryId,
                              {IdCol(QStringLiteral("BankAccountId"), &RBookEntry::BankAccountId),
                               BoolCol(QStringLiteral("IsIncome"), &RBookEntry::IsIncome),
                               PlainIntCol(QStringLiteral("SequenceNr"), &RBookEntry::SequenceNr),
                               DateCol(QStringLiteral("EntryDate"), &RBookEntry::EntryDate),
                               PlainIntCol(QStringLiteral("VoucherNr"), &RBookEntry::VoucherNr),
                               PlainIdCol(QStringLiteral("PurposeId"), &RBookEntry::PurposeId),
                               IdCol(QStringLiteral("PartnerId"), &RBookEntry::PartnerId),
                               IdCol(QStringLiteral("OwnerId"), &RBookEntry::OwnerId), ServicePartCol(),
                               DateCol(QStringLiteral("FromPeriod"), &RBookEntry::FromPeriod),
                               DateCol(QStringLiteral("ToPeriod"), &RBookEntry::ToPeriod),
                               IdCol(QStringLiteral("LiabilityId"), &RBookEntry::LiabilityId),
                               IdCol(QStringLiteral("ReceivableId"), &RBookEntry::ReceivableId),
                               PlainAmountCol(QStringLiteral("Payment"), &RBookEntry::Payment),
                               StrCol(QStringLiteral("Description"), &RBookEntry::Description, 60),
                               BoolCol(QStringLiteral("IsLocked"), &RBookEntry::IsLocked),
                               BoolCol(QStringLiteral("IsMarked"), &RBookEntry::IsMarked)}};
    // Position 1 puts VoucherTypeId right after BankAccountId; the single-entry table has no such
    // column.
    if (mode == TBookkeeping::DoubleEntry)
        def.Columns.insert(def.Columns.begin() + 1, IdCol(QStringLiteral("VoucherTypeId"), &RBookEntry::VoucherTypeId));
    return def;
}

// The full update leaves the book and the number alone.
TTableDef<RBookEntry> MakeUpdateDef(TBookkeeping mode)
{
    TTableDef<RBookEntry> def = MakeBookEntryDef(mode);
    // Columns are matched by name, so renaming either one in MakeBookEntryDef without changing it
    // here would let a full update write it again. Numbers are changed through
    // UpdateBookEntryNumbers instead.
    for (auto &c : def.Columns)
        if (c.Name == QLatin1String("BankAccountId") || c.Name == QLatin1String("SequenceNr"))
            c.Written = false;
    return def;
}

// Serves reading and inserting, where the book and the number must be included.
const TTableDef<RBookEntry> &BookEntryDef(TBookkeeping mode)
{
    static const TTableDef<RBookEntry> single = MakeBookEntryDef(TBookkeeping::SingleEntry);
    static const TTableDef<RBookEntry> twin = MakeBookEntryDef(TBookkeeping::DoubleEntry);
    return mode == TBookkeeping::DoubleEntry ? twin : single;
}

// A separate pair of definitions, since unmarking the columns in the shared one would drop the
// book and the number from inserts as well.
const TTableDef<RBookEntry> &UpdateDef(TBookkeeping mode)
{
    static const TTableDef<RBookEntry> single = MakeUpdateDef(TBookkeeping::SingleEntry);
    static const TTableDef<RBookEntry> twin = MakeUpdateDef(TBookkeeping::DoubleEntry);
    return mode == TBookkeeping::DoubleEntry ? twin : single;
}

// Asked on each call and not remembered, so the answer follows the database that is open now.
// dmDBGlobal must exist by then.
TBookkeeping OpenMode()
{
    return dmDBGlobal->Bookkeeping();
}

QString EntriesTable()
{
    return BookEntryDef(OpenMode()).Table;
}

// Follows the same mode as EntriesTable; the two are joined on BookEntryId, and ids of one mode
// mean nothing in the tables of the other.
QString SplitsTable()
{
    return OpenMode() == TBookkeeping::DoubleEntry ? QStringLiteral("DServicePayments")
                                                   : QStringLiteral("ServicePayments");
}

// The tail is whatever follows the table name, a where clause, an order by or both; its parameters
// are bound by name.
void ReadEntries(TBookkeeping mode, std::vector<RBookEntry> *list, const QString &tail, const TParams &params = {})
{
    const auto &def = BookEntryDef(mode);
    ReadRecords(list, SelectSql(def, tail), KeyAndColumns(def), params);
}

// The entries that pay a document of the given column, with only the
// columns of a payment.
void ReadPaymentEntries(const QString &documentColumn, std::vector<RBookEntry> *list)
{
    static const QStringList wanted{QStringLiteral("BankAccountId"), QStringLiteral("IsIncome"),
                                    QStringLiteral("EntryDate"), QStringLiteral("VoucherNr"),
                                    QStringLiteral("Payment")};
    const auto &def = BookEntryDef(OpenMode());
    // The key comes first, then the wanted columns in the order of the definition. Fields left out
    // keep their defaults, so these records must not be handed to a full update.
    TColumns<RBookEntry> cols{KeyAndColumns(def).front()};
    // Only the document column asked for is read: a list by LiabilityId leaves ReceivableId at its
    // default.
    for (const auto &c : def.Columns)
        if (wanted.contains(c.Name) || c.Name == documentColumn)
            cols.push_back(c);
    // The select list is made from the same columns that read the rows, so the two cannot drift
    // apart.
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
    // DocumentId holds the id of the entry that the split belongs to.
    static const TColumns<S> cols{PlainIdCol(QStringLiteral("BookEntryId"), &S::DocumentId),
                                  PlainIdCol(QStringLiteral("ServiceId"), &S::ServiceId),
                                  PlainAmountCol(QStringLiteral("Payment"), &S::Payment)};
    return cols;
}

// The highest SequenceNr of the calendar year of the date; 0 for none.
int32_t HighestSequenceOfYear(TBookkeeping mode, TTransaction *tx, TDateTime date)
{
    // The books are not told apart, so all of them share one series per year. If the highest
    // number of 2024 is 57, any date in 2024 gives 57; a date in 2025 without entries gives 0, and
    // that year starts at 1.
    const int year = QDateFromDate(date).year();
    const QVariant highest =
        SelectValue(*tx,
                    QStringLiteral("select max(SequenceNr) from %1 where EntryDate >= :First and EntryDate <= :Last")
                        .arg(BookEntryDef(mode).Table),
                    {{QStringLiteral("First"), DateParam(EncodeDate(year, 1, 1))},
                     {QStringLiteral("Last"), DateParam(EncodeDate(year, 12, 31))}});
    // An aggregate over no rows still returns one row, holding null.
    return highest.isNull() ? 0 : highest.toInt();
}

// Works on a copy and hands the id and number back after the insert, so an insert that throws
// leaves the caller's entry as it was.
int32_t InsertNumbered(TBookkeeping mode, TTransaction *tx, RBookEntry &entry, int32_t sequenceNr)
{
    RBookEntry row = entry;
    row.SequenceNr = sequenceNr;
    InsertRecord(tx, BookEntryDef(mode), row);
    entry.BookEntryId = row.BookEntryId;
    entry.SequenceNr = row.SequenceNr;
    return row.SequenceNr;
}

int32_t Insert(TBookkeeping mode, TTransaction *tx, RBookEntry &entry)
{
    // The highest number is read and the new row written in the same transaction, so it must be
    // running before the first of the two steps. EntryDate must be set, as its year decides the
    // series.
    RequireActive(tx);
    return InsertNumbered(mode, tx, entry, HighestSequenceOfYear(mode, tx, entry.EntryDate) + 1);
}

void UpdateDescriptionBy(TTransaction *tx, const QString &documentColumn, int32_t documentId, const QString &text)
{
    // Changes every entry that pays the document. The text is cut to 60 characters, the width of
    // the Description column, so a long one is shortened and not refused. The column name goes
    // into the text, so it must be one of the fixed names passed below.
    ExecInTx(tx, QStringLiteral("update %1 set Description = :Text where %2 = :Id").arg(EntriesTable(), documentColumn),
             {{QStringLiteral("Text"), StrParam(text.left(60))}, {QStringLiteral("Id"), documentId}});
}
} // namespace

// Numbers restart each year, so if the table spans several years their entries are interleaved,
// the first numbers of all years leading.
void GetBookEntries(std::vector<RBookEntry> *list)
{
    ReadEntries(TBookkeeping::SingleEntry, list, QStringLiteral("order by SequenceNr"));
}
// Order by id does not change when entries are renumbered.
void GetBookEntriesInIdOrder(std::vector<RBookEntry> *list)
{
    ReadEntries(TBookkeeping::SingleEntry, list, QStringLiteral("order by BookEntryId"));
}
void GetDBookEntries(std::vector<RBookEntry> *list)
{
    ReadEntries(TBookkeeping::DoubleEntry, list, QStringLiteral("order by SequenceNr"));
}
void GetDBookEntriesInIdOrder(std::vector<RBookEntry> *list)
{
    ReadEntries(TBookkeeping::DoubleEntry, list, QStringLiteral("order by BookEntryId"));
}
// Reads through the caller's transaction, so entries it has written but not committed are
// included.
void GetModeBookEntriesTx(TTransaction *tx, std::vector<RBookEntry> *list)
{
    const auto &def = BookEntryDef(OpenMode());
    ReadRecordsTx(tx, list, SelectSql(def, QStringLiteral("order by SequenceNr")), KeyAndColumns(def));
}

void GetBookEntry(int32_t bookEntryId, RBookEntry &entry)
{
    // Cleared first, with the id set to NullId, so that the caller can recognize an id without a
    // row.
    entry = RBookEntry{};
    entry.BookEntryId = NullId;
    std::vector<RBookEntry> found;
    ReadEntries(TBookkeeping::SingleEntry, &found, QStringLiteral("where BookEntryId = :Id"),
                {{QStringLiteral("Id"), bookEntryId}});
    if (!found.empty())
        entry = found.front();
}

// When no row has the id, the record stays as the caller passed it in.
void GetDBookEntry(int32_t bookEntryId, RBookEntry &entry)
{
    std::vector<RBookEntry> found;
    ReadEntries(TBookkeeping::DoubleEntry, &found, QStringLiteral("where BookEntryId = :Id"),
                {{QStringLiteral("Id"), bookEntryId}});
    if (!found.empty())
        entry = found.front();
}

// Both dates are included. Payments are added up whatever their IsIncome, so the purposes asked
// for decide what a sum means.
std::map<int32_t, double> SumPaymentsByPurpose(TBookkeeping mode, TDateTime first, TDateTime last,
                                               const std::vector<int32_t> &purposes)
{
    std::map<int32_t, double> sums;
    // An empty list would produce "in ()", which is not valid SQL.
    if (purposes.empty())
        return sums;
    struct TPurposeSum {
        int32_t PurposeId = 0;
        double Payment = 0;
    };
    static const TColumns<TPurposeSum> cols{PlainIdCol(QStringLiteral("PurposeId"), &TPurposeSum::PurposeId),
                                            PlainAmountCol(QStringLiteral("Payment"), &TPurposeSum::Payment)};
    QStringList marks;
    TParams params{{QStringLiteral("First"), DateParam(first)}, {QStringLiteral("Last"), DateParam(last)}};
    // One parameter per purpose: for 3 and 7 the list becomes ":P0, :P1", with P0 bound to 3 and
    // P1 to 7.
    for (size_t i = 0; i < purposes.size(); ++i) {
        marks << QStringLiteral(":P%1").arg(i);
        params.push_back({QStringLiteral("P%1").arg(i), purposes[i]});
    }
    std::vector<TPurposeSum> rows;
    ReadRecords(&rows,
                QStringLiteral("select PurposeId, sum(Payment) as Payment from %1 where EntryDate >= :First and "
                               "EntryDate <= :Last and PurposeId in (%2) group by PurposeId")
                    .arg(BookEntryDef(mode).Table, marks.join(QStringLiteral(", "))),
                cols, params);
    // A purpose without entries in the range gets no element, so look it up with find or count a
    // missing one as 0.
    for (const TPurposeSum &row : rows)
        sums[row.PurposeId] = row.Payment;
    return sums;
}

void GetLiabilityPaymentEntries(std::vector<RBookEntry> *list)
{
    ReadPaymentEntries(QStringLiteral("LiabilityId"), list);
}
void GetReceivablePaymentEntries(std::vector<RBookEntry> *list)
{
    ReadPaymentEntries(QStringLiteral("ReceivableId"), list);
}

// Order by entry keeps the splits of one entry together.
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

// Collects the splits of one owner's advance payments whose FromPeriod lies between periodDate and
// the end of its month. The entry excludedId is left out, and entries dated after entryDateLimit
// too unless that is NullDate.
void GetOwnerServicePaymentsForPeriod(TTransaction *tx, int32_t excludedId, int32_t ownerId, TDateTime periodDate,
                                      TDateTime entryDateLimit, std::vector<TServicePaymentRec> *list,
                                      const TAmountConversion &convert)
{
    if (!list)
        return;
    list->clear();
    const QDate period = QDateFromDate(periodDate);
    // The lower bound is periodDate itself, so it should be the first of the month: 1 February
    // 2024 gives 1 to 29 February, while 10 February would miss a period starting on the 1st.
    const TDateTime periodEnd = DateFromQDate(QDate(period.year(), period.month(), period.daysInMonth()));
    // The loop below reads these columns by position, 0 to 3; keep the two in step.
    QString sql = QStringLiteral("select SP.BookEntryId, SP.ServiceId, SP.Payment, BE.EntryDate from %1 SP "
                                 "inner join %2 BE on (BE.BookEntryId = SP.BookEntryId) and (BE.OwnerId = :Owner) "
                                 "where (BE.PurposeId = :Purpose) and (BE.BookEntryId <> :Excluded) "
                                 "and (BE.FromPeriod >= :PeriodFirst) and (BE.FromPeriod <= :PeriodLast)")
                      .arg(SplitsTable(), EntriesTable());
    TParams params{{QStringLiteral("Owner"), ownerId},
                   {QStringLiteral("Purpose"), fpAdvancePayment},
                   {QStringLiteral("Excluded"), excludedId},
                   {QStringLiteral("PeriodFirst"), DateParam(periodDate)},
                   {QStringLiteral("PeriodLast"), DateParam(periodEnd)}};
    // The condition and its parameter are added together, so the statement never holds a name
    // without a value.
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
            // A null amount becomes 0 before the conversion, which then works on a real number.
            split.Payment = NullAmountToZero(q.AsAmount(2));
            // An empty function means no conversion. Otherwise the amount is converted from the
            // entry's date to the period's, for instance when the two lie in different currency
            // periods.
            if (convert)
                split.Payment = convert(q.AsDate(3), split.Payment, periodDate);
            list->push_back(split);
        }
    });
}

// One query covers many months where GetOwnerServicePaymentsForPeriod would need one each. Amounts
// come back unconverted, with the entry date and period beside them, so any conversion or date
// limit is up to the caller.
void GetOwnerServicePaymentsInRange(TTransaction *tx, int32_t excludedId, int32_t ownerId, TDateTime fromDate,
                                    TDateTime toDate, std::vector<TOwnerServicePaymentRec> *list)
{
    if (!list)
        return;
    list->clear();
    // Read by position, 0 to 4, in the loop below.
    const QString sql =
        QStringLiteral("select SP.BookEntryId, SP.ServiceId, SP.Payment, BE.EntryDate, BE.FromPeriod "
                       "from %1 SP "
                       "inner join %2 BE on (BE.BookEntryId = SP.BookEntryId) and (BE.OwnerId = :Owner) "
                       "where (BE.PurposeId = :Purpose) and (BE.BookEntryId <> :Excluded) "
                       "and (BE.FromPeriod >= :First) and (BE.FromPeriod <= :Last) "
                       "order by BE.FromPeriod")
            .arg(SplitsTable(), EntriesTable());
    InTransaction(tx, [&] {
        TSqlQuery q(*tx);
        q.Exec(sql, {{QStringLiteral("Owner"), ownerId},
                     {QStringLiteral("Purpose"), fpAdvancePayment},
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

// The id and the number given are set in the entry; the number is also returned.
int32_t InsertBookEntry(TTransaction *tx, RBookEntry &entry)
{
    return Insert(TBookkeeping::SingleEntry, tx, entry);
}
int32_t InsertDBookEntry(TTransaction *tx, RBookEntry &entry)
{
    return Insert(TBookkeeping::DoubleEntry, tx, entry);
}
// BankAccountId and SequenceNr in the record are ignored here.
void UpdateBookEntry(TTransaction *tx, const RBookEntry &entry)
{
    UpdateRecord(tx, UpdateDef(TBookkeeping::SingleEntry), entry);
}
void UpdateDBookEntry(TTransaction *tx, const RBookEntry &entry)
{
    UpdateRecord(tx, UpdateDef(TBookkeeping::DoubleEntry), entry);
}

// Deletes from the table of the open mode, unlike the insert and update pairs, which name theirs.
// The splits have their own DeleteServicePayments.
void DeleteBookEntry(TTransaction *tx, const RBookEntry &entry)
{
    DeleteRecordById(tx, EntriesTable(), QStringLiteral("BookEntryId"), entry.BookEntryId);
}

// A number of 0 or less means leave it alone. Id 12 with 58 and 0 sets SequenceNr to 58 and keeps
// VoucherNr.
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
    // With nothing to set, the statement would have an empty set clause, so none is run.
    if (sets.isEmpty())
        return;
    ExecInTx(
        tx,
        QStringLiteral("update %1 set %2 where BookEntryId = :Id").arg(EntriesTable(), sets.join(QStringLiteral(", "))),
        params);
}

void UpdateBookEntryMarked(TTransaction *tx, int32_t bookEntryId, bool marked)
{
    // Writes the flag alone, so marking does not disturb other changes to the entry.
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
    // DocumentId must hold the id that the insert of the entry gave back.
    ExecInTx(tx,
             QStringLiteral("insert into %1 (BookEntryId, ServiceId, Payment) values (:Entry, :Service, :Payment)")
                 .arg(SplitsTable()),
             {{QStringLiteral("Entry"), IdParam(split.DocumentId)},
              {QStringLiteral("Service"), IdParam(split.ServiceId)},
              {QStringLiteral("Payment"), AmountParam(split.Payment)}});
}

void DeleteServicePayments(TTransaction *tx, const RBookEntry &entry)
{
    // BookEntryId is not unique among the splits, so this removes all those of the entry, and they
    // can be written anew.
    DeleteRecordById(tx, SplitsTable(), QStringLiteral("BookEntryId"), entry.BookEntryId);
}

// Run in the caller's transaction so that payments just added or removed there are taken into
// account.
void GetEntriesPayingLiabilityTx(TTransaction *tx, int32_t liabilityId, std::vector<RBookEntry> *list)
{
    const auto &def = BookEntryDef(OpenMode());
    ReadRecordsTx(tx, list, SelectSql(def, QStringLiteral("where LiabilityId = :Id order by SequenceNr")),
                  KeyAndColumns(def), {{QStringLiteral("Id"), liabilityId}});
}

// The counterpart of GetServicePaymentsOfEntry for a caller that has changed the splits in its own
// transaction.
void GetServicePaymentsOfEntryTx(TTransaction *tx, int32_t bookEntryId, std::vector<TServicePaymentRec> *list)
{
    ReadRecordsTx(
        tx, list,
        QStringLiteral("select BookEntryId, ServiceId, Payment from %1 where BookEntryId = :Id").arg(SplitsTable()),
        SplitColumns(), {{QStringLiteral("Id"), bookEntryId}});
}

// Numbers many entries with one query per year instead of one per entry. If 2024 stands at 57 and
// 2025 is empty, entries dated 2024, 2025, 2024 get 58, 1 and 59, in list order. Should an insert
// throw midway, the entries before it already carry ids and numbers that a rollback makes void.
void InsertBookEntriesOfMode(TTransaction *tx, TBookkeeping mode, std::vector<RBookEntry> &entries)
{
    RequireActive(tx);
    std::map<int, int32_t> highest; // by year
    for (RBookEntry &entry : entries) {
        const int year = QDateFromDate(entry.EntryDate).year();
        auto found = highest.find(year);
        // The year's highest number is queried before its first insert and counted on in memory
        // from there, so nothing else may number entries of that year while the loop runs.
        if (found == highest.end())
            found = highest.emplace(year, HighestSequenceOfYear(mode, tx, entry.EntryDate)).first;
        found->second = InsertNumbered(mode, tx, entry, found->second + 1);
    }
}
