#pragma once
// The breakdown of a statement receivable by services: the working list of
// rows that can be edited (every service in the first year of a database,
// later only those the breakdown already holds), its total and the rows of
// its tree grouped by service group. No widgets, no database.

#include "db/tables/BookEntries.h"
#include "db/tables/Services.h"

#include <QString>
#include <optional>
#include <vector>

using TBreakdownRows = std::vector<TServicePaymentRec>;

// One row per offered service in the services' order, with the receivable's
// amount of it (0 when none).
TBreakdownRows BuildBreakdownRows(const TServiceList &services, const TBreakdownRows &receivableRows, bool isFirstYear);
// The sum of the non-zero rows; NullAmount when every row is zero.
double BreakdownTotal(const TBreakdownRows &rows);

// A line of the breakdown's tree: the total, a service group or a service.
struct TBreakdownLine {
    enum class TKind { Total, Group, Service } Kind = TKind::Total;
    int32_t Id = -1; // the group's or the service's id; -1 the total
    int Index = -1;  // the row's place in the working list, or the group's in the groups
    QString Name;
    QString Amount; // "%.2n " or empty
};

// "Spolu:  " with the total, then each group that has a row, by group id,
// with its services' rows under it.
std::vector<TBreakdownLine> BreakdownLines(const TBreakdownRows &rows, const TServiceList &services,
                                           const TServiceGroupList &groups);

// A typed service amount: blank is 0; none when it is not a number.
std::optional<double> ParseBreakdownAmount(const QString &text);
inline const QString KBreakdownAmountReason = QStringLiteral("Zadajte číslo alebo nechajte prázdne.");
