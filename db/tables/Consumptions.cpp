/*
 * Reads and writes Consumptions rows, each tying a service to an owner, through one column map
 * shared by the whole-row readers and the insert. The readers take no transaction, while the
 * writes run in the caller's. ClearConsumption0 and AddConsumption0 work as a pair: clearing first
 * makes the sums start from zero, and adding without it builds on the totals already stored.
 */
#include "db/tables/Consumptions.h"

#include "db/TableAccess.h"
#include "db/tables/Services.h"

namespace {
// The map has no key column (empty name, null member), so the readers pass Columns alone, where
// tables with a key pass KeyAndColumns.
const TTableDef<TConsumptionRec> &ConsumptionDef()
{
    using R = TConsumptionRec;
    static const TTableDef<R> def{QStringLiteral("Consumptions"),
                                  QString(),
                                  nullptr,
                                  {IdCol(QStringLiteral("ServiceId"), &R::ServiceId),
                                   IdCol(QStringLiteral("OwnerId"), &R::OwnerId),
                                   AmountCol(QStringLiteral("Consumption0"), &R::Consumption0),
                                   AmountCol(QStringLiteral("Consumption1"), &R::Consumption1),
                                   AmountCol(QStringLiteral("Consumption2"), &R::Consumption2),
                                   AmountCol(QStringLiteral("Consumption3"), &R::Consumption3)}};
    return def;
}
} // namespace

// The select has no order by, so callers must not rely on the order of the rows.
void GetConsumptionsOfService(int32_t serviceId, TConsumptionList *list)
{
    ReadRecords(list, SelectSql(ConsumptionDef(), QStringLiteral("where ServiceId = :S")), ConsumptionDef().Columns,
                {{QStringLiteral("S"), serviceId}});
}

void GetConsumptionsOfOwner(int32_t ownerId, TConsumptionList *list)
{
    ReadRecords(list, SelectSql(ConsumptionDef(), QStringLiteral("where OwnerId = :O")), ConsumptionDef().Columns,
                {{QStringLiteral("O"), ownerId}});
}

void GetConsumptions(TConsumptionList *list)
{
    ReadRecords(list, SelectSql(ConsumptionDef(), QStringLiteral("order by OwnerId, ServiceId")),
                ConsumptionDef().Columns);
}

void InsertConsumption(TTransaction *tx, const TConsumptionRec &consumption)
{
    // InsertRecord gets a copy it may change, because the caller's record is const.
    TConsumptionRec copy = consumption;
    InsertRecord(tx, ConsumptionDef(), copy);
}

void AddConsumption0(TTransaction *tx, int32_t serviceId, int32_t ownerId, double amount)
{
    RequireActive(tx);
    {
        const TParams key{{QStringLiteral("S"), serviceId}, {QStringLiteral("O"), ownerId}};
        // A run adds thousands of these: in a transaction that keeps
        // statements prepared, each of the three is prepared once.
        TSqlQuery q(*tx);
        q.KeepPrepared().Exec(QStringLiteral("select ServiceId, Consumption0 from Consumptions "
                                             "where (ServiceId = :S) and (OwnerId = :O)"),
                              key);
        const bool exists = q.Next();
        // A missing row and a null amount both count as 0: adding 3 to a stored 12.5 writes 15.5,
        // adding 3 to null writes 3.
        const double current = exists ? NullAmountToZero(q.AsAmount(1)) : 0.0;
        TParams values = key;
        values.emplace_back(QStringLiteral("V"), AmountParam(current + amount));
        TSqlQuery w(*tx);
        w.KeepPrepared();
        // The insert names three columns only; Consumption1 to Consumption3 are left to the
        // table's defaults.
        if (exists)
            w.Exec(QStringLiteral("update Consumptions set Consumption0 = :V "
                                  "where (ServiceId = :S) and (OwnerId = :O)"),
                   values);
        else
            w.Exec(QStringLiteral("insert into Consumptions (ServiceId, OwnerId, Consumption0) values (:S, :O, :V)"),
                   values);
    }
}

void DeleteConsumptionsOfService(TTransaction *tx, const TServiceRec &service)
{
    ExecInTx(tx, QStringLiteral("delete from Consumptions where ServiceId = :S"),
             {{QStringLiteral("S"), service.ServiceId}});
}

// Rows and earlier years stay; only the agenda year becomes null, which AddConsumption0 reads as
// 0.
void ClearConsumption0(TTransaction *tx)
{
    ExecInTx(tx, QStringLiteral("update Consumptions set Consumption0 = null"));
}
