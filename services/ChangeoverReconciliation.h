#pragma once
// The first euro plan after a crown plan: when the owner's services, prices
// and amounts stayed as they were, the owner pays in the first euro month
// exactly the crown total converted at the fixed rate and rounded to cents;
// the rounding difference goes to the last consumption-based line.

#include "db/tables/AdvancePlans.h"

// Runs when date (the plan's first day) is a euro date, the previous plan a
// crown plan, and both have as many lines; every previous line must find a
// new line of its service with its price (converted to the plan's month)
// and its amount. When the new total and the converted previous total
// differ, the last line of criterion 4 with a positive payment that stays
// positive and a price other than 0 takes the difference, and its amount
// becomes the new payment divided by its price. Nothing changes when either
// total is missing or no line qualifies.
void ReconcileChangeover(const TAdvancePlanRec &prevPlan, const TServiceAdvanceList &prevLines, TDateTime date,
                         TServiceAdvanceList &lines);
