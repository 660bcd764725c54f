/*
 * Tests dates against intervals and builds period ends, period texts and statement titles. The
 * texts are pieced together from zero-padded day, month and year helpers. Every function that
 * takes a range expects its end before its start, so the order of arguments needs care at each
 * call.
 */
#include "core/base/Periods.h"

#include "core/base/AmountParsing.h"
#include "core/base/Calendar.h"
#include "core/base/Money.h"

namespace {
QString TwoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString MonthText(TDateTime date)
{
    return TwoDigits(MonthOf(date));
}

QString ShortYearText(TDateTime date)
{
    // The remainder is padded again: 2009 % 100 is 9, printed as "09".
    return TwoDigits(YearOf(date) % 100);
}

QString DayMonthText(TDateTime date)
{
    return TwoDigits(DayOf(date)) + QLatin1Char('.') + MonthText(date) + '.';
}

QString FullDateText(TDateTime date)
{
    return DayMonthText(date) + QString::number(YearOf(date));
}
} // namespace

bool IsDateInRange(TDateTime date, TDateTime toDate, TDateTime fromDate)
{
    // Both bounds belong to the interval.
    return fromDate <= date && (toDate == NullDate || date <= toDate);
}

bool IsDateBetween(TDateTime toDate, TDateTime fromDate, TDateTime date)
{
    return IsDateInRange(date, toDate, fromDate);
}

TDateTime ClampPeriodEnd(TDateTime toDate, TDateTime fromDate, TDateTime limit)
{
    // Tested first, since cutting to the limit would otherwise put the end before the start.
    if (fromDate > limit)
        return fromDate;
    // With toDate 10.02.2008 and limit 15.02.2008 the month's end, 29.02.2008, is cut back to
    // 15.02.2008.
    const TDateTime end = EndOfMonth(toDate > 0 ? toDate : fromDate);
    return end > limit ? limit : end;
}

QString DateRangeText(bool isShort, TDateTime toDate, TDateTime fromDate)
{
    const TDateTime last = toDate == NullDate ? fromDate : toDate;
    // The year comes from the last month alone; the start adds only its month in front.
    const QString end = isShort ? MonthText(last) + QLatin1Char('/') + ShortYearText(last)
                                : MonthText(last) + QStringLiteral(" / ") + QString::number(YearOf(last));
    if (toDate == NullDate)
        return end;
    return MonthText(fromDate) + (isShort ? QStringLiteral("-") : QStringLiteral(" - ")) + end;
}

QString DayRangeText(TDateTime toDate, TDateTime fromDate)
{
    const TDateTime end = EndOfMonth(toDate == NullDate ? fromDate : toDate);
    return DayMonthText(fromDate) + QStringLiteral(" - ") + FullDateText(end);
}

QString LongDateRangeText(TDateTime toDate, TDateTime fromDate)
{
    return FullDateText(fromDate) + QLatin1Char('-') + FullDateText(toDate);
}

QString StatementTitle(const QString &differenceText, const QString &name)
{
    double difference = 0.0;
    // The double argument selects the other overload. Text that cannot be read counts as 0.0,
    // which is neither positive nor negative and so gets the neutral title.
    return StatementTitle(TryStrToAmount(differenceText, difference) ? difference : 0.0, name);
}

QString StatementTitle(double difference, const QString &name)
{
    if (IsPositiveAmount(difference))
        return QStringLiteral("Nedoplatok ") + name;
    if (IsNegativeAmount(difference))
        return QStringLiteral("Preplatok ") + name;
    return QStringLiteral("Vyúčtovanie ") + name;
}

int StatementYearOfIssue(TDateTime issueDate)
{
    return YearOf(issueDate) - 1;
}
