#pragma once
// The rows of a select read in a unit of work of their own, each row's cells
// joined by "|"; cell(query, column) writes one cell as the caller wants it.

#include "db/SqlQuery.h"
#include "db/Transaction.h"

#include <QSqlRecord>
#include <QStringList>

template <class TCell> QStringList QueryRows(const QString &sql, TCell &&cell)
{
    TTransaction tx;
    tx.StartTransaction();
    TSqlQuery q(tx);
    q.Exec(sql);
    QStringList rows;
    while (q.Next()) {
        QStringList cells;
        for (int i = 0; i < q.Raw().record().count(); ++i)
            cells << cell(q, i);
        rows << cells.join(QLatin1Char('|'));
    }
    tx.Commit();
    return rows;
}

// The rows with the floating-point cells (amounts) written with 2 decimals
// and every other cell as its text.
inline QStringList QueryAmountRows(const QString &sql)
{
    return QueryRows(sql, [](TSqlQuery &q, int i) {
        return q.Value(i).typeId() == QMetaType::Double ? QString::number(q.Value(i).toDouble(), 'f', 2)
                                                        : q.Value(i).toString();
    });
}
