/*
 * Checks the day numbers that stand for dates: whole days counted from 30 December 1899, with the
 * time of day as the fraction. The first test fixes EncodeDate by plain numbers and converts to
 * and from the Qt types; the second relies on EncodeDate for the dates expected from text.
 */
#include "CoreFixtures.h"
#include "db/Nulls.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <vector>

TEST(DayNumbers, CountDaysFromTheEndOf1899)
{
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(EncodeDate(2009, 1, 1), 39814.0);
    EXPECT_EQ(EncodeDate(1996, 1, 13), 35077.0);
    EXPECT_EQ(DateFromQDate(QDate()), NullDate);
    EXPECT_EQ(QDateFromDate(NullDate), QDate());
    EXPECT_EQ(QDateFromDate(39814.75), QDate(2009, 1, 1));
    // 18 of 24 hours are 0.75 of a day, so the evening of day 39814 is 39814.75.
    EXPECT_EQ(DateTimeFromQDateTime(QDateTime(QDate(2009, 1, 1), QTime(18, 0))), 39814.75);
    EXPECT_EQ(QDateTimeFromDate(39814.75), QDateTime(QDate(2009, 1, 1), QTime(18, 0)));
    EXPECT_EQ(YearOf(39814.5), 2009);
    EXPECT_EQ(MonthOf(39814.5), 1);
    EXPECT_EQ(DayOf(39814.5), 1);
    EXPECT_EQ(DateOnly(39814.99), 39814.0);
    // A time a hair before midnight is the next day, not the start of the same day.
    EXPECT_EQ(QDateTimeFromDate(39814.0 + 0.9999999999), QDateTime(QDate(2009, 1, 2), QTime(0, 0)));
}

TEST(DayNumbers, TextToDateLooksOnlyAtTheDigitsOfTenCharacters)
{
    struct TCase {
        const char *text;
        TDateTime expected;
    };
    // Eleven characters or a month 13 give NullDate.
    const std::vector<TCase> cases = {
        {"05/03/2010", EncodeDate(2010, 3, 5)}, // the separators are not looked at
        {"31.12.2009", EncodeDate(2009, 12, 31)}, {"", NullDate}, {"05.03.2010 ", NullDate}, {"05.13.2010", NullDate},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(TextToDate(QString::fromUtf8(c.text)), c.expected) << c.text;
}
