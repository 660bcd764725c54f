/*
 * Stores and reads reminders, penalty notices and the lines of both through one column definition
 * per table. Each definition ties column names to record fields, and the generic helpers of
 * TableAccess build the select, insert, update and delete from it, so a new column is added in its
 * definition and its record. Reads take no transaction, while writes run in the one the caller
 * passes and leave the commit to it. A parent goes in before its lines, because the lines carry
 * its key.
 */
#include "db/tables/Reminders.h"

#include "db/TableAccess.h"

namespace {
// Built on the first call and shared afterwards; a function-local static is initialised once even
// when threads race for it. The member pointers tie each column to a field, so renaming a column
// or a field means changing the pair here.
const TTableDef<TReminderRec> &ReminderDef()
{
    using R = TReminderRec;
    static const TTableDef<R> def{
        QStringLiteral("Reminders"),
        QStringLiteral("ReminderId"),
        &R::ReminderId,
        {IdCol(QStringLiteral("OwnerId"), &R::OwnerId), PlainIntCol(QStringLiteral("ReminderType"), &R::ReminderType),
         DateCol(QStringLiteral("CalcToDate"), &R::CalcToDate), DateCol(QStringLiteral("IssueDate"), &R::IssueDate),
         PlainAmountCol(QStringLiteral("Balance"), &R::Balance),
         PlainAmountCol(QStringLiteral("Penalty"), &R::Penalty)},
        true};
    return def;
}

const TTableDef<TReminderLineRec> &ReminderLineDef()
{
    using R = TReminderLineRec;
    static const TTableDef<R> def{QStringLiteral("ReminderLines"),
                                  QStringLiteral("ReminderLineId"),
                                  &R::ReminderLineId,
                                  {IdCol(QStringLiteral("ReminderId"), &R::ReminderId),
                                   BoolCol(QStringLiteral("IsAdvancePlan"), &R::IsAdvancePlan),
                                   StrCol(QStringLiteral("Description"), &R::Description, 40),
                                   PlainAmountCol(QStringLiteral("EstPayment"), &R::EstPayment),
                                   PlainAmountCol(QStringLiteral("Payments"), &R::Payments),
                                   PlainAmountCol(QStringLiteral("Penalty"), &R::Penalty)},
                                  true};
    return def;
}

const TTableDef<TPenaltyRec> &PenaltyDef()
{
    using R = TPenaltyRec;
    static const TTableDef<R> def{
        QStringLiteral("Penalties"),
        QStringLiteral("PenaltyId"),
        &R::PenaltyId,
        {IdCol(QStringLiteral("OwnerId"), &R::OwnerId), DateCol(QStringLiteral("CalcFromDate"), &R::CalcFromDate),
         DateCol(QStringLiteral("CalcToDate"), &R::CalcToDate),
         PlainIntCol(QStringLiteral("AdvPeriodicity"), &R::AdvPeriodicity),
         PlainIntCol(QStringLiteral("RecPeriodicity"), &R::RecPeriodicity),
         DateCol(QStringLiteral("IssueDate"), &R::IssueDate), PlainAmountCol(QStringLiteral("Penalty"), &R::Penalty),
         BoolCol(QStringLiteral("IsForgiven"), &R::IsForgiven)},
        true};
    return def;
}

const TTableDef<TPenaltyLineRec> &PenaltyLineDef()
{
    using R = TPenaltyLineRec;
    // The column kinds follow the null markers of the record. Balance, DayInterest, DayPenalty and
    // Penalty may hold NullAmount and use AmountCol, and DelayDays may hold NullInt and uses
    // IntCol. EstPayment and Payment have no such marker and use PlainAmountCol. Keep kind and
    // marker in step when changing a field.
    static const TTableDef<R> def{
        QStringLiteral("PenaltyLines"),
        QStringLiteral("PenaltyLineId"),
        &R::PenaltyLineId,
        {IdCol(QStringLiteral("PenaltyId"), &R::PenaltyId), PlainIdCol(QStringLiteral("ReceivId"), &R::ReceivId),
         StrCol(QStringLiteral("Description"), &R::Description, 40),
         DateCol(QStringLiteral("MaturityDate"), &R::MaturityDate),
         PlainAmountCol(QStringLiteral("EstPayment"), &R::EstPayment),
         DateCol(QStringLiteral("EntryDate"), &R::EntryDate), PlainAmountCol(QStringLiteral("Payment"), &R::Payment),
         AmountCol(QStringLiteral("Balance"), &R::Balance), IntCol(QStringLiteral("DelayDays"), &R::DelayDays),
         AmountCol(QStringLiteral("DayInterest"), &R::DayInterest),
         AmountCol(QStringLiteral("DayPenalty"), &R::DayPenalty), AmountCol(QStringLiteral("Penalty"), &R::Penalty)},
        true};
    return def;
}

// The distinct CalcToDate of a table, ascending.
void ReadCalcToDates(const QString &table, std::vector<TDateTime> *dates)
{
    if (!dates)
        return;
    // The readers fill records through member pointers, so even a single column needs a struct
    // with a field to point at.
    struct TDateRec {
        TDateTime Date = 0;
    };
    std::vector<TDateRec> rows;
    // A table name cannot be a bound parameter, so it is put into the text. Pass fixed names only,
    // as the two callers do.
    ReadRecords(&rows, QStringLiteral("select distinct CalcToDate from %1 order by CalcToDate").arg(table),
                TColumns<TDateRec>{DateCol(QStringLiteral("CalcToDate"), &TDateRec::Date)});
    // Cleared after the read, not before it, so the caller's old dates stay in place if the read
    // throws.
    dates->clear();
    for (const TDateRec &row : rows)
        dates->push_back(row.Date);
}

template <class Rec>
void ReadLines(const TTableDef<Rec> &def, const QString &parentColumn, int32_t parentId, std::vector<Rec> *list)
{
    // Shared by both kinds of lines. For a reminder the clause becomes "where ReminderId = :Id
    // order by ReminderLineId": the column names come from the code and go into the text, while
    // the id is bound as a parameter.
    ReadRecords(list, SelectSql(def, QStringLiteral("where %1 = :Id order by %2").arg(parentColumn, def.KeyColumn)),
                KeyAndColumns(def), {{QStringLiteral("Id"), IdParam(parentId)}});
}
} // namespace

