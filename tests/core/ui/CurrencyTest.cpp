/*
 * Checks the arithmetic of amounts and the change from the crown to the euro: comparison with a
 * tolerance, conversion, decimals, symbols, captions and colours. Much of it reads the opened year
 * and the dual view, which are shared state, so a test sets them with TOpenedYear before it calls
 * the functions. Some functions take a flag that says whether the amount is in euro, and their
 * ForDate variants take a date instead. In 2008 and 2009 both currencies are in play; in the years
 * around them one is enough.
 */
#include "CoreFixtures.h"
#include "OpenedYearScope.h"
#include "core/base/Money.h"
#include "core/rules/CurrencyTexts.h"
#include "core/state/YearCurrency.h"
#include "core/ui/CurrencyColors.h"
#include "db/tables/Pricelists.h"

#include <gtest/gtest.h>
#include <vector>

// Binary fractions seldom meet their decimal value: 0.1 + 0.2 comes out slightly above 0.3, and
// plain operators would call the two different. With the tolerance 5e-10 still counts as zero,
// while 2e-9 is an amount.
TEST(AmountComparisons, UseTheToleranceOfOneBillionth)
{
    EXPECT_TRUE(IsZeroAmount(5e-10));
    EXPECT_FALSE(IsZeroAmount(2e-9));
    EXPECT_TRUE(IsNonZeroAmount(2e-9));
    EXPECT_TRUE(AmountsEqual(0.1 + 0.2, 0.3));
    EXPECT_FALSE(AmountsDiffer(0.1 + 0.2, 0.3));
    EXPECT_TRUE(AmountsDiffer(0.3, 0.300000002));
    EXPECT_FALSE(IsPositiveAmount(5e-10));
    EXPECT_TRUE(IsNegativeAmount(-2e-9));
    // A plain comparison would say less here, since the sum is slightly above 0.3.
    EXPECT_FALSE(AmountLess(0.3, 0.1 + 0.2));
    EXPECT_TRUE(AmountLess(0.3, 0.31));
    EXPECT_TRUE(AmountGreater(0.31, 0.3));
    EXPECT_TRUE(AmountLessOrEqual(0.1 + 0.2, 0.3));
    EXPECT_TRUE(AmountGreaterOrEqual(0.3, 0.1 + 0.2));
    // A tiny negative rest of a calculation counts as zero, so it is not negative; a whole cent
    // below zero is.
    EXPECT_TRUE(IsNonNegativeAmount(-1e-10));
    EXPECT_FALSE(IsNonNegativeAmount(-0.01));
    EXPECT_EQ(ZeroIfTiny(-1e-12), 0.0);
    EXPECT_EQ(ZeroIfTiny(0.01), 0.01);
}

TEST(AmountComparisons, ExactlyTheToleranceApartIsEqual)
{
    // Every pair is exactly one of less, equal and greater.
    const double a = 0.0;
    // Measured from 0 the difference is exactly AmountEpsilon, with no rounding to blur it. The
    // bound belongs to "equal", so the strict comparisons have to exclude it and the zero checks
    // include it.
    const double b = AmountEpsilon;
    EXPECT_TRUE(AmountsEqual(a, b));
    EXPECT_FALSE(AmountsDiffer(a, b));
    EXPECT_FALSE(AmountLess(a, b));
    EXPECT_TRUE(AmountLessOrEqual(a, b));
    EXPECT_TRUE(AmountGreaterOrEqual(a, b));
    EXPECT_TRUE(IsZeroAmount(-AmountEpsilon));
    EXPECT_FALSE(IsNonZeroAmount(-AmountEpsilon));
    EXPECT_TRUE(IsNonNegativeAmount(-AmountEpsilon));
}

TEST(Changeover, EuroDatesAndTheTransitionYears)
{
    EXPECT_EQ(EncodeDate(2009, 1, 1), EuroDate);
    // One minute before the euro starts is still crown time, so the time of day must not round the
    // date up.
    EXPECT_FALSE(IsEuroDate(DateTimeFromQDateTime(QDateTime(QDate(2008, 12, 31), QTime(23, 59)))));
    EXPECT_TRUE(IsEuroDate(EncodeDate(2009, 1, 1)));
    EXPECT_TRUE(IsEuroTransitionDate(EncodeDate(2008, 1, 1)));
    EXPECT_TRUE(IsEuroTransitionDate(EncodeDate(2009, 12, 31)));
    // The fraction is the time of day, here 18:00 on the last day. A comparison with midnight of
    // 31 December would wrongly leave it out.
    EXPECT_TRUE(IsEuroTransitionDate(EncodeDate(2009, 12, 31) + 0.75));
    EXPECT_FALSE(IsEuroTransitionDate(EncodeDate(2007, 12, 31)));
    EXPECT_FALSE(IsEuroTransitionDate(EncodeDate(2010, 1, 1)));

    struct TCase {
        int year;
        bool euro, transition, is2008, is2009;
    };
    for (const TCase &c : std::vector<TCase>{{2007, false, false, false, false},
                                             {2008, false, true, true, false},
                                             {2009, true, true, false, true},
                                             {2010, true, false, false, false}}) {
        // The four functions take no argument and read the opened year, so each case opens its
        // own.
        TOpenedYear year(c.year);
        EXPECT_EQ(IsEuroYear(), c.euro) << c.year;
        EXPECT_EQ(IsEuroTransitionYear(), c.transition) << c.year;
        EXPECT_EQ(IsYear2008(), c.is2008) << c.year;
        EXPECT_EQ(IsYear2009(), c.is2009) << c.year;
    }
}

