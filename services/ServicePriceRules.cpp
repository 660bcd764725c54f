/*
 * Prepares the rows of price lists, reads typed prices and stores a list with its prices. New
 * lists take their prices from the list before, while moved lists keep their own rows and gain
 * only the services they lack; both convert prices between the two dates. NullAmount marks a price
 * not yet given and passes through these steps until CheckServicePrices refuses it.
 */
#include "services/ServicePriceRules.h"

#include "core/base/AmountParsing.h"
#include "core/base/Calendar.h"
#include "core/base/Currency.h"
#include "core/base/NumberValidators.h"
#include "core/base/Rounding.h"
#include "core/state/OpenedYear.h"
#include "core/state/YearCurrency.h"
#include "db/Transaction.h"
#include "db/tables/Services.h"
#include "services/AdvanceComputation.h"

#include <algorithm>

// On 15 March this gives 1 April, provided that is not after maxDate.
TDateTime NewPricelistDate(TDateTime today, TDateTime maxDate)
{
    return LimitDateToYearStart(maxDate, StartOfNextMonth(today));
}

namespace {

// The price of the row's service, criterion and unit (case ignored) among
// the prices (of the first such row), converted from their date to date;
// none (NullAmount) when there is none.
double MatchingListPrice(const TServicePriceRec &row, const TServicePriceList &prices, TDateTime pricesDate,
                         TDateTime date)
{
    // The first matching row decides, even if it has no price; later rows are not tried.
    for (const TServicePriceRec &other : prices)
        if (other.ServiceId == row.ServiceId && other.AdvanceMeasTypeId == row.AdvanceMeasTypeId &&
            other.MeasuringUnit.compare(row.MeasuringUnit, Qt::CaseInsensitive) == 0)
            return other.Price == NullAmount ? NullAmount : ConvertOptionalAmountForDate(pricesDate, other.Price, date);
    return NullAmount;
}

} // namespace

void PrefillPrices(TServicePriceList &rows, const TServicePriceList &previous, TDateTime previousDate, TDateTime date)
{
    for (TServicePriceRec &row : rows)
        row.Price = row.AdvanceMeasTypeId == acIndividualPrice ? KIndividualPrice
                                                               : MatchingListPrice(row, previous, previousDate, date);
}

TServicePriceList PricelistRows(TDateTime date)
{
    TServicePriceList rows;
    GetServicesWithAdvanceMeasType(&rows, date);
    TServicePricelistRec last;
    GetLastServicePricelist(last, date);
    TServicePriceList previous;
    // With no earlier list, previous stays empty, so no row finds a match and last.FromDate has no
    // effect on the prices.
    if (last.ServicePricelistId != NullId)
        GetServicePrices(last.ServicePricelistId, &previous);
    PrefillPrices(rows, previous, last.FromDate, date);
    return rows;
}

TServicePriceList MovedPricelistRows(const TServicePriceList &prices, TDateTime pricesDate, TDateTime date)
{
    TServicePriceList rows;
    for (TServicePriceRec row : prices) {
        if (row.Price != NullAmount)
            row.Price = ConvertOptionalAmountForDate(pricesDate, row.Price, date);
        rows.push_back(row);
    }
    // The comparison is by service alone: a row whose criterion or unit differs from today's
    // service still counts, and the service is not listed twice.
    for (const TServicePriceRec &row : PricelistRows(date))
        if (std::none_of(rows.begin(), rows.end(),
                         [&](const TServicePriceRec &kept) { return kept.ServiceId == row.ServiceId; }))
            rows.push_back(row);
    // In the order of the services, as a stored list is read.
    TServiceList services;
    GetServices(&services);
    // The position in the list of services; one not found there gets the list's size and so sorts
    // to the end.
    const auto place = [&](int32_t serviceId) {
        return std::find_if(services.begin(), services.end(),
                            [&](const TServiceRec &service) { return service.ServiceId == serviceId; }) -
               services.begin();
    };
    // The stable sort leaves rows with the same position in the order they had.
    std::stable_sort(rows.begin(), rows.end(), [&](const TServicePriceRec &a, const TServicePriceRec &b) {
        return place(a.ServiceId) < place(b.ServiceId);
    });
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
    // A typed 1,2346 becomes 1.235 in a list of 2009 and 1.23 in one of 2008.
    return RoundAmount(ListPriceDecimals(listDate), value);
}

QString PriceRefusalReason()
{
    return QStringLiteral("Zadajte kladné číslo alebo nulu.");
}

TCheckResult CheckServicePrices(const TServicePriceList &prices)
{
    // A price of 0 passes; only a missing one is refused.
    for (const TServicePriceRec &price : prices)
        if (price.Price == NullAmount)
            return TRefusal{KServicePricesField, QStringLiteral("Zadajte cenu pre všetky služby.")};
    return std::nullopt;
}

void WritePricelist(TTransaction &tx, TServicePricelistRec &pricelist, const TServicePriceList &prices)
{
    // Lists are stored under the first of their month, which lets the unique FromDate allow one
    // list a month.
    pricelist.FromDate = StartOfMonth(pricelist.FromDate);
    if (pricelist.ServicePricelistId == NullId) {
        InsertServicePricelist(&tx, pricelist);
    } else {
        UpdateServicePricelist(&tx, pricelist);
        // The old prices go as a whole and are inserted again below, so services no longer in the
        // list leave no row behind.
        DeleteServicePrices(&tx, pricelist);
    }
    for (TServicePriceRec price : prices) {
        // A new list has its id only after the insert above; the id goes into a copy, and the
        // caller's rows stay as they are.
        price.ServicePricelistId = pricelist.ServicePricelistId;
        InsertServicePrice(&tx, price);
    }
}
