/*
 * Maps three tables (plans, their service lines, maturity rules) to records and builds their SQL
 * from one definition per table. A line carries its plan's AdvancePlanId, so the plan is inserted
 * first; lines have no key of their own and are replaced as a set, deleted by plan and inserted
 * again. The functions ending in Tx read inside the caller's transaction, the other readers take
 * none. The plan in force on a date is chosen in one place, FindLastAdvancePlan, whether the rows
 * were just queried or already held by the caller.
 */
#include "db/tables/AdvancePlans.h"

#include "db/TableAccess.h"
#include "db/tables/Pricelists.h"
#include "db/tables/Services.h"

namespace {
// Built on the first call and shared afterwards. The select list and the readers both come from
// this column list, so a column added here is read and written without further changes.
const TTableDef<TAdvancePlanRec> &PlanDef()
{
    using R = TAdvancePlanRec;
    static const TTableDef<R> def{QStringLiteral("AdvancePlans"),
                                  QStringLiteral("AdvancePlanId"),
                                  &R::AdvancePlanId,
                                  {IdCol(QStringLiteral("OwnerId"), &R::OwnerId),
                                   DateCol(QStringLiteral("FromDate"), &R::FromDate),
                                   AmountCol(QStringLiteral("Payment"), &R::Payment)},
                                  true};
    return def;
}

// The key name is empty and the key member null, as a line is known by its plan and service.
// Readers therefore pass Columns instead of KeyAndColumns, and no update or delete by record is
// offered for lines.
const TTableDef<TServiceAdvanceRec> &LineDef()
{
    using R = TServiceAdvanceRec;
    static const TTableDef<R> def{QStringLiteral("ServiceAdvances"),
                                  QString(),
                                  nullptr,
                                  {IdCol(QStringLiteral("AdvancePlanId"), &R::AdvancePlanId),
                                   IdCol(QStringLiteral("ServiceId"), &R::ServiceId),
                                   PlainAmountCol(QStringLiteral("Price"), &R::Price),
                                   PlainAmountCol(QStringLiteral("EstimatedAmount"), &R::EstimatedAmount),
                                   PlainAmountCol(QStringLiteral("Payment"), &R::Payment),
                                   IdCol(QStringLiteral("AdvanceMeasTypeId"), &R::AdvanceMeasTypeId),
                                   StrCol(QStringLiteral("MeasuringUnit"), &R::MeasuringUnit, 6),
                                   PlainIntCol(QStringLiteral("DecimalPlaces"), &R::DecimalPlaces)}};
    return def;
}

const TTableDef<TAdvPlanMaturityRec> &MaturityDef()
{
    using R = TAdvPlanMaturityRec;
    static const TTableDef<R> def{QStringLiteral("AdvPlanMaturities"),
                                  QStringLiteral("AdvPlanMaturityId"),
                                  &R::AdvPlanMaturityId,
                                  {DateCol(QStringLiteral("FromDate"), &R::FromDate),
                                   PlainIntCol(QStringLiteral("MaturityDay"), &R::MaturityDay),
                                   BoolCol(QStringLiteral("InMonth"), &R::InMonth)},
                                  true};
    return def;
}

// Amounts dated from 1 January 2009 are in euro.
bool InEuroPeriod(TDateTime date)
{
    // The time of day is dropped first. 1 January 2009 itself counts as euro, 31 December 2008
    // does not.
    return DateOnly(date) >= EncodeDate(2009, 1, 1);
}
} // namespace

void GetAdvancePlans(TAdvancePlanList *list)
{
    ReadRecords(list, SelectSql(PlanDef(), QStringLiteral("order by FromDate")), KeyAndColumns(PlanDef()));
}

// The query narrows the rows to one owner and to dates before the reference; the choice itself is
// left to FindLastAdvancePlan, which needs the ascending order by FromDate.
void GetLastAdvancePlan(int32_t ownerId, bool euroOnly, TDateTime date, TAdvancePlanRec &plan)
{
    TAdvancePlanList rows;
    ReadRecords(&rows,
                SelectSql(PlanDef(), QStringLiteral("where (OwnerId = :O) and (FromDate < :Ref) order by FromDate")),
                KeyAndColumns(PlanDef()),
                {{QStringLiteral("O"), ownerId}, {QStringLiteral("Ref"), DateParam(ValidityReference(date))}});
    FindLastAdvancePlan(rows, euroOnly, date, plan);
}