// The rate is 30.126 crowns for one euro. 1000 crowns are 33.1939 euro and round to 33.19; one
// euro rounds to 30.13 crowns; one crown is 0.0332 euro, kept as 0.033 by the variant with three
// decimals. NullAmount marks a missing value and passes through unchanged, since converting it
// would turn it into an ordinary amount.
TEST(Changeover, ConversionsRoundToCents)
{
    EXPECT_EQ(SkkToEur(1000), 33.19);
    EXPECT_EQ(EurToSkk(1), 30.13);
    EXPECT_EQ(SkkToEur3(1), 0.033);
    EXPECT_EQ(SkkToEur(3012.60), 100.0);
    EXPECT_EQ(EurToSkk(100), 3012.6);
    EXPECT_EQ(SkkToEur(-1000), -33.19);
    EXPECT_EQ(SkkToEur(NullAmount), NullAmount);
    EXPECT_EQ(EurToSkk(NullAmount), NullAmount);
    EXPECT_EQ(SkkToEur3(NullAmount), NullAmount);
    // The flag tells the currency of the amount given: true converts euro to crowns, false crowns
    // to euro.
    EXPECT_EQ(ConvertAmount(true, 1), 30.13);
    EXPECT_EQ(ConvertAmount(false, 1000), 33.19);
    EXPECT_EQ(ConvertAmount3(false, 1), 0.033);
}

TEST(Changeover, AmountsMoveToTheCurrencyOfTheTargetDate)
{
    const TDateTime dec2008 = EncodeDate(2008, 12, 15);
    const TDateTime jan2009 = EncodeDate(2009, 1, 15);
    {
        TOpenedYear year(2008);
        // With 2008 opened, each date stands for a currency: December 2008 for crowns, January
        // 2009 for euro. An amount changes just when the two differ.
        EXPECT_EQ(ConvertAmountBetweenDates(dec2008, 3012.60, jan2009), 100.0);
        EXPECT_EQ(ConvertAmountBetweenDates(jan2009, 100.0, dec2008), 3012.6);
        EXPECT_EQ(ConvertAmountBetweenDates(dec2008, 500.0, dec2008), 500.0);
        EXPECT_EQ(ConvertAmountToOpenedYear(jan2009, 1.0), 30.13);
        EXPECT_EQ(ConvertAmountForTarget(false, NullAmount, jan2009), NullAmount);
        EXPECT_EQ(SecondCurrencyAmount(false, 1000), 33.19);
        EXPECT_EQ(SecondCurrencyAmountForDate(jan2009, 1), 30.13);
        EXPECT_EQ(SecondCurrencyAmount3(false, 1), 0.033);
        EXPECT_EQ(ConvertAmount3ForDate(dec2008, 1), 0.033);
        // Optional amounts go to euro with three decimals, as prices do, but to crowns with two:
        // one euro gives 30.13 below and not 30.126.
        EXPECT_EQ(ConvertOptionalAmount(false, 1, jan2009), 0.033);
        EXPECT_EQ(ConvertOptionalAmountForDate(jan2009, 1, dec2008), 30.13);
        // KIndividualPrice is a marker and no price, so it has to come through unchanged for the
        // code that tests for it.
        EXPECT_EQ(ConvertOptionalAmount(false, KIndividualPrice, jan2009), KIndividualPrice);
        EXPECT_TRUE(AmountsEqualAcrossCurrencies(dec2008, 3012.60, jan2009, 100.0));
        // 3012.60 crowns make exactly 100.00 euro, so a single cent more is already a difference.
        EXPECT_FALSE(AmountsEqualAcrossCurrencies(dec2008, 3012.60, jan2009, 100.01));
        EXPECT_TRUE(AmountsEqualAcrossCurrencies(dec2008, 5.0, dec2008, 5.0));
    }
    {
        TOpenedYear year(2009);
        // In an opened euro year the date of 2008 no longer means crowns, so the amount stays as
        // it is.
        EXPECT_EQ(ConvertAmountBetweenDates(dec2008, 3012.60, jan2009), 3012.60);
        EXPECT_EQ(ConvertOptionalAmount(false, KIndividualPrice, jan2009), KIndividualPrice);
        EXPECT_EQ(ConvertOptionalAmount(false, 7, jan2009), 7);
        EXPECT_EQ(SecondCurrencyAmount(false, 1), 30.13);
    }
}

