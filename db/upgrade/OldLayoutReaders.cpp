/*
 * Reads tables whose columns depend on the age of the database into records of a fixed shape. A
 * reader names the columns its record wants; they are checked against those the table has, and a
 * missing one is selected as a null under its own name. Sort terms pass the same check and fall
 * away when missing, while the from text is used as it stands. The reading takes place in the
 * caller's open transaction. Bank account numbers use a fixed select instead, and the two lookups
 * search lists that were read before.
 */
#include "db/upgrade/OldLayoutReaders.h"

#include "db/TableAccess.h"
#include "db/upgrade/UpgradeProtocol.h"

#include <map>

// For a ServicePrices without MeasuringUnit, the field SP.MeasuringUnit becomes "cast(null as
// integer) as MeasuringUnit". select.Tables must not be empty, because its first entry stands for
// fields without an alias. Columns named in select.From must exist, since that text is not
// checked.
QString OldLayoutSql(TTransaction &tx, const TOldSelect &select, const QStringList &selected)
{
    std::map<QString, QStringList> present; // alias: its table's columns in capitals
    for (const auto &[alias, table] : select.Tables)
        present[alias] = ColumnsOf(tx, table);
    // Without a dot indexOf gives -1, so mid starts at 0 and keeps the whole name.
    const auto column = [](const QString &field) { return field.mid(field.indexOf(QLatin1Char('.')) + 1); };
    // An alias that select.Tables does not name gets an empty column list from present[alias], so
    // its fields count as missing.
    const auto has = [&](const QString &field) {
        const int dot = field.indexOf(QLatin1Char('.'));
        const QString alias = dot < 0 ? select.Tables.front().first : field.left(dot);
        return present[alias].contains(column(field).toUpper());
    };
    QStringList fields, order;
    // A missing field keeps its place and its name, so the result has the columns asked for in the
    // order asked for. The cast gives the bare null a type.
    for (const QString &field : selected)
        fields << (has(field) ? field : QStringLiteral("cast(null as integer) as ") + column(field));
    // A term has to be a plain column, with or without an alias: "Sequence desc" would match no
    // column and be dropped like a missing one.
    for (const QString &term : select.Order)
        if (has(term))
            order << term;
    QString sql = QStringLiteral("select ") + fields.join(QStringLiteral(", ")) + QLatin1Char('\n') + select.From;
    // With no term left the whole clause goes, as an empty "order by" is not valid SQL. The rows
    // then come in whatever order the engine gives.
    if (!order.isEmpty())
        sql += QStringLiteral("\norder by ") + order.join(QStringLiteral(", "));
    return sql;
}

namespace {
// The column names of a reader's record, as the fields of its select.
template <class Rec> QStringList Fields(const QString &alias, const TColumns<Rec> &cols)
{
    // Alias SP and column Price give SP.Price; an empty alias gives the bare name, which suits the
    // readers of a single table.
    QStringList fields;
    for (const TColumn<Rec> &c : cols)
        fields << (alias.isEmpty() ? c.Name : alias + QLatin1Char('.') + c.Name);
    return fields;
}

// Reads in the caller's open transaction (the Tx reader leaves an active
// transaction to its caller).
template <class Rec>
void ReadOldLayout(TTransaction &tx, std::vector<Rec> *list, const TOldSelect &select, const TColumns<Rec> &cols,
                   const TParams &params = {})
{
    // The alias of the first table goes before the record's columns, so the record has to describe
    // that table and a joined one can serve just for sorting. Without the alias, ServiceId would
    // be ambiguous between ServicePrices and Services.
    const QStringList fields = Fields(select.Tables.front().first, cols);
    // The same cols shape the select and the reading of its rows, which keeps the two in step.
    ReadRecordsTx(&tx, list, OldLayoutSql(tx, select, fields), cols, params);
}

// Returns a copy of the first match. A key that is not found raises no error but gives a record
// with its default values, which the caller has to cope with, as AdvanceUnitOf does.
template <class Rec> Rec FindById(int32_t id, int32_t Rec::*key, const std::vector<Rec> &list)
{
    for (const Rec &rec : list)
        if (rec.*key == id)
            return rec;
    return Rec{};
}
} // namespace

