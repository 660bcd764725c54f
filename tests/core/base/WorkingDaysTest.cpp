/*
 * Checks EasterSunday, IsWorkingDay and NextWorkday against fixed dates and against one whole year
 * walked day by day. The tables hold QDate values; DateFromQDate or EncodeDate turns a date into
 * the value that the two workday functions take, which can also carry a fraction of a day. The
 * tests share no state and can run in any order.
 */
#include "core/base/WorkingDays.h"
#include "CoreFixtures.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

TEST(WorkingDays, EasterSundayMatchesThePublishedDates)
{
    // Both ends of the range Easter can fall in are here: 22 March (1818, 2285) and 25 April
    // (1943, 2038).
    const std::vector<QDate> published = {
        {1818, 3, 22}, {1943, 4, 25}, {1999, 4, 4},  {2000, 4, 23}, {2001, 4, 15}, {2002, 3, 31}, {2003, 4, 20},
        {2004, 4, 11}, {2005, 3, 27}, {2006, 4, 16}, {2007, 4, 8},  {2008, 3, 23}, {2009, 4, 12}, {2010, 4, 4},
        {2011, 4, 24}, {2012, 4, 8},  {2013, 3, 31}, {2014, 4, 20}, {2015, 4, 5},  {2016, 3, 27}, {2017, 4, 16},
        {2018, 4, 1},  {2019, 4, 21}, {2020, 4, 12}, {2021, 4, 4},  {2022, 4, 17}, {2023, 4, 9},  {2024, 3, 31},
        {2025, 4, 20}, {2026, 4, 5},  {2027, 3, 28}, {2028, 4, 16}, {2029, 4, 1},  {2030, 4, 21}, {2031, 4, 13},
        {2032, 3, 28}, {2033, 4, 17}, {2034, 4, 9},  {2035, 3, 25}, {2036, 4, 13}, {2037, 4, 5},  {2038, 4, 25},
        {2039, 4, 10}, {2040, 4, 1},  {2041, 4, 21}, {2043, 3, 29}, {2049, 4, 18}, {2100, 3, 28}, {2285, 3, 22},
    };
    for (const QDate &easter : published)
        EXPECT_EQ(EasterSunday(easter.year()), easter) << easter.year();
}

TEST(WorkingDays, WeekendsHolidaysAndEaster)
{
    struct TCase {
        QDate date;
        bool working;
    };
    const std::vector<TCase> cases = {
        {{2009, 1, 1}, false},   {{2009, 1, 2}, true},    {{2009, 4, 10}, false}, // Good Friday
        {{2009, 4, 13}, false},                                                   // Easter Monday
        {{2009, 4, 12}, false},  {{2009, 4, 14}, true},   {{2009, 4, 9}, true},
        {{2010, 11, 17}, false}, {{2031, 4, 14}, false}, // Easter Monday after 2030
        {{2031, 4, 11}, false},                          // Good Friday after 2030
        {{2031, 4, 15}, true},   {{1999, 4, 5}, false},   {{2024, 12, 23}, true},
        {{2026, 12, 14}, true},  {{2026, 12, 12}, false}, {{2026, 12, 13}, false},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(IsWorkingDay(DateFromQDate(c.date)), c.working) << c.date.toString(Qt::ISODate).toStdString();
}

TEST(WorkingDays, TheThirteenFixedHolidaysOfEveryYear)
{
    // Day first, then month: {6, 1} is 6 January. The pair looked up in the loop must keep this
    // order.
    const std::vector<std::pair<int, int>> holidays = {{1, 1},  {6, 1},  {1, 5},   {8, 5},   {5, 7},   {29, 8}, {1, 9},
                                                       {15, 9}, {1, 11}, {17, 11}, {24, 12}, {25, 12}, {26, 12}};
    int count = 0;
    for (QDate d(2037, 1, 1); d.year() == 2037; d = d.addDays(1)) {
        // Qt numbers the days from Monday as 1, so this leaves out Saturday and Sunday; the count
        // below therefore holds weekdays only.
        if (d.dayOfWeek() >= Qt::Saturday)
            continue;
        const bool holiday =
            std::find(holidays.begin(), holidays.end(), std::make_pair(d.day(), d.month())) != holidays.end();
        // Easter Sunday 2037 is 5 April, which gives 3 and 6 April.
        const bool easter = d == EasterSunday(2037).addDays(-2) || d == EasterSunday(2037).addDays(1);
        EXPECT_EQ(IsWorkingDay(DateFromQDate(d)), !holiday && !easter) << d.toString(Qt::ISODate).toStdString();
        count += IsWorkingDay(DateFromQDate(d)) ? 0 : 1;
    }
    // In 2037 nine of the thirteen fall on weekdays (5 July, 29 August,
    // 1 November and 26 December do not), and Good Friday and Easter Monday.
    EXPECT_EQ(count, 9 + 2);
}

TEST(WorkingDays, NextWorkdaySkipsForwardKeepingTheTime)
{
    // Friday 24 December is a holiday and a weekend follows, so Monday the 27th is next. Saturday
    // 3 April 2010 also passes over Easter Monday, while a working day returns itself.
    EXPECT_EQ(NextWorkday(EncodeDate(2010, 12, 24)), EncodeDate(2010, 12, 27));
    EXPECT_EQ(NextWorkday(EncodeDate(2010, 4, 3)), EncodeDate(2010, 4, 6));
    EXPECT_EQ(NextWorkday(EncodeDate(2010, 4, 7)), EncodeDate(2010, 4, 7));
    EXPECT_EQ(NextWorkday(EncodeDate(2031, 4, 11) + 0.5), EncodeDate(2031, 4, 15) + 0.5);
}
