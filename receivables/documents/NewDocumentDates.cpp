#include "receivables/documents/NewDocumentDates.h"

#include "core/base/Calendar.h"
#include "core/base/Periods.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"

#include <QDate>

TDateTime LatestDocumentIssueDate()
{
    return DateFromQDate(QDateFromDate(UpperDateBound()).addYears(1));
}

void NewDocumentDates(TDateTime today, TDateTime &issue, TDateTime &maturity, TDateTime &fromPeriod,
                      TDateTime &toPeriod)
{
    const TDateTime proposed = LastInvoiceDate > NullDate ? LastInvoiceDate : DateOnly(today);
    issue = LimitDateToYearStart(LatestDocumentIssueDate(), proposed);
    maturity = issue + 14;
    fromPeriod = NotBeforeOpenedYear(StartOfMonth(DateFromQDate(QDateFromDate(issue).addMonths(-1))));
    toPeriod = NullDate;
}
