/*
 * Holds the logic of due-date rules apart from the dialog: defaults, validation, the choice
 * between insert and update, and the row texts.
 */
#include "services/AdvPlanMaturityRules.h"

#include "core/base/Calendar.h"
#include "core/rules/AgendaTexts.h"
#include "core/state/OpenedYear.h"
#include "db/Transaction.h"

TAdvPlanMaturityRec NewAdvPlanMaturity(bool ruleSelected, TDateTime today, TDateTime maxDate)
{
    TAdvPlanMaturityRec rule;
    rule.AdvPlanMaturityId = -1;
    // Going to the first of the month before adding one keeps the result a first day: 17 December
    // 2024 becomes 1 December, then 1 January 2025.
    const TDateTime nextMonth = DateFromQDate(QDateFromDate(StartOfMonth(today)).addMonths(1));
    rule.FromDate = ruleSelected ? LimitDateToYearStart(maxDate, nextMonth) : YearStart;
    rule.MaturityDay = KDefaultMaturityDay;
    rule.InMonth = true;
    return rule;
}

TCheckResult CheckAdvPlanMaturity(const TAdvPlanMaturityRec &rule)
{
    // The date must equal the start of its own month, so 15 March is refused and 1 March passes.
    // The first failing check decides which field is reported.
    if (rule.FromDate == NullDate || rule.FromDate != StartOfMonth(rule.FromDate))
        return TRefusal{&TAdvPlanMaturityRec::FromDate, QStringLiteral("Zadajte prvý deň mesiaca.")};
    if (rule.MaturityDay < 1 || rule.MaturityDay > 31)
        return TRefusal{&TAdvPlanMaturityRec::MaturityDay, QStringLiteral("Zadajte deň od 1 do 31.")};
    return std::nullopt;
}

void WriteAdvPlanMaturity(TTransaction &tx, TAdvPlanMaturityRec &rule)
{
    // The id -1 set by NewAdvPlanMaturity marks a rule not stored yet.
    if (rule.AdvPlanMaturityId == -1)
        InsertAdvPlanMaturity(&tx, rule);
    else
        UpdateAdvPlanMaturity(&tx, rule);
}

QString AdvPlanMaturityFromText(const TAdvPlanMaturityRec &rule)
{
    return QStringLiteral("Od ") + QDateFromDate(rule.FromDate).toString(QStringLiteral("MM '/' yyyy"));
}

QString AdvPlanMaturityDueText(const TAdvPlanMaturityRec &rule)
{
    return DueDayText(rule.MaturityDay, rule.InMonth);
}
