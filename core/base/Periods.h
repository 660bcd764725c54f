#pragma once
// Whether a date lies in the opened year or in a validity interval, and the
// month-based periods of the forms with the texts in which they are printed.
// Period texts use fixed patterns, never the user's regional settings.

#include "db/Nulls.h"

#include <QString>

// fromDate <= date and (no toDate or date <= toDate).
bool IsDateInRange(TDateTime date, TDateTime toDate, TDateTime fromDate);
bool IsDateBetween(TDateTime toDate, TDateTime fromDate, TDateTime date);

// The end of a period that must not pass limit: the end of toDate's month
// (of fromDate's when toDate is not set), at most limit; fromDate itself
// when fromDate lies after limit.
TDateTime ClampPeriodEnd(TDateTime toDate, TDateTime fromDate, TDateTime limit);

// "03-05/09" (short) or "03 - 05 / 2009"; without toDate "03/09" or
// "03 / 2009".
QString DateRangeText(bool isShort, TDateTime toDate, TDateTime fromDate);
// "01.02. - 29.02.2008": the end is the end of toDate's month (fromDate's
// when toDate is missing).
QString DayRangeText(TDateTime toDate, TDateTime fromDate);
// "01.01.2009-31.12.2009".
QString LongDateRangeText(TDateTime toDate, TDateTime fromDate);
// "Nedoplatok ", "Preplatok " or "Vyúčtovanie " followed by the name, by the
// sign of the difference typed in differenceText ("Vyúčtovanie " when it is
// not a number) or of the amount: the description of a statement receivable.
QString StatementTitle(const QString &differenceText, const QString &name);
QString StatementTitle(double difference, const QString &name);
// The year whose statement a statement receivable issued on that date
// claims: the year before the issue year, its period January to December.
int StatementYearOfIssue(TDateTime issueDate);
