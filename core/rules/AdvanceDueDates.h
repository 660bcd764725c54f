#pragma once
// The day by which the owners' monthly advance falls due. The due-date
// rules (table AdvPlanMaturities, ordered by FromDate) each apply from their
// month on; the rule valid at a date is FindAdvPlanMaturityAtDate
// (ServiceLookups.h): the latest rule dated on or before it, else day 25 in
// the month itself. DueDayText (AgendaTexts.h) words a rule.

#include "db/Nulls.h"
#include "db/tables/AdvancePlans.h"

#include <QString>

// The nominal due date of the advance of a month (any day of it): the rule
// valid at the month's first day gives the day, in that month when the rule
// is "v mesiaci", else in the month before; a day past the end of the due
// month is that month's last day (day 31 a month ahead of March is the last
// day of February).
TDateTime AdvanceDueDate(const TAdvPlanMaturityList &rules, TDateTime month);

// The first day of the month whose advance a payment made at date pays (or
// a SIPO collection month collects): the date's own month when the rule
// valid at the date is "v mesiaci", else the month after it. NullDate for
// NullDate.
TDateTime PaidAdvanceMonth(const TAdvPlanMaturityList &rules, TDateTime date);

// DueDayText of the rule valid at date; empty when no stored rule is.
QString DueDayTextAtDate(const TAdvPlanMaturityList &rules, TDateTime date);
