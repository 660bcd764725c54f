/*
 * Computes month and year boundaries through QDate and supplies the program's current day and
 * moment. TodayDate and NowDateTime look first at two shared values that TFixedToday and TFixedNow
 * set for their lifetime. Each of these objects restores the value it found, so nested ones must
 * end in the reverse order of their creation.
 */
#include "core/base/Calendar.h"

#include <QDate>

namespace {
TDateTime CalendarFixedToday = NullDate; // NullDate: the system clock's
QDateTime CalendarFixedNow;              // invalid: the system clock's

// The date's day moved within its month and year; NullDate stays NullDate.
template <class TMove> TDateTime Moved(TDateTime date, TMove move)
{
    const QDate d = QDateFromDate(date);
    return d.isValid() ? DateFromQDate(move(d)) : NullDate;
}
} // namespace

TDateTime EndOfMonth(TDateTime date)
{
    return Moved(date, [](QDate d) { return QDate(d.year(), d.month(), d.daysInMonth()); });
}

TDateTime Day28OfMonth(TDateTime date)
{
    return Moved(date, [](QDate d) { return QDate(d.year(), d.month(), 28); });
}

TDateTime StartOfMonth(TDateTime date)
{
    return Moved(date, [](QDate d) { return QDate(d.year(), d.month(), 1); });
}

TDateTime StartOfNextMonth(TDateTime date)
{
    // Going to day 1 first keeps addMonths from shortening the day; from 31 December it gives 1
    // January of the next year.
    return Moved(date, [](QDate d) { return QDate(d.year(), d.month(), 1).addMonths(1); });
}

TDateTime StartOfYear(TDateTime date)
{
    return Moved(date, [](QDate d) { return QDate(d.year(), 1, 1); });
}

TDateTime EndOfYear(TDateTime date)
{
    return Moved(date, [](QDate d) { return QDate(d.year(), 12, 31); });
}

int DaysInMonth(int year, int month)
{
    // A month outside 1 to 12 makes an invalid QDate, whose daysInMonth is 0.
    return QDate(year, month, 1).daysInMonth();
}

int CurrentMonth()
{
    return QDateFromDate(TodayDate()).month();
}

TDateTime TodayDate()
{
    return CalendarFixedToday != NullDate ? CalendarFixedToday : DateFromQDate(QDate::currentDate());
}

QDateTime NowDateTime()
{
    if (CalendarFixedNow.isValid())
        return CalendarFixedNow;
    const QDateTime now = QDateTime::currentDateTime();
    return CalendarFixedToday != NullDate ? QDateTime(QDateFromDate(CalendarFixedToday), now.time()) : now;
}

// FToday pins the day along with the moment, so TodayDate and NowDateTime agree; as a member it is
// released after the destructor's body has run.
TFixedNow::TFixedNow(const QDateTime &now) : FPrevious(CalendarFixedNow), FToday(DateFromQDate(now.date()))
{
    CalendarFixedNow = now;
}

TFixedNow::~TFixedNow()
{
    CalendarFixedNow = FPrevious;
}

TFixedToday::TFixedToday(TDateTime date) : FPrevious(CalendarFixedToday)
{
    CalendarFixedToday = date;
}

TFixedToday::~TFixedToday()
{
    CalendarFixedToday = FPrevious;
}

int SimpleWeekNumber(TDateTime date)
{
    // Day 7 gives 6 / 7 + 1 = 1 and day 8 gives 7 / 7 + 1 = 2; day 365 falls in week 53.
    return (QDateFromDate(date).dayOfYear() - 1) / 7 + 1;
}

TDateTime ClampDate(TDateTime max, TDateTime min, TDateTime date)
{
    // The lower bound is tested first, so it wins for a date below it even when min lies after
    // max.
    if (date < min)
        return min;
    if (date > max)
        return max;
    return date;
}
