#include "services/ServicePriceRules.h"

#include "core/base/AmountParsing.h"
#include "core/base/Calendar.h"
#include "core/base/Currency.h"
#include "core/base/NumberValidators.h"
#include "core/base/Rounding.h"
#include "core/state/OpenedYear.h"
#include "core/state/YearCurrency.h"
#include "db/Transaction.h"
#include "services/AdvanceComputation.h"

TDateTime NewPricelistDate(TDateTime today, TDateTime maxDate)
{
    return LimitDateToYearStart(maxDate, StartOfNextMonth(today));
}

void PrefillPrices(TServicePriceList &rows, const TServicePriceList &previous, TDateTime previousDate, TDateTime date)
{
    for (TServicePriceRec &row : rows) {
        row.Price = NullAmount;
        if (row.AdvanceMeasTypeId == acIndividualPrice) {
            row.Price = KIndividualPrice;
            continue;
        }
        for (const TServicePriceRec &old : previous)
            if (old.ServiceId == row.ServiceId && old.AdvanceMeasTypeId == row.AdvanceMeasTypeId &&
                old.MeasuringUnit.compare(row.MeasuringUnit, Qt::CaseInsensitive) == 0) {
                if (old.Price != NullAmount)
                    row.Price = ConvertOptionalAmountForDate(previousDate, old.Price, date);
                break;
            }
    }
}

TServicePriceList PricelistRows(TDateTime date)
{
    TServicePriceList rows;
    GetServicesWithAdvanceMeasType(&rows, date);
    TServicePricelistRec last;
    GetLastServicePricelist(last, date);
    TServicePriceList previous;
    if (last.ServicePricelistId != NullId)
        GetServicePrices(last.ServicePricelistId, &previous);
    PrefillPrices(rows, previous, last.FromDate, date);
    return rows;
}

int ListPriceDecimals(TDateTime listDate)
{
    return IsEuroDate(listDate) ? 3 : 2;
}

std::optional<double> ReadPriceText(const QString &text, TDateTime listDate)
{
    double value = 0;
    if (!IsNonNegativeNumber(text) || !TryStrToAmount(text, value))
        return std::nullopt;
    return RoundAmount(ListPriceDecimals(listDate), value);
}

QString PriceRefusalReason()
{
    return QStringLiteral("Zadajte kladné číslo alebo nulu.");
}

TCheckResult CheckServicePrices(const TServicePriceList &prices)
{
    for (const TServicePriceRec &price : prices)
        if (price.Price == NullAmount)
            return TRefusal{KServicePricesField, QStringLiteral("Zadajte cenu pre všetky služby.")};
    return std::nullopt;
}

void WritePricelist(TTransaction &tx, TServicePricelistRec &pricelist, const TServicePriceList &prices)
{
    pricelist.FromDate = StartOfMonth(pricelist.FromDate);
    if (pricelist.ServicePricelistId == NullId) {
        InsertServicePricelist(&tx, pricelist);
    } else {
        UpdateServicePricelist(&tx, pricelist);
        DeleteServicePrices(&tx, pricelist);
    }
    for (TServicePriceRec price : prices) {
        price.ServicePricelistId = pricelist.ServicePricelistId;
        InsertServicePrice(&tx, price);
    }
}
