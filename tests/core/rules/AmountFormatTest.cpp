/*
 * Checks the texts made from amounts and prices: separators, rounding, empty results and the
 * number of decimals. The amount tests need a locale set and nothing else, while the currency
 * tests also open a year, because the opened year, the dual view and the date of the amount
 * together decide which currency is shown. Expected texts are written with a plain blank and comma
 * and pass through one helper that puts in the Slovak separators. Locale and year are held by
 * local objects that have to be built before the first amount is formatted.
 */
#include "core/base/AmountFormat.h"
#include "CoreFixtures.h"
#include "OpenedYearScope.h"
#include "core/rules/CurrencyFormat.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {
// The Slovak conventions: decimal comma and a (no-break) blank between
// thousands.
QString Sk(const char *digits)
{
    // The blank and the comma in the argument are placeholders: "1 234,50" gets the locale's own
    // group separator and decimal point, so the expected texts hold no invisible no-break blanks.
    const QLocale sk = TUserLocale::Slovak();
    return QString::fromUtf8(digits)
        .replace(QLatin1Char(' '), sk.groupSeparator())
        .replace(QLatin1Char(','), sk.decimalPoint());
}
} // namespace

TEST(AmountFormat, UsesTheSlovakDecimalAndThousandsSeparators)
{
    TUserLocale locale(TUserLocale::Slovak());
    struct TCase {
        QString text, expected;
    };
    // The texts are formatted while this list is built, so the locale must be set before it. In
    // binary 2.675 lies just below its decimal value and cutting by that would give 2,67; the
    // expected 2,68 needs rounding of the decimal value. Extra decimals end at the fifth:
    // 12.3456789 gives 12,34568. An amount of 4e-10 already counts as zero and gives an empty
    // text.
    const std::vector<TCase> cases = {
        {FormatAmountN(2, 1234567.891), Sk("1 234 567,89")},
        {FormatAmountF(2, 1234567.891), Sk("1234567,89")},
        {FormatAmountN(0, 1234.5), Sk("1 235")},
        {FormatAmountF(2, 2.675), Sk("2,68")}, // rounded half away from zero
        {FormatAmountF(2, -1.005), Sk("-1,01")},
        {FormatAmountF(2, -0.001), Sk("0,00")}, // no "-0,00"
        {FormatAmountF(3, 0.5), Sk("0,500")},
        {FormatAmountF(2, NullAmount), QString()},
        {FormatAmountFmt(QStringLiteral("Spolu: %.2f €"), 12.5),
         QStringLiteral("Spolu: ") + Sk("12,50") + QStringLiteral(" €")},
        {FormatAmountOrEmpty(0.0), QString()},
        {FormatAmountOrEmpty(4e-10), QString()},
        {FormatAmountOrEmpty(1500), Sk("1 500,00")},
        {FormatAmountShowExtraDecimals(2, 12.5), Sk("12,50")},
        {FormatAmountShowExtraDecimals(2, 12.3456), Sk("12,3456")},
        {FormatAmountShowExtraDecimals(2, 12.3456789), Sk("12,34568")},
        {FormatAmountShowExtraDecimals(0, NullAmount), QString()},
        // Noise of binary arithmetic far below the extra decimals is no decimal.
        {FormatAmountShowExtraDecimals(2, 0.1 + 0.2), Sk("0,30")},
        {FormatAmountShowExtraDecimals(2, 12.5 + 1e-12), Sk("12,50")},
        {FormatAmountShowExtraDecimals(1, 0.35 * 3), Sk("1,05")},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(c.text, c.expected);
    // A conversion for whole numbers does not fit a floating-point amount and is refused with an
    // exception.
    EXPECT_THROW(FormatAmountFmt(QStringLiteral("%d"), 1.0), std::invalid_argument);
}

TEST(AmountFormat, IsSlovakWhateverTheProcessLocale)
{
    // Each pass sets another user locale, yet the expected separators stay Slovak.
    for (const QLocale &user : {QLocale::c(), TUserLocale::English()}) {
        TUserLocale locale(user);
        EXPECT_EQ(FormatAmountN(2, 1234.5), Sk("1 234,50"));
        EXPECT_EQ(FormatAmountF(2, 1234.5), Sk("1234,50"));
        EXPECT_EQ(FormatAmountShowExtraDecimals(2, 12.3456), Sk("12,3456"));
    }
}

TEST(CurrencyFormat, DecimalsFollowTheSideOfTheChangeover)
{
    TUserLocale locale(TUserLocale::Slovak());
    const TDateTime crownDate = EncodeDate(2008, 6, 1);
    const TDateTime euroDate = EncodeDate(2009, 2, 1);
    TOpenedYear year(2008);
    struct TCase {
        QString text, expected;
    };
    // Crown amounts have no decimals and euro amounts two; with two dates, one on the euro side is
    // enough for decimals. The other price is converted at 30.126: 3012.6 crowns give 100,00. The
    // two kinds of unit price mirror each other: the first has two decimals for crowns and three
    // for euros, the second three and two.
    const std::vector<TCase> cases = {
        {FormatAmountByFlag(false, 1234.56), Sk("1235")},
        {FormatAmountByFlag(true, 1234.56), Sk("1234,56")},
        {FormatAmountForDate(euroDate, 1.5), Sk("1,50")},
        {FormatAmountForDates(crownDate, crownDate, 1234.5), Sk("1 235")},
        {FormatAmountForDates(crownDate, euroDate, 1234.5), Sk("1 234,50")},
        {FormatConvertedAmount(crownDate, 3012.6), Sk("3 012,60")},
        {FormatConvertedAmountOrEmpty(crownDate, 0), QString()},
        {FormatPriceForDate(crownDate, 1234.5), Sk("1 235")},
        {FormatPriceForDate(euroDate, 1234.5), Sk("1 234,50")},
        {FormatOtherPriceForDate(crownDate, 3012.6), Sk("100,00")},
        {FormatOtherPriceForDate(euroDate, 100), Sk("3 012,60")},
        {FormatUnitPriceByFlag(false, 1.2345), Sk("1,23")},
        {FormatUnitPriceForDate(euroDate, 1.2345), Sk("1,235")},
        {FormatUnitPrice2ByFlag(false, 1.2345), Sk("1,235")},
        {FormatUnitPrice2ForDate(euroDate, 1.2345), Sk("1,23")},
        {FormatDualUnitPriceForDate(crownDate, 30.126), Sk("30,13")},
        {FormatConvertedAmount(crownDate, NullAmount), QString()},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(c.text, c.expected);
}

TEST(CurrencyFormat, DualViewShowsTheOtherCurrency)
{
    TUserLocale locale(TUserLocale::Slovak());
    const TDateTime crownDate = EncodeDate(2008, 6, 1);
    const TDateTime euroDate = EncodeDate(2009, 2, 1);
    {
        // The inner block ends the opened year 2009 before 2008 is opened below.
        TOpenedYear year(2009, true);
        EXPECT_EQ(FormatConvertedAmount(euroDate, 100), Sk("3 012,60"));
        EXPECT_EQ(FormatConvertedAmountOrEmpty(euroDate, 100), Sk("3 012,60"));
        // 100 euros times 30.126 is 3012.6, shown as a crown price without decimals, hence 3 013.
        // The converted amount above keeps its two decimals.
        EXPECT_EQ(FormatPriceForDate(euroDate, 100), Sk("3 013"));
        EXPECT_EQ(FormatOtherPriceForDate(euroDate, 100), Sk("100,00"));
        EXPECT_EQ(FormatDualUnitPriceForDate(euroDate, 1.5), Sk("45,19"));
        // With the flag off, the same call as at the start of the block returns the amount
        // unconverted.
        IsDualView = false;
        EXPECT_EQ(FormatConvertedAmount(euroDate, 100), Sk("100,00"));
    }
    // With 2008 opened in dual view, crowns are the side that is converted: 3012.6 / 30.126 gives
    // 100,00. Amounts dated in the euro period stay as they are, except in the other price, which
    // turns 100 into 3 012,60.
    TOpenedYear year(2008, true);
    EXPECT_EQ(FormatConvertedAmount(crownDate, 3012.6), Sk("100,00"));
    EXPECT_EQ(FormatConvertedAmount(euroDate, 100), Sk("100,00"));
    EXPECT_EQ(FormatPriceForDate(crownDate, 3012.6), Sk("100,00"));
    EXPECT_EQ(FormatPriceForDate(euroDate, 100), Sk("100,00"));
    EXPECT_EQ(FormatOtherPriceForDate(crownDate, 3012.6), Sk("3 013"));
    EXPECT_EQ(FormatOtherPriceForDate(euroDate, 100), Sk("3 012,60"));
    // 30.126 crowns make one euro, and a unit price in euros has three decimals.
    EXPECT_EQ(FormatDualUnitPriceForDate(crownDate, 30.126), Sk("1,000"));
    EXPECT_EQ(FormatDualUnitPriceForDate(euroDate, 1.2345), Sk("1,235"));
}