TEST(Changeover, ListSplitsAreConvertedInPlace)
{
    // The list functions take this local type, so they do not depend on a particular record, just
    // on its Payment, which they overwrite.
    struct TSplit {
        int32_t DocumentId, ServiceId;
        double Payment;
    };
    TOpenedYear year(2008);
    std::vector<TSplit> splits = {{1, 1, 3012.60}, {1, 2, 1000}};
    ConvertListAmountsBetweenDates(&splits, EncodeDate(2008, 6, 1), EncodeDate(2009, 2, 1));
    EXPECT_EQ(splits[0].Payment, 100.0);
    EXPECT_EQ(splits[1].Payment, 33.19);
    // The way back restores the first amount alone: 100.00 euro are 3012.60 crowns again, but
    // 33.19 euro would make 999.88 and not 1000, because the cents were rounded. That is why the
    // second split is not compared.
    ConvertListAmountsBetweenDates2(&splits, EncodeDate(2009, 2, 1), EncodeDate(2008, 6, 1));
    EXPECT_EQ(splits[0].Payment, 3012.6);
    // A null list is accepted. The cast is needed because a bare nullptr does not tell the
    // template its element type.
    ConvertListAmountsBetweenDates(static_cast<std::vector<TSplit> *>(nullptr), EuroDate, EuroDate);
}

// Crown amounts have no decimals and crown prices two; euro amounts have two and euro prices
// three. In 2008 the date chooses between them, while in 2009 even a date of 2008 gets the euro
// decimals.
TEST(Changeover, DecimalsAndStatementRoundingFollowTheYear)
{
    {
        TOpenedYear year(2008);
        EXPECT_EQ(DefaultStatementRoundingPrecision(), 10);
        EXPECT_EQ(AmountDecimalsForDate(EncodeDate(2008, 5, 1)), 0);
        EXPECT_EQ(AmountDecimalsForDate(EncodeDate(2009, 5, 1)), 2);
        EXPECT_EQ(PriceDecimalsForDate(EncodeDate(2008, 5, 1)), 2);
        EXPECT_EQ(PriceDecimalsForDate(EncodeDate(2009, 5, 1)), 3);
    }
    TOpenedYear year(2009);
    EXPECT_EQ(DefaultStatementRoundingPrecision(), 1);
    EXPECT_EQ(AmountDecimalsForDate(EncodeDate(2008, 5, 1)), 2);
    EXPECT_EQ(PriceDecimalsForDate(EncodeDate(2008, 5, 1)), 3);
}

TEST(CurrencyTexts, SymbolsFollowTheYearTheFlagAndTheView)
{
    const QString sk = QStringLiteral("Sk");
    const QString eur = QStringLiteral("€");
    {
        TOpenedYear year(2008);
        EXPECT_EQ(GetCurrencySymbol(), sk);
        EXPECT_EQ(GetOtherCurrencySymbol(), eur);
        EXPECT_EQ(GetCentName(), QStringLiteral("halier"));
        EXPECT_EQ(GetCentNameCapital(), QStringLiteral("Halier"));
        EXPECT_EQ(CurrencyWordFor(false), sk);
        EXPECT_EQ(CurrencyWordFor(true), QStringLiteral("Eur"));
        EXPECT_EQ(CurrencySymbolOfFlag(true), eur);
        EXPECT_EQ(CurrencySymbolForDate(EncodeDate(2008, 3, 1)), sk);
        EXPECT_EQ(SecondCurrencySymbolOfFlag(false), eur);
        EXPECT_EQ(SecondCurrencySymbolForDate(EncodeDate(2009, 3, 1)), sk);
        EXPECT_EQ(UnitPriceCaption(QStringLiteral("m3"), false), QStringLiteral("Sk/m3"));
        // Without a unit the caption is the bare symbol, with no slash left behind.
        EXPECT_EQ(UnitPriceCaption(QString(), false), sk);
        EXPECT_EQ(UnitPriceCaptionForDate(QStringLiteral("m3"), EuroDate), QStringLiteral("€/m3"));
        EXPECT_EQ(OtherUnitPriceCaption(QStringLiteral("kWh"), false), QStringLiteral("€/kWh"));
        EXPECT_EQ(OtherUnitPriceCaptionForDate(QString(), EuroDate), sk);
        EXPECT_EQ(DualCurrencySymbol(false), sk);
        EXPECT_EQ(DualOtherSymbol(false), eur);
        // Switches the global view within the same year, so the checks before and after it differ
        // in nothing else. The dual view swaps the two symbols: crowns now show "€" first and "Sk"
        // as the other.
        IsDualView = true;
        EXPECT_EQ(DualCurrencySymbol(false), eur);
        EXPECT_EQ(DualCurrencySymbolForDate(EncodeDate(2008, 3, 1)), eur);
        EXPECT_EQ(DualOtherSymbol(false), sk);
        EXPECT_EQ(DualUnitPriceCaption(QStringLiteral("m2"), false), QStringLiteral("€/m2"));
    }
    TOpenedYear year(2009, true);
    EXPECT_EQ(GetCurrencySymbol(), eur);
    EXPECT_EQ(GetOtherCurrencySymbol(), sk);
    EXPECT_EQ(GetCentName(), QStringLiteral("cent"));
    EXPECT_EQ(GetCentNameCapital(), QStringLiteral("Cent"));
    EXPECT_EQ(CurrencySymbolOfFlag(false), eur); // every amount of a euro year is euro
    // Not to be mixed up with CurrencySymbolOfFlag: in this year true gives "Sk" here, while a
    // euro flag of true means euro there.
    EXPECT_EQ(CurrencySymbolOf(true), sk);
    EXPECT_EQ(CurrencySymbolOf(false), eur);
    EXPECT_EQ(DualCurrencySymbol(true), sk);
    EXPECT_EQ(DualOtherSymbol(true), eur);
}

