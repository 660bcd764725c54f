#pragma once
// The rules of the due-date rules of advances (table AdvPlanMaturities): a
// new rule's defaults, the check, the writers and the texts of a rule's
// row. A month holds one rule (UN_ADVPLANMATURITIES_FROMDATE); the rule
// valid at a date is looked up by FindAdvPlanMaturityAtDate
// (core/rules/ServiceLookups.h) and its due date by AdvanceDueDate
// (core/rules/AdvanceDueDates.h).

#include "core/base/FieldRef.h"
#include "db/tables/AdvancePlans.h"

#include <QString>

class TTransaction;

inline constexpr int KDefaultMaturityDay = 25;

// A new rule (id -1): from the first day of the month after today's, or
// from YearStart when that lies after maxDate (the month picker's limit) or
// when no rule is selected; due on the 25th in the month.
TAdvPlanMaturityRec NewAdvPlanMaturity(bool ruleSelected, TDateTime today, TDateTime maxDate);
// The day 1 to 31, from the first day of a month.
TCheckResult CheckAdvPlanMaturity(const TAdvPlanMaturityRec &rule);
// Inserts a new rule (id -1; the id is written back) or updates it.
void WriteAdvPlanMaturity(TTransaction &tx, TAdvPlanMaturityRec &rule);

// The two columns of a rule's row: "Od 03 / 2011" and DueDayText
// ("do 25. dňa v mesiaci").
QString AdvPlanMaturityFromText(const TAdvPlanMaturityRec &rule);
QString AdvPlanMaturityDueText(const TAdvPlanMaturityRec &rule);
