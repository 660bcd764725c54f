#pragma once
// The rows of "Sumár predpisov záloh": every ownership with the monthly
// total of its plan valid in a month and, when asked for, in the month
// before and the difference in the currency of the opened year; an
// ownership with neither is left out.

#include "db/tables/AdvancePlans.h"
#include "db/tables/Owners.h"

#include <QString>
#include <vector>

struct TPlansSummaryRow {
    QString EntryName;
    QString FloorRoom; // "1 - Byt 5"
    QString FullName;
    double EstAdvance = 0;     // the month's plan total
    double PrevEstAdvance = 0; // the month before's (0 without the column)
    double Difference = 0;     // both in the opened year's currency
    QString EstAdvanceDual;    // "(999,88 Sk)"; empty for 0
    QString PrevEstAdvanceDual;
};

// The total of the ownership's plan valid on the day (the last one dated on
// or before it) while the ownership is valid on it; 0 without one or with
// an incomplete plan (NULL total). plans: every plan by FromDate.
double PlanTotalAt(const TOwnerOfPeriodRec &owner, const TAdvancePlanList &plans, TDateTime day);
// "(" amount in the other currency ")" of a total at a month: to crowns from
// 2009 or in a euro year, else to euro followed by four blanks; empty for 0.
QString PlanTotalDualText(double total, TDateTime month);

// owners by entrance, floor, room number and dates; month: its first day.
std::vector<TPlansSummaryRow> BuildPlansSummary(const std::vector<TOwnerOfPeriodRec> &owners,
                                                const TAdvancePlanList &plans, TDateTime month, bool withPrevious);
// The same reading the ownerships and plans from the database.
std::vector<TPlansSummaryRow> LoadPlansSummary(TDateTime month, bool withPrevious);