// The verb follows the view, "Zapnúť" while it is off and "Vypnúť" while it is on, and the order
// of the currencies follows the year. Outside 2008 and 2009 the hint is empty, even with the dual
// view on as in the case of 2010.
TEST(CurrencyTexts, TheCurrencyPictureHintSaysWhatAClickDoes)
{
    const struct {
        int year;
        bool dualView;
        const char *hint;
    } cases[] = {
        {2007, false, ""},
        {2008, false, "Zapnúť zobrazenie Sk v Eur"},
        {2008, true, "Vypnúť zobrazenie Sk v Eur"},
        {2009, false, "Zapnúť zobrazenie Eur v Sk"},
        {2009, true, "Vypnúť zobrazenie Eur v Sk"},
        {2010, true, ""},
    };
    for (const auto &c : cases) {
        TOpenedYear year(c.year, c.dualView);
        EXPECT_EQ(DualViewHint(), QString::fromUtf8(c.hint)) << c.year << c.dualView;
    }
}

TEST(CurrencyColors, MarkTheOtherCurrencyInTheChangeoverYears)
{
    // The colour for an amount that is not marked. Black differs from both currency colours, so a
    // marked and an unmarked result cannot be confused.
    const QColor def(Qt::black);
    struct TCase {
        int year;
        bool dualView, isEuro;
        QColor currency, other;
    };
    // In the rows of 2008 and 2009 exactly one of the two colours stays the default, and the dual
    // view changes which one. The year alone does not settle the marking colour: a euro amount of
    // 2008 in the dual view gets EuroColor, the other rows of 2008 CrownColor. In 2007 and 2010
    // nothing is marked.
    const std::vector<TCase> cases = {
        {2008, false, false, def, CrownColor}, {2008, false, true, CrownColor, def},
        {2008, true, false, CrownColor, def},  {2008, true, true, def, EuroColor},
        {2009, false, true, def, EuroColor},   {2009, true, true, EuroColor, def},
        {2010, true, true, def, def},          {2007, false, false, def, def},
    };
    for (const TCase &c : cases) {
        TOpenedYear year(c.year, c.dualView);
        EXPECT_EQ(CurrencyColor(c.isEuro, def), c.currency) << c.year << c.dualView << c.isEuro;
        EXPECT_EQ(OtherCurrencyColor(c.isEuro, def), c.other) << c.year << c.dualView << c.isEuro;
    }
    TOpenedYear year(2008, true);
    // The date takes the place of the euro flag: May 2008 matches the case {2008, true, false},
    // and May 2009 in the next check {2008, true, true}.
    EXPECT_EQ(CurrencyColorForDate(def, EncodeDate(2008, 5, 1)), CrownColor);
    EXPECT_EQ(OtherCurrencyColorForDate(def, EncodeDate(2009, 5, 1)), EuroColor);
    EXPECT_EQ(CurrencyColorOf(false), CrownColor);
    EXPECT_EQ(CurrencyColorOfDate(EuroDate), EuroColor);
    // The table above compares with the constants by name and would not notice a change of their
    // values, so these two lines pin them.
    EXPECT_EQ(EuroColor, QColor(16, 128, 16));
    EXPECT_EQ(CrownColor, QColor(7, 56, 181));
}
