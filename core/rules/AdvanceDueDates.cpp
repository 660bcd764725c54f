#include "core/rules/AdvanceDueDates.h"

#include "core/base/Calendar.h"
#include "core/rules/ServiceLookups.h"

#include <QDate>

TDateTime AdvanceMonthOfCollectionMonth(const TAdvPlanMaturityList &rules, TDateTime collectionMonth)
{
    if (collectionMonth == NullDate)
        return NullDate;
    const TDateTime month = StartOfMonth(collectionMonth);
    TAdvPlanMaturityRec rule;
    FindAdvPlanMaturityAtDate(rules, rule, month);
    return rule.InMonth ? month : DateFromQDate(QDateFromDate(month).addMonths(1));
}
