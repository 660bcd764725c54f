// Step 4 re-creates Receivables; the rows of the old table move into the new
// layout instead of being lost with it.

#include "db/DBGlobal.h"
#include "db/DbError.h"
#include "db/SqlQuery.h"
#include "db/SqlValues.h"
#include "db/Transaction.h"
#include "db/upgrade/Migrations.h"
#include "db/upgrade/OldLayoutReaders.h"
#include "db/upgrade/UpgradeProtocol.h"

#include <QMap>
#include <QStringList>
#include <algorithm>

namespace {
// The columns of the new layout that an old table may already have, in the
// order in which the reader selects them; a column the old table lacks reads
// as a missing value.
const QStringList KOldColumns = {
    QStringLiteral("ReceivableId"), QStringLiteral("PartnerId"), QStringLiteral("OwnerId"),
    QStringLiteral("InvoiceNr"),    QStringLiteral("VoucherNr"), QStringLiteral("IssueDate"),
    QStringLiteral("MaturityDate"), QStringLiteral("ServiceId"), QStringLiteral("FromPeriod"),
    QStringLiteral("ToPeriod"),     QStringLiteral("Payment"),   QStringLiteral("Description")};

// Longer texts are refused, not cut. The invoice number is measured trimmed because it is written
// trimmed; the description is measured and written as it stands.
const int KInvoiceNrWidth = 15;
const int KDescriptionWidth = 40;

// The position of a name in KOldColumns is the field index that SaveOldReceivables reads, 0 for
// ReceivableId up to 11 for Description, so the two must change together. The single table has an
// empty alias because its columns are selected bare.
QString OldReceivableSelect(TTransaction &tr)
{
    return OldLayoutSql(tr,
                        {{{QString(), QStringLiteral("Receivables")}},
                         QStringLiteral("from Receivables"),
                         {QStringLiteral("ReceivableId")}},
                        KOldColumns);
}

// Collects the first column of the query, inside the transaction the caller holds open.
QSet<int32_t> ReadIds(TTransaction &tr, const QString &sql)
{
    QSet<int32_t> ids;
    TSqlQuery q(tr);
    q.Exec(sql);
    while (q.Next())
        ids.insert(q.AsId(0));
    return ids;
}

// Names the receivable for a message: by its number, or by its row, counted from 1, when it has
// none. A description that is not blank is added in quotes.
QString ReceivableName(const TOldReceivableRec &rec, int row)
{
    QString name = rec.ReceivableId != NullId ? QStringLiteral("Pohľadávku č. %1").arg(rec.ReceivableId)
                                              : QStringLiteral("Pohľadávku bez čísla v %1. riadku").arg(row);
    if (!rec.Description.trimmed().isEmpty())
        name += QStringLiteral(" („%1“)").arg(rec.Description.trimmed());
    return name;
}

QString Refusal(const TOldReceivableRec &rec, int row, const QString &reason)
{
    return ReceivableName(rec, row) + QStringLiteral(" nemožno preniesť do novej verzie databázy: ") + reason;
}
} // namespace

// Returns an empty string for a row that can be carried over, otherwise the full message for the
// first fault found. A row without both amount and issue date is reported for the amount only. The
// service is required, while a missing owner or partner passes and only an id that is set must
// exist in the targets.
QString OldReceivableFault(const TOldReceivableRec &rec, int row, const TReceivableTargets &targets)
{
    QString reason;
    if (rec.Payment == NullAmount)
        reason = QStringLiteral("chýba jej suma.");
    else if (rec.IssueDate == NullDate)
        reason = QStringLiteral("chýba jej dátum vystavenia.");
    else if (rec.ServiceId == NullId)
        reason = QStringLiteral("chýba jej služba.");
    else if (!targets.ServiceIds.contains(rec.ServiceId))
        reason = QStringLiteral("jej služba %1 neexistuje.").arg(rec.ServiceId);
    else if (rec.OwnerId != NullId && !targets.OwnerIds.contains(rec.OwnerId))
        reason = QStringLiteral("jej vlastník %1 neexistuje.").arg(rec.OwnerId);
    else if (rec.PartnerId != NullId && !targets.PartnerIds.contains(rec.PartnerId))
        reason = QStringLiteral("jej partner %1 neexistuje.").arg(rec.PartnerId);
    else if (rec.InvoiceNr.trimmed().size() > KInvoiceNrWidth)
        reason = QStringLiteral("číslo faktúry je dlhšie ako %1 znakov.").arg(KInvoiceNrWidth);
    else if (rec.Description.size() > KDescriptionWidth)
        reason = QStringLiteral("popis je dlhší ako %1 znakov.").arg(KDescriptionWidth);
    return reason.isEmpty() ? QString() : Refusal(rec, row, reason);
}

