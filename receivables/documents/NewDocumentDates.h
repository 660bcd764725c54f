#pragma once
// The dates of a new or copied receivable or liability: issued on the last
// issue date saved (else today) but not after a year past the database's
// upper date bound and not before the opened year, due 14 days later, for
// the month before the issue month (ProposedDocumentMonth).

#include "db/Nulls.h"

// The latest issue date the dialogs take.
TDateTime LatestDocumentIssueDate();

// The month a document issued on issueDate is for: the first day of the
// month before the issue month. The dialogs refuse a month before the opened
// year outside the first year of a database, where it gives the year's
// first month instead; in the first year December's documents of the year
// before are entered.
TDateTime ProposedDocumentMonth(TDateTime issueDate, bool firstYear);

void NewDocumentDates(TDateTime today, TDateTime &issue, TDateTime &maturity, TDateTime &fromPeriod,
                      TDateTime &toPeriod);

template <class TDoc> void SetNewDocumentDates(TDoc &doc, TDateTime today)
{
    NewDocumentDates(today, doc.IssueDate, doc.MaturityDate, doc.FromPeriod, doc.ToPeriod);
}
