#pragma once
// The three shapes in which rows move between the database and records,
// written once. A table supplies its SQL, its record type and a column map;
// everything else (transactions, NULL markers, key read-back) lives here.
//
//   reader     Get...(list)            a unit of work of its own
//   Tx reader  Get...Tx(tx, list)      the caller's transaction
//   writer     Insert/Update/Delete    the caller's transaction
//
// Readers take a pointer to the list: without a list they do nothing; the
// list is emptied before it is filled. Tx readers start tx when it is not
// active (committing it after, rolling it back on an error); writers refuse
// a tx that is not active (RequireActive) and never commit. Both always let
// errors reach the caller.

#include "db/SqlQuery.h"
#include "db/SqlValues.h"
#include "db/Transaction.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

template <class Rec> struct TColumn {
    QString Name;
    bool Written = true; // false for columns a select computes or joins
    std::function<void(Rec &, const TSqlQuery &, int)> Read;
    std::function<QVariant(const Rec &)> Param;
};

template <class Rec> using TColumns = std::vector<TColumn<Rec>>;

// Column makers, one per kind of field.
template <class Rec> TColumn<Rec> IdCol(const QString &name, int32_t Rec::*m)
{
    return {name, true, [m](Rec &r, const TSqlQuery &q, int i) { r.*m = q.AsId(i); },
            [m](const Rec &r) { return IdParam(r.*m); }};
}
template <class Rec> TColumn<Rec> IntCol(const QString &name, int32_t Rec::*m)
{
    return {name, true, [m](Rec &r, const TSqlQuery &q, int i) { r.*m = q.AsInt(i); },
            [m](const Rec &r) { return IntParam(r.*m); }};
}
template <class Rec> TColumn<Rec> AmountCol(const QString &name, double Rec::*m)
{
    return {name, true, [m](Rec &r, const TSqlQuery &q, int i) { r.*m = q.AsAmount(i); },
            [m](const Rec &r) { return AmountParam(r.*m); }};
}
template <class Rec> TColumn<Rec> StrCol(const QString &name, QString Rec::*m, int width)
{
    return {name, true, [m, width](Rec &r, const TSqlQuery &q, int i) { r.*m = q.AsStr(i, width); },
            [m](const Rec &r) { return StrParam(r.*m); }};
}
template <class Rec> TColumn<Rec> DateCol(const QString &name, TDateTime Rec::*m)
{
    return {name, true, [m](Rec &r, const TSqlQuery &q, int i) { r.*m = q.AsDate(i); },
            [m](const Rec &r) { return DateParam(r.*m); }};
}
template <class Rec> TColumn<Rec> BoolCol(const QString &name, bool Rec::*m)
{
    return {name, true, [m](Rec &r, const TSqlQuery &q, int i) { r.*m = q.AsBool(i); },
            [m](const Rec &r) { return BoolParam(r.*m); }};
}
// "Plain" columns: NULL reads as 0 instead of the marker; the marker is
// still written as NULL.
template <class Rec> TColumn<Rec> PlainIntCol(const QString &name, int32_t Rec::*m)
{
    return {name, true, [m](Rec &r, const TSqlQuery &q, int i) { r.*m = NullIntToZero(q.AsInt(i)); },
            [m](const Rec &r) { return IntParam(r.*m); }};
}
template <class Rec> TColumn<Rec> PlainAmountCol(const QString &name, double Rec::*m)
{
    return {name, true, [m](Rec &r, const TSqlQuery &q, int i) { r.*m = NullAmountToZero(q.AsAmount(i)); },
            [m](const Rec &r) { return AmountParam(r.*m); }};
}
// A reference read plainly (NULL gives 0) and written as an id (-1 as NULL).
template <class Rec> TColumn<Rec> PlainIdCol(const QString &name, int32_t Rec::*m)
{
    return {name, true, [m](Rec &r, const TSqlQuery &q, int i) { r.*m = q.IsNull(i) ? 0 : q.AsId(i); },
            [m](const Rec &r) { return IdParam(r.*m); }};
}
// A column only read (a join or a computed value).
template <class Rec> TColumn<Rec> ReadOnly(TColumn<Rec> column)
{
    column.Written = false;
    return column;
}

