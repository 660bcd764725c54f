/*
 * Builds and runs the statements that do not depend on a record type, for the templates of the
 * header and for direct callers.
 */
#include "db/TableAccess.h"

QString SelectSqlOf(const QString &table, const QStringList &columns, const QString &alias, const QString &tail)
{
    QStringList names = columns;
    QString from = table;
    if (!alias.isEmpty()) {
        for (QString &name : names)
            name.prepend(alias + QLatin1Char('.'));
        from += QLatin1Char(' ') + alias;
    }
    QString sql = QStringLiteral("select %1 from %2").arg(names.join(QStringLiteral(", ")), from);
    if (!tail.isEmpty())
        sql += QLatin1Char(' ') + tail;
    return sql;
}

void ExecInTx(TTransaction *tx, const QString &sql, const TParams &params)
{
    RequireActive(tx);
    TSqlQuery q(*tx);
    q.KeepPrepared().Exec(sql, params);
}

void DeleteRecordById(TTransaction *tx, const QString &table, const QString &keyColumn, int32_t id)
{
    // The id is bound as a plain number, so NullId is not turned into NULL here.
    ExecInTx(tx, QStringLiteral("delete from %1 where %2 = :Id").arg(table, keyColumn), {{QStringLiteral("Id"), id}});
}

QVariant ReadValue(const QString &sql, const TParams &params)
{
    // Declared outside the lambda so that it outlives the transaction; it stays invalid when the
    // select finds no row.
    QVariant value;
    TTransaction tr;
    InTransaction(&tr, [&] { value = SelectValue(tr, sql, params); });
    return value;
}
