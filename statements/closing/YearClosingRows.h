#pragma once
// The texts of the year closing tab: two rows per closing row of a service
// (advances, the statements' rounding, the house cost, the rounding
// difference, income and the initial balance; then costs, the statements'
// difference, the owners' costs, the service's cost difference, expense and
// the final balance), the service that takes the cent differences carrying
// the two totals of the year.

#include "db/tables/ServiceClosings.h"
#include "db/tables/Services.h"

#include <QString>
#include <array>

inline constexpr int KYearClosingColumns = 7;
using TYearClosingCells = std::array<QString, KYearClosingColumns>;

struct TYearClosingTotals {
    int32_t CostDiffServiceId = -1;
    double StatementRounding = 0; // StatementRoundingTotal
    double CostDifferences = 0;   // CostDifferenceTotal
};

TYearClosingCells YearClosingCells(const TServiceRec &service, const TServiceClosingRec &closing, bool secondRow,
                                   const TYearClosingTotals &totals);
// The two-line headers of the columns in the currency of the opened year.
TYearClosingCells YearClosingHeaders();
