#pragma once
// First and last days of months and years and other calendar helpers. The
// results are dates at midnight (the time of the argument is dropped); a
// NullDate argument gives NullDate.

#include "db/Nulls.h"

#include <QDateTime>

TDateTime EndOfMonth(TDateTime date);
TDateTime Day28OfMonth(TDateTime date); // the day the month pickers store
TDateTime StartOfMonth(TDateTime date);
TDateTime StartOfNextMonth(TDateTime date);
TDateTime StartOfYear(TDateTime date);
TDateTime EndOfYear(TDateTime date);
int DaysInMonth(int year, int month);
int CurrentMonth();
// Today's date at midnight, as the system clock gives it, or the date a
// TFixedToday in scope sets (a test's "today").
TDateTime TodayDate();
class TFixedToday {
public:
    explicit TFixedToday(TDateTime date);
    ~TFixedToday();
    TFixedToday(const TFixedToday &) = delete;
    TFixedToday &operator=(const TFixedToday &) = delete;

private:
    TDateTime FPrevious;
};
// The moment now, as the system clock gives it, or the one a TFixedNow in
// scope sets; under a TFixedToday alone, that day at the clock's time. It
// stamps what the program writes (protocols, archives' names) and ages its
// backups.
QDateTime NowDateTime();
// A test's "now", and its day "today".
class TFixedNow {
public:
    explicit TFixedNow(const QDateTime &now);
    ~TFixedNow();
    TFixedNow(const TFixedNow &) = delete;
    TFixedNow &operator=(const TFixedNow &) = delete;

private:
    QDateTime FPrevious;
    TFixedToday FToday;
};
// Days 1-7 of the year are week 1, days 8-14 week 2, whatever the weekday.
int SimpleWeekNumber(TDateTime date);
// min when date < min, max when date > max, else date.
TDateTime ClampDate(TDateTime max, TDateTime min, TDateTime date);