void FindLastAdvancePlan(const TAdvancePlanList &ownerPlans, bool euroOnly, TDateTime date, TAdvancePlanRec &plan)
{
    // Reset first, so that both early returns below leave a default record whose AdvancePlanId is
    // NullId.
    plan = TAdvancePlanRec{};
    // With a reference 15 days after the date, 20 March gives 4 April: a plan from 1 April is
    // already taken. For 1 March the reference is 16 March, and the plan from 1 April is not.
    const TDateTime reference = ValidityReference(date);
    const TAdvancePlanRec *last = nullptr;
    // Each match replaces the one before, so the last match wins. This is the latest plan only if
    // the list is in ascending order; of two plans with the same date the later in the list is
    // taken.
    for (const TAdvancePlanRec &p : ownerPlans)
        if (p.FromDate < reference)
            last = &p;
    if (!last)
        return;
    // Looking further back would not help: in ascending order the earlier plans are in crowns too.
    // A last plan from 1 November 2008 is refused for 1 March 2009 but returned for 1 December
    // 2008.
    if (euroOnly && InEuroPeriod(date) && !InEuroPeriod(last->FromDate))
        return;
    plan = *last;
}

// The ascending order makes the result fit for FindLastAdvancePlan, so a caller can look up many
// months after one query.
void GetOwnerAdvancePlansTx(TTransaction *tx, int32_t ownerId, TAdvancePlanList *plans)
{
    if (!plans)
        return;
    // Emptied before the query, so that a query that throws does not leave the rows of another
    // owner behind.
    plans->clear();
    InTransaction(tx, [&] {
        TSqlQuery q(*tx);
        q.Exec(SelectSql(PlanDef(), QStringLiteral("where OwnerId = :O order by FromDate")),
               {{QStringLiteral("O"), ownerId}});
        FetchRecordsInOrder(q, KeyAndColumns(PlanDef()), *plans);
    });
}

// The plan starts from the owner's plans: left to itself the engine walks
// every line of every plan in key order.
void GetOwnerServiceAdvancesTx(TTransaction *tx, int32_t ownerId, TServiceAdvanceList *lines)
{
    if (!lines)
        return;
    lines->clear();
    InTransaction(tx, [&] {
        TSqlQuery q(*tx);
        // The plan clause names the aliases AP and SA and two indexes. Renaming an alias or an
        // index means changing it here too, because the engine rejects a plan it cannot follow.
        // The sort step serves the order by at the end.
        q.Exec(SelectSqlAs(LineDef(), QStringLiteral("SA"),
                           QStringLiteral("inner join AdvancePlans AP on AP.AdvancePlanId = SA.AdvancePlanId "
                                          "where AP.OwnerId = :O "
                                          "plan sort (join (AP index (fk_Owners_AdvancePlans), "
                                          "SA index (pk_ServiceAdvances))) "
                                          "order by SA.AdvancePlanId")),
               {{QStringLiteral("O"), ownerId}});
        FetchRecordsInOrder(q, LineDef().Columns, *lines);
    });
}

// The record is not const because the insert sets its key, which the caller then puts into the
// plan's lines.
void InsertAdvancePlan(TTransaction *tx, TAdvancePlanRec &plan)
{
    InsertRecord(tx, PlanDef(), plan);
}
void UpdateAdvancePlan(TTransaction *tx, const TAdvancePlanRec &plan)
{
    UpdateRecord(tx, PlanDef(), plan);
}
// Works on the plan's own row; DeleteServiceAdvances is the operation for its lines.
void DeleteAdvancePlan(TTransaction *tx, const TAdvancePlanRec &plan)
{
    DeleteRecord(tx, PlanDef(), plan);
}

// Takes the plans of all owners that start exactly on this date; the 15-day reference plays no
// part here.
void DeleteAdvancePlansOfDate(TTransaction *tx, TDateTime date)
{
    ExecInTx(tx, QStringLiteral("delete from AdvancePlans where FromDate = :D"),
             {{QStringLiteral("D"), DateParam(date)}});
}

void GetAdvancePlanDates(std::vector<TDateTime> *dates)
{
    if (!dates)
        return;
    // ReadRecords fills members of a record, so the single column gets a small record of its own
    // and is unpacked below.
    struct TRow {
        TDateTime FromDate = NullDate;
    };
    std::vector<TRow> rows;
    ReadRecords(&rows, QStringLiteral("select distinct FromDate from AdvancePlans order by FromDate"),
                TColumns<TRow>{DateCol(QStringLiteral("FromDate"), &TRow::FromDate)});
    // Touched after the read, so a read that throws leaves the caller's dates as they were.
    dates->clear();
    for (const TRow &r : rows)
        dates->push_back(r.FromDate);
}

void GetServiceAdvances(int32_t advancePlanId, TServiceAdvanceList *list)
{
    // Services is joined for its display order alone. The left join keeps a line even if its
    // service has no row.
    ReadRecords(list,
                SelectSqlAs(LineDef(), QStringLiteral("SA"),
                            QStringLiteral("left join Services S on SA.ServiceId = S.ServiceId "
                                           "where SA.AdvancePlanId = :P order by S.Sequence")),
                LineDef().Columns, {{QStringLiteral("P"), advancePlanId}});
}