// Fills the gaps the old layout left and leaves the list sorted by id, which InsertOldReceivables
// relies on. Each record must have an issue date, since the voucher number, maturity date and
// period start are derived from it; OldReceivableFault refuses rows without one. A missing owner,
// partner or ToPeriod stays missing.
void CompleteOldReceivables(TOldReceivables *list)
{
    // The highest id is found in a pass of its own, so that a new id cannot collide with one
    // further down: ids 3, none, 7 become 3, 8, 7.
    int32_t lastId = 0;
    for (const TOldReceivableRec &r : *list)
        lastId = std::max(lastId, r.ReceivableId);
    for (TOldReceivableRec &r : *list)
        if (r.ReceivableId == NullId)
            r.ReceivableId = ++lastId;
    // Sorting comes after the ids are complete and before the voucher numbers, so missing voucher
    // numbers are given out in id order.
    std::stable_sort(list->begin(), list->end(), [](const TOldReceivableRec &a, const TOldReceivableRec &b) {
        return a.ReceivableId < b.ReceivableId;
    });

    // Document numbers continue each year's highest sequence.
    QMap<int32_t, int32_t> lastSequence;
    for (const TOldReceivableRec &r : *list)
        if (r.VoucherNr != NullInt) {
            // A voucher number holds the two-digit year above a four-digit sequence: 230017 splits
            // into year 23 and sequence 17. A year not seen before starts at 0.
            int32_t &last = lastSequence[r.VoucherNr / 10000];
            last = std::max(last, r.VoucherNr % 10000);
        }
    for (TOldReceivableRec &r : *list) {
        const int year = YearOf(r.IssueDate);
        if (r.VoucherNr == NullInt) {
            // With 230017 as the highest of 2023, the next row of that year without a number gets
            // 230018. The first one of 2005 gets 5 * 10000 + 1 = 50001, without a leading zero.
            const int32_t high = year % 100;
            r.VoucherNr = high * 10000 + ++lastSequence[high];
        }
        if (r.MaturityDate == NullDate)
            r.MaturityDate = r.IssueDate;
        // The period starts on the first day of the issue month: an issue date of 17 May gives 1
        // May.
        if (r.FromPeriod == NullDate)
            r.FromPeriod = EncodeDate(year, MonthOf(r.IssueDate), 1);
        // Uses the id, so it depends on missing ids having been filled above.
        if (r.InvoiceNr.trimmed().isEmpty())
            r.InvoiceNr = QString::number(r.ReceivableId);
    }
}

