/*
 * Decides whether a date is a working day by arithmetic and one fixed table, with no list of years
 * to maintain. The weekend is ruled out first, then the fixed days, then the two days reckoned
 * from Easter Sunday; NextWorkday repeats that test day by day.
 */
#include "core/base/WorkingDays.h"

#include <array>
#include <cmath>
#include <utility>

namespace {
// Day and month of the public holidays that fall on the same day every year.
constexpr std::array<std::pair<int, int>, 13> KFixedHolidays = {{
    {1, 1},
    {6, 1},
    {1, 5},
    {8, 5},
    {5, 7},
    {29, 8},
    {1, 9},
    {15, 9},
    {1, 11},
    {17, 11},
    {24, 12},
    {25, 12},
    {26, 12},
}};

bool IsFixedHoliday(const QDate &d)
{
    for (const auto &[day, month] : KFixedHolidays)
        if (d.day() == day && d.month() == month)
            return true;
    return false;
}

bool IsEasterHoliday(const QDate &d)
{
    // In 2024 Easter Sunday is 31 March, so 29 March and 1 April match. The Sunday itself is left
    // to the weekend test.
    const QDate easter = EasterSunday(d.year());
    return d == easter.addDays(-2) || d == easter.addDays(1);
}
} // namespace

QDate EasterSunday(int year)
{
    // The anonymous Gregorian algorithm (Meeus/Jones/Butcher).
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(year, month, day);
}

bool IsWorkingDay(TDateTime date)
{
    const QDate d = QDateFromDate(date);
    if (d.dayOfWeek() >= Qt::Saturday)
        return false;
    return !IsFixedHoliday(d) && !IsEasterHoliday(d);
}

TDateTime NextWorkday(TDateTime date)
{
    // From Good Friday, 29 March 2024, four steps lead to Tuesday, 2 April.
    while (!IsWorkingDay(date))
        date += 1.0;
    return date;
}
