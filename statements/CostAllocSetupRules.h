#pragma once
// The settings of the cost allocation: the rounding step of the statements
// by the year's currency, the service that takes the cent differences at
// the year closing (a service of the repair fund that is not allocated),
// and the decimals of unit prices.

#include "db/tables/Services.h"

#include <QString>
#include <vector>

// A step of the statements' rounding as offered: its text and its value in
// hundredths of the currency unit.
struct TRoundingChoice {
    QString Text;
    int32_t Value = 0;
};

// "0,01 €" … "1,00 €" in a euro year; "0,10 Sk", "0,50 Sk", "1,00 Sk" in a
// crown year.
std::vector<TRoundingChoice> RoundingChoices(bool euroYear);

// "Centové vyrovnania dať do služby" ("Halierové …" in a crown year).
QString CostDiffServiceCaption(bool euroYear);

// The services that may take the cent differences: of service group 2 and
// not allocated, in the order of the list.
TServiceList CostDiffServiceCandidates(const TServiceList &services);
// Whether the id is one of them.
bool IsValidCostDiffService(int32_t serviceId, const TServiceList &services);
// The service to show chosen: the given one when it may take the
// differences, else the only candidate when there is exactly one; -1 for none.
int32_t PreselectedCostDiffService(int32_t givenId, const TServiceList &services);

// What to do while no service may take the cent differences: which group
// (its name as the database holds it, groupName) takes which kind of
// service.
QString NoCostDiffServiceHint(const QString &groupName);
// The name of the repair fund's group as the database holds it.
QString RepairFundGroupName();

// The decimals of unit prices: 2 to 5.
inline constexpr int KMinPriceDecimals = 2;
inline constexpr int KMaxPriceDecimals = 5;
// "des. miesto", "des. miesta" or "des. miest" by the number.
QString PriceDecimalsNoun(int places);
// Stores StatementPriceDecPlaces at once (SysData and the program's copy).
void StorePriceDecimals(int places);
