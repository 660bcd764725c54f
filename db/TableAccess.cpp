#include "db/TableAccess.h"

void ExecInTx(TTransaction *tx, const QString &sql, const TParams &params)
{
    InTransaction(tx, [&] {
        TSqlQuery q(*tx);
        q.Exec(sql, params);
    });
}

void DeleteRecordById(TTransaction *tx, const QString &table, const QString &keyColumn, int32_t id)
{
    ExecInTx(tx, QStringLiteral("delete from %1 where %2 = :Id").arg(table, keyColumn), {{QStringLiteral("Id"), id}});
}

QVariant ReadValue(const QString &sql, const TParams &params)
{
    QVariant value;
    TTransaction tr;
    InTransaction(&tr, [&] { value = SelectValue(tr, sql, params); });
    return value;
}
