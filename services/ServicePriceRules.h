#pragma once
// The rules of the price lists (tables ServicePricelists and ServicePrices):
// the rows of a new list prefilled from the list before it, the rounding of
// a typed price by the list's date, the check that every price is given,
// and the writer of a list with its prices. A month holds one list
// (UN_SERVICEPRICELISTS_FROMDATE).

#include "core/base/FieldRef.h"
#include "db/tables/Pricelists.h"

#include <QString>
#include <optional>

class TTransaction;

// The field that names the prices of the list as a whole (the price tree).
inline constexpr char KServicePricesField[] = "ServicePrices";

// The first day of the month after today's month, or the first day of the
// opened year when that lies after maxDate (the month picker's limit).
TDateTime NewPricelistDate(TDateTime today, TDateTime maxDate);

// Fills the prices of the rows (a list dated date) from the previous list
// (its prices, dated previousDate): criterion 2 gets "Individ"; any other row
// the price of the first previous row of the same service, criterion and
// unit (case ignored), converted from crowns to euro across the changeover
// in a crown year; a row without a match keeps no price.
void PrefillPrices(TServicePriceList &rows, const TServicePriceList &previous, TDateTime previousDate, TDateTime date);

// The rows of a list dated date: one per service with advances valid in its
// month, prefilled from the latest list dated before date plus 15 days.
TServicePriceList PricelistRows(TDateTime date);
// The rows of a stored list moved to the month of date: every row of the
// list (prices, dated pricesDate, as the editor holds them) as it is, its
// criterion, unit and price whatever the services say now, the price only
// converted across the changeover in a crown year; a service of that month
// the list has no row of gets the row of a new list (PricelistRows). In the
// order of the services.
TServicePriceList MovedPricelistRows(const TServicePriceList &prices, TDateTime pricesDate, TDateTime date);

// The decimals of a price of a list dated listDate: 3 on or after 1 January
// 2009, 2 before.
int ListPriceDecimals(TDateTime listDate);
// A typed price rounded half away from zero to the list's decimals; none
// for a text that is not a number of at least 0.
std::optional<double> ReadPriceText(const QString &text, TDateTime listDate);
// The refusal of a typed price that is not a number of at least 0.
QString PriceRefusalReason();

// Every price given (none is NullAmount); else the refusal of the prices.
TCheckResult CheckServicePrices(const TServicePriceList &prices);

// In tx: a new list (id -1) inserted with its id written back, an existing
// one updated and its prices deleted; then every price inserted with the
// list's id. The caller keeps a copy of the list to restore when tx fails.
void WritePricelist(TTransaction &tx, TServicePricelistRec &pricelist, const TServicePriceList &prices);