// MigrateAdvanceUnits takes the unit and decimal places from these rows for services whose
// criterion is not 4.
void GetOldMeasureTypes(TTransaction &tx, std::vector<TOldMeasureTypeRec> *list)
{
    using R = TOldMeasureTypeRec;
    ReadOldLayout(tx, list,
                  {{{QString(), QStringLiteral("MeasureTypes")}},
                   QStringLiteral("from MeasureTypes"),
                   {QStringLiteral("Category"), QStringLiteral("MeasureTypeId")}},
                  TColumns<R>{IdCol(QStringLiteral("MeasureTypeId"), &R::MeasureTypeId),
                              StrCol(QStringLiteral("Name"), &R::Name, 20),
                              StrCol(QStringLiteral("MeasuringUnit"), &R::MeasuringUnit, 6),
                              IntCol(QStringLiteral("DecimalPlaces"), &R::DecimalPlaces),
                              IntCol(QStringLiteral("Category"), &R::Category),
                              BoolCol(QStringLiteral("IsZeroOnNewYear"), &R::IsZeroOnNewYear),
                              IntCol(QStringLiteral("RoomType"), &R::RoomType)});
}

// If the table lacks one of the two sort columns, the other still sorts. AdvanceMeasTypeId,
// MeasuringUnit and DecimalPlaces are the fields that MigrateAdvanceUnits works with.
void GetServicesForUpgrade(TTransaction &tx, std::vector<TUpgradeServiceRec> *list)
{
    using R = TUpgradeServiceRec;
    ReadOldLayout(tx, list,
                  {{{QString(), QStringLiteral("Services")}},
                   QStringLiteral("from Services"),
                   {QStringLiteral("ServiceGroupId"), QStringLiteral("Sequence")}},
                  TColumns<R>{IdCol(QStringLiteral("ServiceId"), &R::ServiceId),
                              IdCol(QStringLiteral("ServiceGroupId"), &R::ServiceGroupId),
                              StrCol(QStringLiteral("Name"), &R::Name, 40),
                              BoolCol(QStringLiteral("IsAllocable"), &R::IsAllocable),
                              IdCol(QStringLiteral("AdvanceMeasTypeId"), &R::AdvanceMeasTypeId),
                              IdCol(QStringLiteral("AllocMeasureTypeId1"), &R::AllocMeasureTypeId1),
                              IntCol(QStringLiteral("Percentage1"), &R::Percentage1),
                              IdCol(QStringLiteral("AllocMeasureTypeId2"), &R::AllocMeasureTypeId2),
                              IntCol(QStringLiteral("Percentage2"), &R::Percentage2),
                              StrCol(QStringLiteral("MeasuringUnit"), &R::MeasuringUnit, 6),
                              IntCol(QStringLiteral("DecimalPlaces"), &R::DecimalPlaces),
                              DateCol(QStringLiteral("FromDate"), &R::FromDate),
                              DateCol(QStringLiteral("ToDate"), &R::ToDate),
                              IntCol(QStringLiteral("Sequence"), &R::Sequence),
                              AmountCol(QStringLiteral("InitialBalance"), &R::InitialBalance)});
}

// MigrateAdvanceUnits passes FromDate on as the validity date of the prices, where it helps to
// decide whether they are in euros.
void GetServicePricelistsForUpgrade(TTransaction &tx, std::vector<TUpgradePricelistRec> *list)
{
    using R = TUpgradePricelistRec;
    ReadOldLayout(tx, list,
                  {{{QString(), QStringLiteral("ServicePricelists")}},
                   QStringLiteral("from ServicePricelists"),
                   {QStringLiteral("FromDate")}},
                  TColumns<R>{IdCol(QStringLiteral("ServicePricelistId"), &R::ServicePricelistId),
                              DateCol(QStringLiteral("FromDate"), &R::FromDate)});
}

// The left join keeps a price whose service is gone; an inner join would drop it, and
// MigrateAdvanceUnits would pass it by. AdvanceMeasTypeId and MeasuringUnit are asked of
// ServicePrices, so if that table lacks them they read as null and not as the values of the
// service.
void GetServicePricesForUpgrade(TTransaction &tx, int32_t pricelistId, std::vector<TUpgradePriceRec> *list)
{
    using R = TUpgradePriceRec;
    ReadOldLayout(
        tx, list,
        {{{QStringLiteral("SP"), QStringLiteral("ServicePrices")}, {QStringLiteral("S"), QStringLiteral("Services")}},
         QStringLiteral("from ServicePrices SP\n"
                        "left join Services S on SP.ServiceId = S.ServiceId\n"
                        "where ServicePricelistId = :Id"),
         {QStringLiteral("S.Sequence")}},
        TColumns<R>{IdCol(QStringLiteral("ServicePricelistId"), &R::ServicePricelistId),
                    IdCol(QStringLiteral("ServiceId"), &R::ServiceId),
                    PlainAmountCol(QStringLiteral("Price"), &R::Price),
                    IdCol(QStringLiteral("AdvanceMeasTypeId"), &R::AdvanceMeasTypeId),
                    StrCol(QStringLiteral("MeasuringUnit"), &R::MeasuringUnit, 6)},
        {{QStringLiteral("Id"), IdParam(pricelistId)}});
}

