/*
 * Checks the date arithmetic behind periods, proposed dates and file name years, and the texts and
 * titles built from them. Many of the functions take only dates and read the rest from shared
 * state: the opened year, today's date, the user's locale and the bookkeeping mode. A test
 * therefore sets that state first, mostly with a local object that has to live as long as the
 * calls that depend on it. Where a function takes both ends of a period, the end or upper bound
 * comes before the start.
 */
#include "core/base/Periods.h"
#include "CoreFixtures.h"
#include "OpenedYearScope.h"
#include "core/base/Calendar.h"
#include "core/base/ConvertError.h"
#include "core/base/FileNameYears.h"
#include "core/rules/BookNames.h"
#include "core/rules/OwnerPeriodText.h"
#include "core/state/DbSettings.h"
#include "tests/support/Dates.h"

#include <gtest/gtest.h>
#include <vector>

TEST(Periods, OpenedYearAndValidityIntervals)
{
    TOpenedYear year(2009);
    EXPECT_TRUE(IsDateInOpenedYear(D(2009, 12, 31)));
    // The last day belongs to the year, but this variant leaves it out, while the first day is in
    // for both.
    EXPECT_FALSE(IsDateInOpenedYearBeforeEnd(D(2009, 12, 31)));
    EXPECT_TRUE(IsDateInOpenedYearBeforeEnd(D(2009, 1, 1)));
    EXPECT_FALSE(IsDateInOpenedYear(D(2008, 12, 31)));
    EXPECT_FALSE(IsDateInOpenedYear(D(2010, 1, 1)));
    EXPECT_TRUE(IsDateInSecondYearRange(D(2009, 6, 1)));
    EXPECT_FALSE(IsDateInSecondYearRange(D(2009, 12, 31)));

    // The arguments are the date, the end and the start. A null end leaves the range open, so 2030
    // still fits; both given ends belong to the range, as 1 March and 31 May show.
    EXPECT_TRUE(IsDateInRange(D(2030, 1, 1), NullDate, D(2009, 3, 1)));
    EXPECT_TRUE(IsDateInRange(D(2009, 3, 1), NullDate, D(2009, 3, 1)));
    EXPECT_FALSE(IsDateInRange(D(2009, 2, 28), NullDate, D(2009, 3, 1)));
    EXPECT_TRUE(IsDateInRange(D(2009, 5, 31), D(2009, 5, 31), D(2009, 3, 1)));
    EXPECT_FALSE(IsDateInRange(D(2009, 6, 1), D(2009, 5, 31), D(2009, 3, 1)));
    // Here the tested date comes last: 1 April lies between 1 March and 31 May.
    EXPECT_TRUE(IsDateBetween(D(2009, 5, 31), D(2009, 3, 1), D(2009, 4, 1)));
}

TEST(Periods, ClampPeriodEnd)
{
    const TDateTime limit = D(2009, 12, 31);
    // The end is moved to the last day of its own month, 10 February to 28 February.
    EXPECT_EQ(ClampPeriodEnd(D(2009, 2, 10), D(2009, 1, 28), limit), D(2009, 2, 28));
    // Without an end the period lasts to the end of the month it starts in.
    EXPECT_EQ(ClampPeriodEnd(NullDate, D(2009, 4, 28), limit), D(2009, 4, 30));
    EXPECT_EQ(ClampPeriodEnd(D(2010, 3, 28), D(2009, 4, 28), limit), limit);
    // Cutting at the limit would end the period before it starts, so the start itself comes back,
    // not the end of its month.
    EXPECT_EQ(ClampPeriodEnd(D(2010, 3, 28), D(2010, 1, 28), limit), D(2010, 1, 28)); // from after the limit
}

