/*
 * Turns cost rows into the cell texts of the allocation tree. Service cells pass all cost rows to
 * the shared text functions together with the service's id, while a cost row's cells mostly reuse
 * the same path with a list holding just that row. The columns for units and for the rooms'
 * consumption have rules of their own on a cost row. The sums of the allocations must already be
 * in the rows, since nothing here computes them.
 */
#include "statements/allocation/CostTreeTexts.h"

#include "core/base/AmountFormat.h"
#include "core/rules/ServiceTexts.h"
#include "statements/allocation/CostRows.h"

QString CostTreeHeader(int column)
{
    static const char *const headers[KCostTreeColumns] = {"",
                                                          "Spotreba\ndomu",
                                                          "Náklady\ndomu",
                                                          "Cena\nPrepočet",
                                                          "Spotreba\npriestorov",
                                                          "Náklady\npriestorov",
                                                          "Náklady\nrozdiel"};
    // The literals hold accented letters, so they are decoded as UTF-8; a column out of range
    // gives an empty text.
    return column >= 0 && column < KCostTreeColumns ? QString::fromUtf8(headers[column]) : QString();
}

QString CostRowKeyText(const TCostRec &row, const std::vector<TMeasureTypeRec> &types)
{
    QString name;
    for (const TMeasureTypeRec &type : types)
        if (type.MeasureTypeId == row.AllocMeasureTypeId)
            name = type.Name;
    // A type missing from the list leaves the text ending after the arrow.
    return QStringLiteral("  %1% => ").arg(row.Percentage) + name;
}

QString ServiceCostText(int column, int32_t serviceId, const TCostList &costs)
{
    switch (column) {
    case 1:
        return TotalFocConsumText(serviceId, costs);
    case 2:
        return TotalFocCostText(serviceId, costs);
    case 3:
        return FocUnitPriceText(serviceId, costs);
    case 4:
        return TotalAllocConsumText(serviceId, costs);
    case 5:
        return TotalAllocCostText(serviceId, costs);
    case 6:
        return TotalCostDifferenceText(serviceId, costs);
    default:
        return QString();
    }
}

QString CostRowText(int column, const TCostRec &row, bool hasSecondKey)
{
    // A list of one row lets the functions that total a service give the figures of this row
    // alone.
    const TCostList own{row};
    switch (column) {
    case 3:
        return AllocationUnitsText(row, row.SumAmount);
    case 4:
        // With a single key measured in the same unit as the consumption, the ratio of the two is
        // shown: 100 consumed against 80 units is k = 1.25. Without any units it is 0, which
        // avoids the division.
        if (!hasSecondKey && row.AllocationUnit == row.ConsumptionUnit)
            return QStringLiteral("k = ") + FormatAmountF(3, row.SumAmount != 0 ? row.Consumption / row.SumAmount : 0);
        return TotalAllocConsumText(row.ServiceId, own);
    default:
        return column == 0 ? QString() : ServiceCostText(column, row.ServiceId, own);
    }
}

QString AllocationUnitsText(const TCostRec &row, double units)
{
    const QString amount = FormatAmountShowExtraDecimals(row.AllocDecPlaces, units) + QLatin1Char(' ');
    // A per-room row's unit is the count of its rooms after the allocation.
    if (row.AllocMeasureTypeId == KPerRoomKey && row.AllocationUnit.startsWith(amount))
        return row.AllocationUnit;
    return amount + row.AllocationUnit;
}