// A statement text made from a table definition once, at its first use; a
// copy of the definition (changed afterwards, as the definitions of twin
// tables are) starts without it.
struct TStatementText {
    TStatementText() = default;
    TStatementText(const TStatementText &) {}
    TStatementText &operator=(const TStatementText &)
    {
        Text.clear();
        return *this;
    }
    mutable QString Text;
};

// A table: its name, key column and the record's key field, and its columns
// (the key column not among them).
template <class Rec> struct TTableDef {
    QString Table;
    QString KeyColumn; // empty for a table without a key column of its own
    int32_t Rec::*Key = nullptr;
    TColumns<Rec> Columns;
    // The insert names the key column too: a record carrying -1 lets the
    // generator choose the key, any other value is stored as it is.
    bool InsertKey = false;
    // The insert statement, made at the first insert.
    TStatementText InsertSql = {};
};

// "select <columns> from <table> [<alias>] <tail>": the select of a reader of
// the whole row. Each name is prefixed with "<alias>." when an alias is given.
QString SelectSqlOf(const QString &table, const QStringList &columns, const QString &alias, const QString &tail);

// The names of a whole row: the key, then the other columns (the key only
// once when the columns name it as well).
template <class Rec> QStringList RowColumnNames(const TTableDef<Rec> &def)
{
    QStringList names;
    for (const auto &c : def.Columns)
        names << c.Name;
    if (!def.KeyColumn.isEmpty() && !names.contains(def.KeyColumn))
        names.prepend(def.KeyColumn);
    return names;
}

// "select <key>, <columns> from <table> <tail>" for a table definition; the
// tail adds the reader's where and order by.
template <class Rec> QString SelectSql(const TTableDef<Rec> &def, const QString &tail = QString())
{
    return SelectSqlOf(def.Table, RowColumnNames(def), QString(), tail);
}

// The same select with the table named by an alias that prefixes every
// column ("select R.RoomId, ... from Rooms R <tail>"), for a tail that joins
// other tables.
template <class Rec> QString SelectSqlAs(const TTableDef<Rec> &def, const QString &alias, const QString &tail)
{
    return SelectSqlOf(def.Table, RowColumnNames(def), alias, tail);
}

// The columns a reader of the whole row fetches: the key, then the others.
template <class Rec> TColumns<Rec> KeyAndColumns(const TTableDef<Rec> &def)
{
    TColumns<Rec> cols;
    if (def.Key)
        cols.push_back(ReadOnly(IdCol(def.KeyColumn, def.Key)));
    cols.insert(cols.end(), def.Columns.begin(), def.Columns.end());
    return cols;
}

// Reads the key and the columns of def from the current row of q, by name,
// for a select that joins more than the table's own columns.
template <class Rec> void ReadRowByName(const TSqlQuery &q, const TTableDef<Rec> &def, Rec &rec)
{
    for (const auto &c : KeyAndColumns(def))
        c.Read(rec, q, q.FieldIndex(c.Name));
}

// Moves every row of an executed select into list, matching columns by name.
template <class Rec> void FetchRecords(TSqlQuery &q, const TColumns<Rec> &cols, std::vector<Rec> &list)
{
    std::vector<int> index;
    index.reserve(cols.size());
    bool first = true;
    while (q.Next()) {
        if (first) {
            for (const auto &c : cols)
                index.push_back(q.FieldIndex(c.Name));
            first = false;
        }
        Rec rec{};
        for (size_t i = 0; i < cols.size(); ++i)
            cols[i].Read(rec, q, index[i]);
        list.push_back(std::move(rec));
    }
}

// The same for a select that names exactly the columns of cols in their
// order: no lookup by name (asking for the result's column names costs the
// engine a query per scaled numeric column), for readers run many times.
template <class Rec> void FetchRecordsInOrder(TSqlQuery &q, const TColumns<Rec> &cols, std::vector<Rec> &list)
{
    while (q.Next()) {
        Rec rec{};
        for (size_t i = 0; i < cols.size(); ++i)
            cols[i].Read(rec, q, static_cast<int>(i));
        list.push_back(std::move(rec));
    }
}

// Tx reader shape.
template <class Rec>
void ReadRecordsTx(TTransaction *tx, std::vector<Rec> *list, const QString &sql, const TColumns<Rec> &cols,
                   const TParams &params = {})
{
    if (!list)
        return;
    list->clear();
    InTransaction(tx, [&] {
        TSqlQuery q(*tx);
        q.Exec(sql, params);
        FetchRecords(q, cols, *list);
    });
}

