#pragma once
// The dates of a new or copied receivable or liability: issued on the last
// issue date saved (else today) but not after a year past the database's
// upper date bound, due 14 days later, for the month before the issue month;
// neither the issue date nor the month lies before the opened year.

#include "db/Nulls.h"

// The latest issue date the dialogs take.
TDateTime LatestDocumentIssueDate();

void NewDocumentDates(TDateTime today, TDateTime &issue, TDateTime &maturity, TDateTime &fromPeriod,
                      TDateTime &toPeriod);

template <class TDoc> void SetNewDocumentDates(TDoc &doc, TDateTime today)
{
    NewDocumentDates(today, doc.IssueDate, doc.MaturityDate, doc.FromPeriod, doc.ToPeriod);
}