void GetAllServiceAdvances(TServiceAdvanceList *list)
{
    // Sorting by plan first keeps the lines of one plan together, so a caller can split the list
    // in a single pass.
    ReadRecords(list,
                SelectSqlAs(LineDef(), QStringLiteral("SA"),
                            QStringLiteral("left join Services S on SA.ServiceId = S.ServiceId "
                                           "order by SA.AdvancePlanId, S.Sequence")),
                LineDef().Columns);
}

// Returns lines that belong to no plan yet: AdvancePlanId stays NullId, Price and EstimatedAmount
// stay NullAmount and Payment 0. The caller fills these in before InsertServiceAdvance.
void GetRoomAdvanceServices(int32_t roomId, TServiceAdvanceList *list, TDateTime date)
{
    if (!list)
        return;
    struct TRow {
        int32_t ServiceId = 0, AdvanceMeasTypeId = 0, DecimalPlaces = 0, MTDecimalPlaces = 0;
        QString MeasuringUnit, MTMeasuringUnit;
    };
    std::vector<TRow> rows;
    // A service counts if it starts before the reference and ends after it, both strictly; a null
    // ToDate means no end. With the reference on 16 March, a service ending that day is out. A
    // null AdvanceMeasTypeId drops out as 0 does, since a comparison with null is not true.
    ReadRecords(&rows,
                QStringLiteral("select S.ServiceId, S.AdvanceMeasTypeId, S.MeasuringUnit, S.DecimalPlaces, "
                               "MT.MeasuringUnit as MTMeasuringUnit, MT.DecimalPlaces as MTDecimalPlaces "
                               "from Services S "
                               "inner join ServiceRooms SR on (SR.ServiceId = S.ServiceId) and (SR.RoomId = :R) "
                               "left join MeasureTypes MT on MT.MeasureTypeId = S.AdvanceMeasTypeId "
                               "where (S.AdvanceMeasTypeId <> 0) and (S.FromDate < :Ref) "
                               "and ((S.ToDate is null) or (S.ToDate > :Ref)) "
                               "order by S.ServiceGroupId, S.Sequence"),
                TColumns<TRow>{IdCol(QStringLiteral("ServiceId"), &TRow::ServiceId),
                               IdCol(QStringLiteral("AdvanceMeasTypeId"), &TRow::AdvanceMeasTypeId),
                               StrCol(QStringLiteral("MeasuringUnit"), &TRow::MeasuringUnit, 6),
                               PlainIntCol(QStringLiteral("DecimalPlaces"), &TRow::DecimalPlaces),
                               StrCol(QStringLiteral("MTMeasuringUnit"), &TRow::MTMeasuringUnit, 6),
                               PlainIntCol(QStringLiteral("MTDecimalPlaces"), &TRow::MTDecimalPlaces)},
                {{QStringLiteral("R"), roomId}, {QStringLiteral("Ref"), DateParam(ValidityReference(date))}});
    list->clear();
    for (const TRow &r : rows) {
        TServiceAdvanceRec line;
        line.ServiceId = r.ServiceId;
        line.AdvanceMeasTypeId = r.AdvanceMeasTypeId;
        // Both calls pass the same criterion, with the service's own value and the measure type's,
        // so the unit and its decimal places are settled by the same rule.
        line.MeasuringUnit = CriterionUnit(r.AdvanceMeasTypeId, r.MeasuringUnit, r.MTMeasuringUnit);
        line.DecimalPlaces = CriterionUnit(r.AdvanceMeasTypeId, r.DecimalPlaces, r.MTDecimalPlaces);
        list->push_back(line);
    }
}

void InsertServiceAdvance(TTransaction *tx, const TServiceAdvanceRec &line)
{
    // InsertRecord wants a record it may change; the copy keeps the caller's line const.
    // AdvancePlanId must already be the saved plan's id.
    TServiceAdvanceRec copy = line;
    InsertRecord(tx, LineDef(), copy);
}

void DeleteServiceAdvances(TTransaction *tx, const TAdvancePlanRec &plan)
{
    // Removes the whole set of the plan's lines, which is how edited lines make room for their new
    // versions.
    ExecInTx(tx, QStringLiteral("delete from ServiceAdvances where AdvancePlanId = :P"),
             {{QStringLiteral("P"), plan.AdvancePlanId}});
}

void GetAdvPlanMaturities(TAdvPlanMaturityList *list)
{
    // Ascending by date, so the rule in force on a given day is the last one that starts by then.
    ReadRecords(list, SelectSql(MaturityDef(), QStringLiteral("order by FromDate")), KeyAndColumns(MaturityDef()));
}

void InsertAdvPlanMaturity(TTransaction *tx, TAdvPlanMaturityRec &rule)
{
    InsertRecord(tx, MaturityDef(), rule);
}
void UpdateAdvPlanMaturity(TTransaction *tx, const TAdvPlanMaturityRec &rule)
{
    UpdateRecord(tx, MaturityDef(), rule);
}
void DeleteAdvPlanMaturity(TTransaction *tx, const TAdvPlanMaturityRec &rule)
{
    DeleteRecord(tx, MaturityDef(), rule);
}