// Reader shape: a read-only unit of work of its own on the open database.
template <class Rec>
void ReadRecords(std::vector<Rec> *list, const QString &sql, const TColumns<Rec> &cols, const TParams &params = {})
{
    if (!list)
        return;
    TTransaction tr;
    ReadRecordsTx(&tr, list, sql, cols, params);
}

// "insert into <table> (<columns>) values (<parameters>) [returning <key>]",
// made once per definition.
template <class Rec> const QString &InsertSqlOf(const TTableDef<Rec> &def)
{
    QString &sql = def.InsertSql.Text;
    if (!sql.isEmpty())
        return sql;
    QStringList names, marks;
    if (def.InsertKey) {
        names << def.KeyColumn;
        marks << QStringLiteral(":Key__");
    }
    for (const auto &c : def.Columns)
        if (c.Written) {
            names << c.Name;
            marks << QLatin1Char(':') + c.Name;
        }
    sql = QStringLiteral("insert into %1 (%2) values (%3)")
              .arg(def.Table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    if (def.Key && !def.KeyColumn.isEmpty())
        sql += QStringLiteral(" returning ") + def.KeyColumn;
    return sql;
}

// Insert: writes every written column (the key is left to the generator
// unless the table says otherwise) and stores the new key in the record;
// returns it (NullId for a table without a key column). In a transaction
// that keeps statements prepared, each table's insert is prepared once.
template <class Rec> int32_t InsertRecord(TTransaction *tx, const TTableDef<Rec> &def, Rec &rec)
{
    const QString &sql = InsertSqlOf(def);
    const bool hasKey = def.Key && !def.KeyColumn.isEmpty();
    int32_t key = NullId;
    RequireActive(tx);
    {
        TSqlQuery q(*tx);
        q.KeepPrepared().Prepare(sql);
        if (def.InsertKey)
            q.Bind(QStringLiteral("Key__"), IdParam(rec.*def.Key));
        for (const auto &c : def.Columns)
            if (c.Written)
                q.Bind(c.Name, c.Param(rec));
        q.Exec();
        if (hasKey && q.Next())
            key = q.AsId(0);
    }
    if (hasKey)
        rec.*def.Key = key;
    return key;
}

// Update of the row whose key is keyValue (a key that the record itself may
// change, as an account's number).
template <class Rec> void UpdateRecord(TTransaction *tx, const TTableDef<Rec> &def, const Rec &rec, int32_t keyValue);

template <class Rec> void UpdateRecord(TTransaction *tx, const TTableDef<Rec> &def, const Rec &rec)
{
    UpdateRecord(tx, def, rec, rec.*def.Key);
}

template <class Rec> void UpdateRecord(TTransaction *tx, const TTableDef<Rec> &def, const Rec &rec, int32_t keyValue)
{
    QStringList sets;
    for (const auto &c : def.Columns)
        if (c.Written)
            sets << QStringLiteral("%1 = :%1").arg(c.Name);
    const QString sql = QStringLiteral("update %1 set %2 where %3 = :Key__")
                            .arg(def.Table, sets.join(QStringLiteral(", ")), def.KeyColumn);
    RequireActive(tx);
    TSqlQuery q(*tx);
    q.KeepPrepared().Prepare(sql);
    for (const auto &c : def.Columns)
        if (c.Written)
            q.Bind(c.Name, c.Param(rec));
    q.Bind(QStringLiteral("Key__"), keyValue);
    q.Exec();
}

// Lookup shape: the first column of the first row of a select, read in a
// unit of work of its own; an invalid QVariant when there is no row.
QVariant ReadValue(const QString &sql, const TParams &params = {});

// Runs one statement with parameters in the caller's active tx.
void ExecInTx(TTransaction *tx, const QString &sql, const TParams &params = {});

void DeleteRecordById(TTransaction *tx, const QString &table, const QString &keyColumn, int32_t id);

template <class Rec> void DeleteRecord(TTransaction *tx, const TTableDef<Rec> &def, const Rec &rec)
{
    DeleteRecordById(tx, def.Table, def.KeyColumn, rec.*def.Key);
}
