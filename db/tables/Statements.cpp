/*
 * Maps statements and their per-service lines to two tables, and reads and writes them through the
 * generic record helpers. Two shared definitions hold the table, key and columns. The readers
 * build their SQL from the same definition that tells ReadRecords which fields to fill, so the two
 * stay in step. Writes go through the caller's transaction, while the readers take none.
 */
#include "db/tables/Statements.h"

#include "db/TableAccess.h"

namespace {
const TTableDef<TStatementRec> &StatementDef()
{
    using R = TStatementRec;
    // Built on the first call and shared afterwards. The length 5 matches a period such as
    // "03-12".
    static const TTableDef<R> def{QStringLiteral("Statements"),
                                  QStringLiteral("StatementId"),
                                  &R::StatementId,
                                  {IdCol(QStringLiteral("OwnerId"), &R::OwnerId),
                                   PlainAmountCol(QStringLiteral("Difference"), &R::Difference),
                                   StrCol(QStringLiteral("FromToPeriod"), &R::FromToPeriod, 5)}};
    return def;
}

const TTableDef<TServiceStatementRec> &StatementLineDef()
{
    using R = TServiceStatementRec;
    // The lines have no key column of their own, hence the empty name and null member; readers
    // therefore pass Columns alone where statements need KeyAndColumns.
    static const TTableDef<R> def{QStringLiteral("ServiceStatements"),
                                  QString(),
                                  nullptr,
                                  {IdCol(QStringLiteral("StatementId"), &R::StatementId),
                                   IdCol(QStringLiteral("ServiceId"), &R::ServiceId),
                                   PlainAmountCol(QStringLiteral("Advance"), &R::Advance),
                                   PlainAmountCol(QStringLiteral("Consumption"), &R::Consumption),
                                   PlainAmountCol(QStringLiteral("Cost"), &R::Cost)}};
    return def;
}
} // namespace

void GetStatements(TStatementList *list)
{
    // Left joins keep a statement whose owner has no room or whose room has no entry; inner joins
    // would drop it from the list.
    ReadRecords(list,
                SelectSqlAs(StatementDef(), QStringLiteral("S"),
                            QStringLiteral("left join Owners O on O.OwnerId = S.OwnerId "
                                           "left join Rooms R on R.RoomId = O.RoomId "
                                           "left join Entries E on E.EntryId = R.EntryId "
                                           "order by E.Name, R.Floor, R.Number, O.ToDate, O.FromDate")),
                KeyAndColumns(StatementDef()));
}

void InsertStatement(TTransaction *tx, TStatementRec &statement)
{
    InsertRecord(tx, StatementDef(), statement);
}
void UpdateStatement(TTransaction *tx, const TStatementRec &statement)
{
    UpdateRecord(tx, StatementDef(), statement);
}
void DeleteStatement(TTransaction *tx, const TStatementRec &statement)
{
    DeleteRecord(tx, StatementDef(), statement);
}
void DeleteAllStatements(TTransaction *tx)
{
    ExecInTx(tx, QStringLiteral("delete from Statements"));
}

void GetServiceStatements(TServiceStatementList *list)
{
    ReadRecords(list, SelectSql(StatementLineDef()), StatementLineDef().Columns);
}

void GetServiceStatementsOfStatement(int32_t statementId, TServiceStatementList *list)
{
    // The left join is there for the sort by Sequence and still returns a line whose service row
    // is missing. The bound name S is a parameter, separate from the table alias S.
    ReadRecords(list,
                SelectSqlAs(StatementLineDef(), QStringLiteral("SS"),
                            QStringLiteral("left join Services S on SS.ServiceId = S.ServiceId "
                                           "where SS.StatementId = :S order by S.Sequence")),
                StatementLineDef().Columns, {{QStringLiteral("S"), statementId}});
}

void InsertServiceStatement(TTransaction *tx, const TServiceStatementRec &line)
{
    // InsertRecord gets a local copy because the caller's line is const; whatever it might write
    // into the record does not reach the caller.
    TServiceStatementRec copy = line;
    InsertRecord(tx, StatementLineDef(), copy);
}

void GetStatementsToPrint(int32_t statementId, TStatementList *list)
{
    // One fixed text each: every statement, or the one bound by its id.
    const QString order = QStringLiteral("order by E.Name, R.Floor, R.Number, O.ToDate, O.FromDate");
    // The trailing space matters: order or the where clause is appended directly. Entries stays a
    // left join so that a room without an entry is still printed.
    const QString joins = QStringLiteral("join Owners O on O.OwnerId = S.OwnerId "
                                         "join Rooms R on R.RoomId = O.RoomId "
                                         "left join Entries E on E.EntryId = R.EntryId ");
    // Zero is not a wildcard: -1 selects all statements, 0 looks for the id 0.
    if (statementId < 0) {
        ReadRecords(list, SelectSqlAs(StatementDef(), QStringLiteral("S"), joins + order),
                    KeyAndColumns(StatementDef()));
        return;
    }
    ReadRecords(list,
                SelectSqlAs(StatementDef(), QStringLiteral("S"),
                            joins + QStringLiteral("where S.StatementId = :StatementId ") + order),
                KeyAndColumns(StatementDef()), {{QStringLiteral("StatementId"), statementId}});
}