void GetReminders(std::vector<TReminderRec> *list)
{
    // The id breaks ties between reminders computed to the same day, which keeps the order
    // repeatable. The select list and the column mapping come from the same definition, so they
    // stay in step.
    ReadRecords(list, SelectSql(ReminderDef(), QStringLiteral("order by CalcToDate, ReminderId")),
                KeyAndColumns(ReminderDef()));
}

void ReadReminderRow(const TSqlQuery &q, TReminderRec &reminder)
{
    // Fields are found by column name, so the select may join other tables or order its columns
    // freely. Penalties shares the names OwnerId, CalcToDate, IssueDate and Penalty, which matters
    // in a select over both tables.
    ReadRowByName(q, ReminderDef(), reminder);
}

void InsertReminder(TTransaction *tx, TReminderRec &reminder)
{
    InsertRecord(tx, ReminderDef(), reminder);
}

void UpdateReminder(TTransaction *tx, const TReminderRec &reminder)
{
    UpdateRecord(tx, ReminderDef(), reminder);
}

void DeleteReminder(TTransaction *tx, const TReminderRec &reminder)
{
    // Only the definition of Reminders is handed over; no statement here names ReminderLines.
    DeleteRecord(tx, ReminderDef(), reminder);
}

void GetReminderDates(std::vector<TDateTime> *dates)
{
    ReadCalcToDates(QStringLiteral("Reminders"), dates);
}

void GetReminderLines(int32_t reminderId, std::vector<TReminderLineRec> *list)
{
    ReadLines(ReminderLineDef(), QStringLiteral("ReminderId"), reminderId, list);
}

// The line's ReminderId must already hold the key of its reminder, since GetReminderLines finds
// lines by that column alone.
void InsertReminderLine(TTransaction *tx, TReminderLineRec &line)
{
    InsertRecord(tx, ReminderLineDef(), line);
}

void GetPenalties(std::vector<TPenaltyRec> *list)
{
    ReadRecords(list, SelectSql(PenaltyDef(), QStringLiteral("order by CalcToDate, PenaltyId")),
                KeyAndColumns(PenaltyDef()));
}

void ReadPenaltyRow(const TSqlQuery &q, TPenaltyRec &penalty)
{
    ReadRowByName(q, PenaltyDef(), penalty);
}

void InsertPenalty(TTransaction *tx, TPenaltyRec &penalty)
{
    InsertRecord(tx, PenaltyDef(), penalty);
}

void UpdatePenalty(TTransaction *tx, const TPenaltyRec &penalty)
{
    UpdateRecord(tx, PenaltyDef(), penalty);
}

void DeletePenalty(TTransaction *tx, const TPenaltyRec &penalty)
{
    DeleteRecord(tx, PenaltyDef(), penalty);
}

void GetPenaltyDates(std::vector<TDateTime> *dates)
{
    ReadCalcToDates(QStringLiteral("Penalties"), dates);
}

void GetPenaltyLines(int32_t penaltyId, std::vector<TPenaltyLineRec> *list)
{
    ReadLines(PenaltyLineDef(), QStringLiteral("PenaltyId"), penaltyId, list);
}

// As with reminder lines, PenaltyId must be set to the key of the stored notice beforehand, or
// GetPenaltyLines will not find the line under it.
void InsertPenaltyLine(TTransaction *tx, TPenaltyLineRec &line)
{
    InsertRecord(tx, PenaltyLineDef(), line);
}
