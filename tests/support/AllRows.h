#pragma once
// Every row of every table of the connected database, table by table: a
// table's name in brackets, then its rows sorted, each row's cells joined by
// "|". Two files hold the same data when their rows are equal.

#include "tests/support/QueryRows.h"

inline QStringList AllRows()
{
    const auto text = [](TSqlQuery &q, int i) { return q.Raw().value(i).toString(); };
    QStringList rows;
    const QStringList tables = QueryRows(
        QStringLiteral("select trim(rdb$relation_name) from rdb$relations where rdb$system_flag = 0 order by 1"), text);
    for (const QString &table : tables) {
        QStringList lines = QueryRows(QStringLiteral("select * from ") + table, text);
        lines.sort();
        rows << QStringLiteral("[%1]").arg(table) << lines;
    }
    return rows;
}