TEST(Periods, TextsUseFixedPatterns)
{
    TUserLocale locale(TUserLocale::English()); // the user's settings play no part
    struct TCase {
        QString text, expected;
    };
    // The flag picks the short form with a two-digit year. A null end gives the start's month
    // alone, and the day ranges run to the end of the last month: 10 April becomes 30 April, and
    // February 2008 ends on the 29th.
    const std::vector<TCase> cases = {
        {DateRangeText(true, D(2009, 5, 31), D(2009, 3, 1)), QStringLiteral("03-05/09")},
        {DateRangeText(false, D(2009, 5, 31), D(2009, 3, 1)), QStringLiteral("03 - 05 / 2009")},
        {DateRangeText(false, NullDate, D(2009, 3, 1)), QStringLiteral("03 / 2009")},
        {DateRangeText(true, NullDate, D(2009, 3, 1)), QStringLiteral("03/09")},
        {DayRangeText(NullDate, D(2008, 2, 1)), QStringLiteral("01.02. - 29.02.2008")},
        {DayRangeText(D(2008, 4, 10), D(2008, 2, 1)), QStringLiteral("01.02. - 30.04.2008")},
        {LongDateRangeText(D(2009, 12, 31), D(2009, 1, 1)), QStringLiteral("01.01.2009-31.12.2009")},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(c.text, c.expected);
}

TEST(Periods, OwnerPeriodTextNamesTheRoomAndTheOwner)
{
    // The three records form a chain: owner 3 leads to room 8 with number 12 and to person 4 with
    // the name. The ids all differ, so a lookup by the wrong key would not find its record.
    std::vector<TOwnerRec> owners(1);
    owners[0].OwnerId = 3;
    owners[0].RoomId = 8;
    owners[0].PersonId = 4;
    std::vector<TRoomRec> rooms(1);
    rooms[0].RoomId = 8;
    rooms[0].Number = QStringLiteral("12");
    std::vector<TPersonRec> persons(1);
    persons[0].PersonId = 4;
    persons[0].LastName = QStringLiteral("Novák");
    EXPECT_EQ(OwnerPeriodText(3, owners, rooms, persons, D(2009, 5, 31), D(2009, 3, 1)),
              QStringLiteral("03-05/09 - 12 Novák"));
    EXPECT_EQ(OwnerPeriodText(3, owners, rooms, persons, NullDate, D(2009, 3, 1)), QStringLiteral("03/09 - 12 Novák"));
}

TEST(Periods, StatementTitleFollowsTheSignOfTheDifference)
{
    // The amount comes as text and is read by the user's locale, so the Slovak decimal comma must
    // be in force before the first call.
    TUserLocale locale(TUserLocale::Slovak());
    const QString name = QStringLiteral("Novák");
    EXPECT_EQ(StatementTitle(QStringLiteral("12,5"), name), QStringLiteral("Nedoplatok Novák"));
    EXPECT_EQ(StatementTitle(QStringLiteral("-0,01"), name), QStringLiteral("Preplatok Novák"));
    EXPECT_EQ(StatementTitle(QStringLiteral("0"), name), QStringLiteral("Vyúčtovanie Novák"));
    EXPECT_EQ(StatementTitle(QString(), name), QStringLiteral("Vyúčtovanie Novák"));
    // An amount this close to zero counts as zero, while one cent, as in -0,01 above, still
    // decides the title.
    EXPECT_EQ(StatementTitle(QStringLiteral("0,0000000001"), name), QStringLiteral("Vyúčtovanie Novák"));
    // With a decimal point the text is no number in this locale; it gets the neutral title, as the
    // empty text does, and nothing is thrown.
    EXPECT_EQ(StatementTitle(QStringLiteral("12.5"), name), QStringLiteral("Vyúčtovanie Novák"));
    // The same of an amount, as the transition describes its receivables.
    EXPECT_EQ(StatementTitle(241.21, QStringLiteral("2011")), QStringLiteral("Nedoplatok 2011"));
    EXPECT_EQ(StatementTitle(-0.01, QStringLiteral("2011")), QStringLiteral("Preplatok 2011"));
    EXPECT_EQ(StatementTitle(1e-10, QStringLiteral("2011")), QStringLiteral("Vyúčtovanie 2011"));
}

TEST(Periods, BookNamesFollowTheBookkeepingMode)
{
    // The mode is shared with the other tests, so it is put back at the end. The EXPECT checks do
    // not leave the function when they fail, so the last line is still reached.
    const bool saved = DbSettings.IsSingleEntry;
    DbSettings.IsSingleEntry = true;
    EXPECT_EQ(VoucherBookName(DbSettings.Bookkeeping()), QStringLiteral("Peňažný denník"));
    EXPECT_EQ(TransitItemName(DbSettings.Bookkeeping()), QStringLiteral("Priebežné položky"));
    DbSettings.IsSingleEntry = false;
    EXPECT_EQ(VoucherBookName(DbSettings.Bookkeeping()), QStringLiteral("Účtovné doklady"));
    EXPECT_EQ(TransitItemName(DbSettings.Bookkeeping()), QStringLiteral("Peniaze na ceste"));
    DbSettings.IsSingleEntry = saved;
}

TEST(Calendar, MonthsAndYears)
{
    struct TCase {
        TDateTime value, expected;
    };
    // The fraction of a date is its time of day, 0.75 being 18:00; the results are whole days. A
    // null date stays null instead of becoming the end of some month.
    const std::vector<TCase> cases = {
        {EndOfMonth(D(2009, 2, 15)), D(2009, 2, 28)},        {EndOfMonth(D(2008, 2, 15)), D(2008, 2, 29)},
        {EndOfMonth(D(2009, 4, 1) + 0.75), D(2009, 4, 30)}, // the time of day is dropped
        {EndOfMonth(D(2009, 12, 31)), D(2009, 12, 31)},      {EndOfMonth(NullDate), NullDate},
        {Day28OfMonth(D(2009, 2, 3) + 0.5), D(2009, 2, 28)}, {StartOfMonth(D(2009, 7, 19)), D(2009, 7, 1)},
        {StartOfYear(D(2009, 7, 19) + 0.2), D(2009, 1, 1)},  {EndOfYear(D(2009, 7, 19)), D(2009, 12, 31)},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(c.value, c.expected) << QDateFromDate(c.expected).toString(Qt::ISODate).toStdString();
    EXPECT_EQ(DaysInMonth(2008, 2), 29);
    // A year divisible by 100 is a leap year only if 400 divides it too: 1900 is not, 2000 is.
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DaysInMonth(2009, 4), 30);
    EXPECT_EQ(DaysInMonth(2009, 12), 31);
    {
        const TFixedToday today(EncodeDate(2026, 3, 5));
        EXPECT_EQ(CurrentMonth(), 3);
    }
}

// Now has one way in, as today has: a fixed moment fixes its day as today;
// a fixed day alone gives now on that day; both end with their scope.
TEST(Calendar, NowAndTodayAreFixedTheSameWay)
{
    const QDateTime moment(QDate(2012, 2, 5), QTime(17, 32, 8));
    {
        const TFixedNow now(moment);
        EXPECT_EQ(NowDateTime(), moment);
        EXPECT_EQ(TodayDate(), D(2012, 2, 5));
    }
    {
        const TFixedToday today(D(2026, 3, 5));
        // Only the day is compared, because fixing the day alone promises no particular time.
        EXPECT_EQ(NowDateTime().date(), QDate(2026, 3, 5));
    }
    // Both scopes have ended, so the real clock counts again.
    EXPECT_EQ(NowDateTime().date(), QDate::currentDate());
    EXPECT_EQ(TodayDate(), DateFromQDate(QDate::currentDate()));
}

TEST(Calendar, WeeksAndBounds)
{
    // Weeks are counted in sevens from 1 January, whatever its weekday. 31 December is day 365, or
    // 366 in 2008, and lies past 52 full weeks (364 days), so it falls in week 53.
    for (int year : {2008, 2009, 2031}) {
        EXPECT_EQ(SimpleWeekNumber(D(year, 1, 1)), 1);
        EXPECT_EQ(SimpleWeekNumber(D(year, 1, 7)), 1);
        EXPECT_EQ(SimpleWeekNumber(D(year, 1, 8)), 2);
        EXPECT_EQ(SimpleWeekNumber(D(year, 12, 31)), 53);
    }
    // The order is upper bound, lower bound, date.
    EXPECT_EQ(ClampDate(D(2009, 12, 31), D(2009, 1, 1), D(2008, 5, 5)), D(2009, 1, 1));
    EXPECT_EQ(ClampDate(D(2009, 12, 31), D(2009, 1, 1), D(2010, 5, 5)), D(2009, 12, 31));
    EXPECT_EQ(ClampDate(D(2009, 12, 31), D(2009, 1, 1), D(2009, 5, 5)), D(2009, 5, 5));

    TOpenedYear year(2009);
    const TDateTime today = D(2026, 12, 14);
    // Today lies past the upper bound, so the date falls back into the opened year: to its first
    // day here, to its last day in the next call.
    EXPECT_EQ(LimitDateToYearStart(D(2009, 12, 31), today), D(2009, 1, 1));
    EXPECT_EQ(LimitDateToYearEnd(D(2009, 12, 31), today), D(2009, 12, 31));
    EXPECT_EQ(LimitDateToYearStart(NullDate, today), today); // no upper bound
    // The bound is the date passed in, not the end of 2009: today is below 2030 and stays,
    // although it is long after the opened year.
    EXPECT_EQ(LimitDateToYearEnd(D(2030, 1, 1), today), today);
}

TEST(Calendar, ProposedDatesLieInTheOpenedYear)
{
    // The file of 2027 opened on 16 December 2026 (a transition made early).
    TOpenedYear year(2027);
    const TFixedToday fixed(D(2026, 12, 16));
    const TDateTime today = TodayDate();
    EXPECT_EQ(today, D(2026, 12, 16));
    const TDateTime max = D(2028, 12, 31);
    EXPECT_EQ(NotBeforeOpenedYear(today), D(2027, 1, 1));
    EXPECT_EQ(NotBeforeOpenedYear(D(2027, 5, 3)), D(2027, 5, 3));
    // A null date stays null and is not raised to the first day of the year.
    EXPECT_EQ(NotBeforeOpenedYear(NullDate), NullDate);
    EXPECT_EQ(LimitDateToYearStart(max, today), D(2027, 1, 1));
    // No upper bound is given, but the lower one still holds: 1 January 2026 is before the opened
    // year and is raised to its first day.
    EXPECT_EQ(LimitDateToYearStart(NullDate, StartOfYear(today)), D(2027, 1, 1));
    // The first of December less one day is 30 November 2026, again before the opened year.
    EXPECT_EQ(LimitDateToYearEnd(max, StartOfMonth(today) - 1), D(2027, 1, 1)) << "the end of last month";
    EXPECT_EQ(ClampToOpenedYear(today), D(2027, 1, 1));
}

// The month a new reading proposes, the end of the month before today's:
// in January of a database's first year 31 December of the year before,
// whose readings are entered there; in any later year, and counted from a
// day before the opened year, never before the year (its first day).
TEST(Calendar, TheEndOfLastMonthReachesTheYearBeforeOnlyInAFirstYear)
{
    // The flag matters only in the first two rows. Opened before its year begins, even a first
    // year gets 1 January 2027, not 30 November 2026.
    const struct {
        const char *What;
        int Year;
        bool FirstYear;
        TDateTime Today, Proposed;
    } cases[] = {
        {"January of the first year", 2027, true, D(2027, 1, 10), D(2026, 12, 31)},
        {"January of a later year", 2027, false, D(2027, 1, 10), D(2027, 1, 1)},
        {"the first year opened before it begins", 2027, true, D(2026, 12, 16), D(2027, 1, 1)},
        {"a later year opened before it begins", 2027, false, D(2026, 12, 16), D(2027, 1, 1)},
        {"May of the first year", 2027, true, D(2027, 5, 15), D(2027, 4, 30)},
        {"May of a later year", 2027, false, D(2027, 5, 15), D(2027, 4, 30)},
        {"the first year, past the pickers' reach", 2027, true, D(2029, 1, 10), D(2027, 12, 31)},
        {"a later year, past the pickers' reach", 2027, false, D(2029, 1, 10), D(2027, 12, 31)},
        {"the year before's file in January", 2026, false, D(2027, 1, 10), D(2026, 12, 31)},
        {"the year before's first file in January", 2026, true, D(2027, 1, 10), D(2026, 12, 31)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        TOpenedYear year(c.Year);
        // The bound is 28 December of the year after. For 10 January 2029 the last month ended on
        // 31 December 2028, past 28 December 2028, so the proposal falls back to 31 December 2027.
        const TDateTime max = EncodeDate(c.Year + 1, 12, 28);
        EXPECT_EQ(LastMonthEndProposal(c.Today, max, c.FirstYear), c.Proposed);
    }
}

// Ticking the end of a room, an ownership, an inmate, a meter or a service
// proposes this month, but never a month before the record's start, which
// their checks refuse.
TEST(Calendar, AnEndMonthIsProposedNotBeforeTheStart)
{
    const struct {
        const char *What;
        int Year;
        TDateTime Today, Start, Proposed;
    } cases[] = {
        {"this month", 2011, D(2011, 3, 15), D(2010, 5, 1), D(2011, 3, 1)},
        {"a start later in the year", 2011, D(2011, 3, 15), D(2011, 6, 1), D(2011, 6, 1)},
        {"a start this month", 2011, D(2011, 3, 15), D(2011, 3, 1), D(2011, 3, 1)},
        {"opened before the year begins", 2011, D(2010, 12, 16), D(2010, 5, 1), D(2011, 1, 1)},
        {"opened before the year, a later start", 2011, D(2010, 12, 16), D(2011, 4, 1), D(2011, 4, 1)},
        {"past the pickers' reach", 2011, D(2014, 3, 15), D(2010, 5, 1), D(2011, 12, 1)},
        {"the year before's file", 2010, D(2011, 3, 15), D(2010, 5, 1), D(2011, 3, 1)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        TOpenedYear year(c.Year);
        // Today is limited first, then taken to the start of its month, and a later start wins.
        // March 2014 is past 28 December 2012, so it becomes 31 December 2011 and then 1 December
        // 2011. In the 2010 file March 2011 is within the bound and stays.
        EXPECT_EQ(ProposedEndMonth(c.Today, EncodeDate(c.Year + 1, 12, 28), c.Start), c.Proposed);
    }
}

TEST(FileNameYears, SuffixesAndExtensions)
{
    EXPECT_EQ(YearSuffix(2009, QStringLiteral(".d")), QStringLiteral(".d09"));
    EXPECT_EQ(YearSuffix(1999, QStringLiteral(".d")), QStringLiteral(".d99"));
    EXPECT_EQ(YearSuffix(2031, QStringLiteral(".b")), QStringLiteral(".b31"));
    EXPECT_EQ(YearFromExtension(QStringLiteral(".d09")), 2009);
    // Two digits up to 80 mean the years from 2000 on, and from 81 the 1900s. The pair 80 and 81
    // pins the border, so moving it would give existing file names another year.
    EXPECT_EQ(YearFromExtension(QStringLiteral(".d80")), 2080);
    EXPECT_EQ(YearFromExtension(QStringLiteral(".d81")), 1981);
    EXPECT_EQ(YearFromExtension(QStringLiteral(".d95")), 1995);
    // Anything but two digits after the letter is refused with an exception, a single digit
    // included.
    EXPECT_THROW(YearFromExtension(QStringLiteral(".dxy")), TConvertError);
    EXPECT_THROW(YearFromExtension(QStringLiteral(".d9")), TConvertError);
}
