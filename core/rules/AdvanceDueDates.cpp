/*
 * Applies the due-date rule valid at a date to find when an advance falls due, which month a
 * payment pays for and how the due day is worded. AdvanceDueDate and PaidAdvanceMonth shift the
 * month in opposite directions.
 */
#include "core/rules/AdvanceDueDates.h"

#include "core/base/Calendar.h"
#include "core/rules/AgendaTexts.h"
#include "core/rules/ServiceLookups.h"

#include <algorithm>

TDateTime AdvanceDueDate(const TAdvPlanMaturityList &rules, TDateTime month)
{
    const TDateTime first = StartOfMonth(month);
    TAdvPlanMaturityRec rule;
    FindAdvPlanMaturityAtDate(rules, rule, first);
    const QDate dueMonth = QDateFromDate(first).addMonths(rule.InMonth ? 0 : -1);
    // A day below 1 counts as the first.
    const int day = std::clamp(rule.MaturityDay, 1, dueMonth.daysInMonth());
    return EncodeDate(dueMonth.year(), dueMonth.month(), day);
}

TDateTime PaidAdvanceMonth(const TAdvPlanMaturityList &rules, TDateTime date)
{
    if (date == NullDate)
        return NullDate;
    TAdvPlanMaturityRec rule;
    FindAdvPlanMaturityAtDate(rules, rule, date);
    // When advances fall due a month ahead, a payment of 10 March pays April.
    return DateFromQDate(QDateFromDate(StartOfMonth(date)).addMonths(rule.InMonth ? 0 : 1));
}

QString DueDayTextAtDate(const TAdvPlanMaturityList &rules, TDateTime date)
{
    TAdvPlanMaturityRec rule;
    FindAdvPlanMaturityAtDate(rules, rule, date);
    return rule.AdvPlanMaturityId == -1 ? QString() : DueDayText(rule.MaturityDay, rule.InMonth);
}