// Must run while the old table still exists; the list then carries the rows until
// InsertOldReceivables writes them to the new one. The first row that cannot be carried over ends
// the call with a TDbError, before any record is completed.
void SaveOldReceivables(TdmDBGlobal &dm, TOldReceivables *list)
{
    list->clear();
    TReceivableTargets targets;
    TTransaction tr(&dm.Main());
    InTransaction(&tr, [&] {
        TSqlQuery q(tr);
        q.Exec(OldReceivableSelect(tr));
        while (q.Next())
            list->push_back({q.AsId(0), q.AsId(1), q.AsId(2), q.AsStr(3), q.AsInt(4), DateOnly(q.AsDate(5)),
                             DateOnly(q.AsDate(6)), q.AsId(7), DateOnly(q.AsDate(8)), DateOnly(q.AsDate(9)),
                             q.AsAmount(10), q.AsStr(11)});
        // The ids that exist now are what the references of each row are checked against.
        targets.ServiceIds = ReadIds(tr, QStringLiteral("select ServiceId from Services"));
        targets.OwnerIds = ReadIds(tr, QStringLiteral("select OwnerId from Owners"));
        targets.PartnerIds = ReadIds(tr, QStringLiteral("select PartnerId from Partners"));
    });

    // Duplicate ids show only across rows, so they are tested here and not in OldReceivableFault.
    // Rows without an id are exempt, as each receives a fresh one later.
    QSet<int32_t> seen;
    for (size_t i = 0; i < list->size(); ++i) {
        const TOldReceivableRec &r = (*list)[i];
        const int row = static_cast<int>(i) + 1;
        QString fault = OldReceivableFault(r, row, targets);
        if (fault.isEmpty() && r.ReceivableId != NullId && seen.contains(r.ReceivableId))
            fault = Refusal(r, row, QStringLiteral("jej číslo má aj iná pohľadávka."));
        if (!fault.isEmpty())
            throw TDbError(fault);
        seen.insert(r.ReceivableId);
    }
    // Runs only after each row has passed, because completing needs the issue dates.
    CompleteOldReceivables(list);
}

// Expects the list as CompleteOldReceivables left it: ids set and ascending, so that the last
// record has the highest id.
void InsertOldReceivables(TdmDBGlobal &dm, const TOldReceivables &list)
{
    // Besides saving the work, this guarantees that list.back() below has a record to return.
    if (list.empty())
        return;
    TTransaction tr(&dm.Main());
    InTransaction(&tr, [&] {
        TSqlQuery write(tr);
        for (const TOldReceivableRec &r : list)
            write.Exec(QStringLiteral("insert into Receivables\n"
                                      "       (ReceivableId, PartnerId, OwnerId, InvoiceNr, VoucherNr, IssueDate,\n"
                                      "        MaturityDate, ServiceId, FromPeriod, ToPeriod, Payment, Description)\n"
                                      "values (:ReceivableId, :PartnerId, :OwnerId, :InvoiceNr, :VoucherNr, "
                                      ":IssueDate,\n"
                                      "        :MaturityDate, :ServiceId, :FromPeriod, :ToPeriod, :Payment, "
                                      ":Description)"),
                       {{QStringLiteral("ReceivableId"), IdParam(r.ReceivableId)},
                        {QStringLiteral("PartnerId"), IdParam(r.PartnerId)},
                        {QStringLiteral("OwnerId"), IdParam(r.OwnerId)},
                        {QStringLiteral("InvoiceNr"), QVariant(r.InvoiceNr.trimmed())},
                        {QStringLiteral("VoucherNr"), IntParam(r.VoucherNr)},
                        {QStringLiteral("IssueDate"), DateParam(r.IssueDate)},
                        {QStringLiteral("MaturityDate"), DateParam(r.MaturityDate)},
                        {QStringLiteral("ServiceId"), IdParam(r.ServiceId)},
                        {QStringLiteral("FromPeriod"), DateParam(r.FromPeriod)},
                        {QStringLiteral("ToPeriod"), DateParam(r.ToPeriod)},
                        {QStringLiteral("Payment"), AmountParam(r.Payment)},
                        // Not null: an old row without a text keeps an empty one.
                        {QStringLiteral("Description"),
                         QVariant(r.Description.isNull() ? QStringLiteral("") : r.Description)}});
        // The key generator continues above the highest id carried over.
        const qint64 current =
            SelectValue(tr, QStringLiteral("select gen_id(RECEIVABLEID_GEN, 0) from RDB$DATABASE")).toLongLong();
        // The step is the distance to the highest id: a generator at 5 and a highest id of 12 give
        // a step of 7, so the next key is 13. A generator already at or above that id is left
        // alone, since a negative step would hand out used keys again.
        if (list.back().ReceivableId > current)
            SelectValue(tr, QStringLiteral("select gen_id(RECEIVABLEID_GEN, cast(:Step as bigint)) from RDB$DATABASE"),
                        {{QStringLiteral("Step"), QVariant(list.back().ReceivableId - current)}});
    });
}
