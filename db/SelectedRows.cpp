/*
 * Runs one select in its own transaction and copies the column names and all rows into memory, so
 * the result outlives the query and the commit.
 */
#include "db/SelectedRows.h"

#include "db/SqlQuery.h"
#include "db/Transaction.h"

#include <QSqlRecord>

TSelectedRows SelectRows(TDatabase *db, const QString &sql, const TParams &params)
{
    TSelectedRows selected;
    TTransaction tx(db);
    tx.StartTransaction();
    TSqlQuery query(tx);
    query.Exec(sql, params);
    const QSqlRecord record = query.Raw().record();
    // Of two columns with the same name, the later index is kept.
    for (int i = 0; i < record.count(); ++i)
        selected.Columns[record.fieldName(i).toUpper()] = i;
    while (query.Next()) {
        std::vector<QVariant> row(record.count());
        for (int i = 0; i < record.count(); ++i)
            row[i] = query.IsNull(i) ? QVariant() : query.Value(i);
        selected.Rows.push_back(std::move(row));
    }
    tx.Commit();
    return selected;
}
