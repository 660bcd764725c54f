/*
 * Computes the dates a fresh document starts with. The issue date is settled first, because the
 * maturity date and the month the document is for are both derived from it.
 */
#include "receivables/documents/NewDocumentDates.h"

#include "core/base/Calendar.h"
#include "core/base/Periods.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"

#include <QDate>

TDateTime LatestDocumentIssueDate()
{
    return DateFromQDate(QDateFromDate(UpperDateBound()).addYears(1));
}

TDateTime ProposedDocumentMonth(TDateTime issueDate, bool firstYear)
{
    // addMonths clamps the day, so an issue date of 31 March becomes the end of February and then
    // 1 February.
    const TDateTime monthBefore = StartOfMonth(DateFromQDate(QDateFromDate(issueDate).addMonths(-1)));
    return firstYear ? monthBefore : NotBeforeOpenedYear(monthBefore);
}

void NewDocumentDates(TDateTime today, TDateTime &issue, TDateTime &maturity, TDateTime &fromPeriod,
                      TDateTime &toPeriod)
{
    const TDateTime proposed = LastInvoiceDate > NullDate ? LastInvoiceDate : DateOnly(today);
    issue = LimitDateToYearStart(LatestDocumentIssueDate(), proposed);
    maturity = issue + 14;
    fromPeriod = ProposedDocumentMonth(issue, DbSettings.IsFirstYear);
    toPeriod = NullDate;
}
