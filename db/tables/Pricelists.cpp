/*
 * Price lists and the service prices in them are kept in two tables, tied by ServicePricelistId. A
 * price list is a keyed record with the usual insert, update and delete, while its prices have no
 * key of their own and are added singly but deleted per list. A new list can start from templates
 * made out of the services valid at a date; the caller fills in their price and list id before
 * storing them.
 */
#include "db/tables/Pricelists.h"

#include "db/TableAccess.h"
#include "db/tables/Services.h"

namespace {
const TTableDef<TServicePricelistRec> &PricelistDef()
{
    using R = TServicePricelistRec;
    static const TTableDef<R> def{QStringLiteral("ServicePricelists"),
                                  QStringLiteral("ServicePricelistId"),
                                  &R::ServicePricelistId,
                                  {DateCol(QStringLiteral("FromDate"), &R::FromDate)},
                                  true};
    return def;
}

// There is no key member, so a single price cannot be addressed through this description. Reads
// therefore pass Columns alone instead of KeyAndColumns, and changing the prices of a list means
// deleting them and inserting them again.
const TTableDef<TServicePriceRec> &PriceDef()
{
    using R = TServicePriceRec;
    static const TTableDef<R> def{QStringLiteral("ServicePrices"),
                                  QString(),
                                  nullptr,
                                  {IdCol(QStringLiteral("ServicePricelistId"), &R::ServicePricelistId),
                                   IdCol(QStringLiteral("ServiceId"), &R::ServiceId),
                                   PlainAmountCol(QStringLiteral("Price"), &R::Price),
                                   IdCol(QStringLiteral("AdvanceMeasTypeId"), &R::AdvanceMeasTypeId),
                                   StrCol(QStringLiteral("MeasuringUnit"), &R::MeasuringUnit, 6)}};
    return def;
}
} // namespace

void GetServicePricelists(TServicePricelistList *list)
{
    ReadRecords(list, SelectSql(PricelistDef(), QStringLiteral("order by FromDate")), KeyAndColumns(PricelistDef()));
}

void GetLastServicePricelist(TServicePricelistRec &pricelist, TDateTime date)
{
    TServicePricelistList rows;
    // The newest list comes first and the front row is the answer. The comparison is strict: with
    // a reference of 16 March, lists dated 1 January and 15 March give the latter, and one dated
    // 16 March is not taken yet.
    ReadRecords(&rows, SelectSql(PricelistDef(), QStringLiteral("where FromDate < :Ref order by FromDate desc")),
                KeyAndColumns(PricelistDef()), {{QStringLiteral("Ref"), DateParam(ValidityReference(date))}});
    pricelist = rows.empty() ? TServicePricelistRec{} : rows.front();
}

void InsertServicePricelist(TTransaction *tx, TServicePricelistRec &pricelist)
{
    InsertRecord(tx, PricelistDef(), pricelist);
}

void UpdateServicePricelist(TTransaction *tx, const TServicePricelistRec &pricelist)
{
    UpdateRecord(tx, PricelistDef(), pricelist);
}

void DeleteServicePricelist(TTransaction *tx, const TServicePricelistRec &pricelist)
{
    DeleteRecord(tx, PricelistDef(), pricelist);
}

void GetServicePrices(int32_t pricelistId, TServicePriceList *list)
{
    // The alias is needed because Services has columns of the same names, ServiceId among them.
    // The left join serves the ordering and keeps a price even when its service is not found.
    ReadRecords(list,
                SelectSqlAs(PriceDef(), QStringLiteral("SP"),
                            QStringLiteral("left join Services S on SP.ServiceId = S.ServiceId "
                                           "where SP.ServicePricelistId = :P order by S.Sequence")),
                PriceDef().Columns, {{QStringLiteral("P"), pricelistId}});
}

void GetServicesWithAdvanceMeasType(TServicePriceList *list, TDateTime date)
{
    if (!list)
        return;
    // Holds both candidate units of a service until the loop below picks one.
    struct TRow {
        int32_t ServiceId = 0, AdvanceMeasTypeId = 0;
        QString MeasuringUnit, MTMeasuringUnit;
    };
    std::vector<TRow> rows;
    // A service without a criterion drops out whether the column holds 0 or NULL, since NULL <> 0
    // is not true in SQL. Both date limits are strict: with a reference of 16 March, a service
    // starting or ending on that day is left out. An empty ToDate means no end.
    ReadRecords(&rows,
                QStringLiteral("select S.ServiceId, S.AdvanceMeasTypeId, S.MeasuringUnit, "
                               "MT.MeasuringUnit as MTMeasuringUnit from Services S "
                               "left join MeasureTypes MT on MT.MeasureTypeId = S.AdvanceMeasTypeId "
                               "where (S.AdvanceMeasTypeId <> 0) and (S.FromDate < :Ref) "
                               "and ((S.ToDate is null) or (S.ToDate > :Ref)) "
                               "order by S.ServiceGroupId, S.Sequence"),
                TColumns<TRow>{IdCol(QStringLiteral("ServiceId"), &TRow::ServiceId),
                               IdCol(QStringLiteral("AdvanceMeasTypeId"), &TRow::AdvanceMeasTypeId),
                               StrCol(QStringLiteral("MeasuringUnit"), &TRow::MeasuringUnit, 6),
                               StrCol(QStringLiteral("MTMeasuringUnit"), &TRow::MTMeasuringUnit, 6)},
                {{QStringLiteral("Ref"), DateParam(ValidityReference(date))}});
    // Cleared after the read, so a read that throws leaves the caller's list as it was.
    list->clear();
    for (const TRow &r : rows) {
        TServicePriceRec price;
        price.ServiceId = r.ServiceId;
        price.AdvanceMeasTypeId = r.AdvanceMeasTypeId;
        // Criterion 4 takes the unit of the service; another one, say 2, takes the unit of the
        // joined meter type, which is empty when the join found none.
        price.MeasuringUnit = CriterionUnit(r.AdvanceMeasTypeId, r.MeasuringUnit, r.MTMeasuringUnit);
        list->push_back(price);
    }
}

void InsertServicePrice(TTransaction *tx, const TServicePriceRec &price)
{
    // InsertRecord wants a record it may change, so it gets a copy and the caller's price stays
    // untouched. A template must have its ServicePricelistId set before it comes here.
    TServicePriceRec copy = price;
    InsertRecord(tx, PriceDef(), copy);
}

void DeleteServicePrices(TTransaction *tx, const TServicePricelistRec &pricelist)
{
    ExecInTx(tx, QStringLiteral("delete from ServicePrices where ServicePricelistId = :P"),
             {{QStringLiteral("P"), pricelist.ServicePricelistId}});
}
