/*
 * Turns a transaction into a function that runs each select in a new query and gathers all its
 * rows in memory before returning them.
 */
#include "db/trial/SelectRows.h"

#include "db/SqlQuery.h"
#include "db/Transaction.h"

TSelectRows SelectRowsIn(TTransaction &tr)
{
    return [&tr](const QString &sql) {
        std::vector<QVariantList> rows;
        TSqlQuery query(tr);
        query.Exec(sql);
        while (query.Next()) {
            QVariantList row;
            for (int column = 0; column < query.ColumnCount(); ++column)
                row << query.Value(column);
            rows.push_back(std::move(row));
        }
        return rows;
    };
}