// Reads the plans of all owners together by date, so the plans of one owner need not be adjacent.
void GetAdvancePlansForUpgrade(TTransaction &tx, std::vector<TUpgradeAdvancePlanRec> *list)
{
    using R = TUpgradeAdvancePlanRec;
    ReadOldLayout(tx, list,
                  {{{QString(), QStringLiteral("AdvancePlans")}},
                   QStringLiteral("from AdvancePlans"),
                   {QStringLiteral("FromDate")}},
                  TColumns<R>{IdCol(QStringLiteral("AdvancePlanId"), &R::AdvancePlanId),
                              IdCol(QStringLiteral("OwnerId"), &R::OwnerId),
                              DateCol(QStringLiteral("FromDate"), &R::FromDate),
                              AmountCol(QStringLiteral("Payment"), &R::Payment)});
}

// Reads the lines of one plan the way GetServicePricesForUpgrade reads those of a price list.
// ServiceAdvances has to stay the first table, since its alias is put before the selected fields;
// with Services first, Price and Payment would be looked for there.
void GetServiceAdvancesForUpgrade(TTransaction &tx, int32_t advancePlanId, std::vector<TUpgradeServiceAdvanceRec> *list)
{
    using R = TUpgradeServiceAdvanceRec;
    ReadOldLayout(
        tx, list,
        {{{QStringLiteral("SA"), QStringLiteral("ServiceAdvances")}, {QStringLiteral("S"), QStringLiteral("Services")}},
         QStringLiteral("from ServiceAdvances SA\n"
                        "left join Services S on SA.ServiceId = S.ServiceId\n"
                        "where AdvancePlanId = :Id"),
         {QStringLiteral("S.Sequence")}},
        TColumns<R>{IdCol(QStringLiteral("AdvancePlanId"), &R::AdvancePlanId),
                    IdCol(QStringLiteral("ServiceId"), &R::ServiceId),
                    PlainAmountCol(QStringLiteral("Price"), &R::Price),
                    PlainAmountCol(QStringLiteral("EstimatedAmount"), &R::EstimatedAmount),
                    PlainAmountCol(QStringLiteral("Payment"), &R::Payment),
                    IdCol(QStringLiteral("AdvanceMeasTypeId"), &R::AdvanceMeasTypeId),
                    StrCol(QStringLiteral("MeasuringUnit"), &R::MeasuringUnit, 6),
                    IntCol(QStringLiteral("DecimalPlaces"), &R::DecimalPlaces)},
        {{QStringLiteral("Id"), IdParam(advancePlanId)}});
}

// Does not check which columns are present, so both must exist in the table the mode chooses. The
// key as second sort term settles the order of equal account numbers, so AssignBankAccountTags
// gives the same rows the same tags.
void GetBankAccountNumbers(TTransaction &tx, TBookkeeping mode, std::vector<TBankAccountNumberRec> *list)
{
    using R = TBankAccountNumberRec;
    const QString table =
        mode == TBookkeeping::SingleEntry ? QStringLiteral("BankAccounts") : QStringLiteral("DBankAccounts");
    ReadRecordsTx(
        &tx, list,
        QStringLiteral("select BankAccountId, AccountNr\nfrom %1\norder by AccountNr, BankAccountId").arg(table),
        TColumns<R>{IdCol(QStringLiteral("BankAccountId"), &R::BankAccountId),
                    StrCol(QStringLiteral("AccountNr"), &R::AccountNr, 20)});
}

// For an unknown key the default record makes AdvanceUnitOf treat the service as one without a
// criterion.
TUpgradeServiceRec FindServiceRecord(int32_t serviceId, const std::vector<TUpgradeServiceRec> &list)
{
    return FindById(serviceId, &TUpgradeServiceRec::ServiceId, list);
}

// AdvanceUnitOf also asks for key 0, when a service has no criterion; if no meter type has that
// key, the default record supplies the unit and decimal places.
TOldMeasureTypeRec FindMeasureTypeRecord(int32_t measureTypeId, const std::vector<TOldMeasureTypeRec> &list)
{
    return FindById(measureTypeId, &TOldMeasureTypeRec::MeasureTypeId, list);
}
