/*
 * Reads periods, currency symbols, formatted amounts and colours out of date pickers and checks
 * the values. The pickers are never shown: their dates are set in code and passed to the functions
 * with, for a period, the check box of the end date. The currency checks also depend on the locale
 * and the opened year, so both are set before the pickers are read.
 */
#include "core/ui/PickerValues.h"
#include "CoreFixtures.h"
#include "OpenedYearScope.h"
#include "core/ui/CurrencyColors.h"
#include "core/ui/DatePicker.h"
#include "tests/support/Dates.h"

#include <QCheckBox>
#include <gtest/gtest.h>

namespace {
// A period chosen on a form: from-picker, to-picker and its check box.
struct TPeriodPickers {
    TDatePicker from{QStringLiteral("MM / yyyy")};
    TDatePicker to{QStringLiteral("MM / yyyy")};
    QCheckBox toCheckBox;

    TPeriodPickers(TDateTime fromDate, TDateTime toDate, bool ticked)
    {
        from.SetDate(fromDate);
        to.SetDate(toDate);
        toCheckBox.setChecked(ticked);
    }
};
} // namespace

// The start keeps its day, 28 March, while the end is stretched from 28 May to the last day of the
// month, 31 May. Both ends belong to the period.
TEST(PickerValues, PeriodsCountTheToPickerOnlyWhileTicked)
{
    const TPeriodPickers ticked(D(2009, 3, 28), D(2009, 5, 28), true);
    const TDateRange range = ReadDateRangePickers(ticked.from, ticked.to, ticked.toCheckBox);
    EXPECT_EQ(range.From, D(2009, 3, 28));
    EXPECT_EQ(range.To, D(2009, 5, 31));
    EXPECT_EQ(EndDateOrNull(ticked.to, ticked.toCheckBox), D(2009, 5, 31));
    EXPECT_EQ(DateRangeTextOfPickers(true, ticked.from, ticked.to, ticked.toCheckBox), QStringLiteral("03-05/09"));
    EXPECT_EQ(DayRangeTextOfPickers(ticked.from, ticked.to, ticked.toCheckBox), QStringLiteral("28.03. - 31.05.2009"));
    EXPECT_TRUE(IsDateInPickerRange(ticked.from, ticked.to, ticked.toCheckBox, D(2009, 5, 31)));
    EXPECT_FALSE(IsDateInPickerRange(ticked.from, ticked.to, ticked.toCheckBox, D(2009, 6, 1)));
    EXPECT_FALSE(IsDateInPickerRange(ticked.from, ticked.to, ticked.toCheckBox, D(2009, 3, 27)));

    const TPeriodPickers open(D(2009, 3, 28), D(2009, 5, 28), false);
    // Without the tick the May date is ignored and the period ends with the month of its start, 31
    // March. The end date alone is then read as NullDate.
    EXPECT_EQ(ReadDateRangePickers(open.from, open.to, open.toCheckBox).To, D(2009, 3, 31));
    EXPECT_EQ(EndDateOrNull(open.to, open.toCheckBox), NullDate);
    EXPECT_EQ(DateRangeTextOfPickers(false, open.from, open.to, open.toCheckBox), QStringLiteral("03 / 2009"));
    EXPECT_FALSE(IsDateInPickerRange(open.from, open.to, open.toCheckBox, D(2009, 4, 1)));
}

TEST(PickerValues, CurrencyFollowsThePickerDate)
{
    // The expected texts have a decimal comma, which comes from this locale.
    TUserLocale locale(TUserLocale::Slovak());
    TOpenedYear year(2008);
    TDatePicker crown, euro;
    crown.SetDate(D(2008, 12, 31));
    euro.SetDate(D(2009, 1, 1));
    EXPECT_FALSE(IsEuroDateOfPicker(crown));
    EXPECT_TRUE(IsEuroDateOfPicker(euro));
    EXPECT_TRUE(IsEuroTransitionDateOfPicker(euro));
    // At 30.126 crowns to the euro, 1000 / 30.126 = 33.194, rounded to 33.19, and 3012.6 crowns
    // make exactly 100 euros.
    EXPECT_EQ(SecondCurrencyAmountForPicker(crown, 1000), 33.19);
    EXPECT_EQ(ConvertAmountBetweenPickerDates(euro, D(2008, 12, 1), 3012.6), 100.0);
    EXPECT_EQ(CurrencySymbolForPicker(crown), QStringLiteral("Sk"));
    EXPECT_EQ(SecondCurrencySymbolForPicker(crown), QStringLiteral("€"));
    EXPECT_EQ(DualCurrencySymbolForPicker(euro), QStringLiteral("€"));
    EXPECT_EQ(DualOtherSymbolForPicker(euro), QStringLiteral("Sk"));
    // Crown amounts are shown whole, so 12.5 becomes 13. One euro date among the two pickers is
    // enough for two decimals. A unit price in euros has three: 1.2345 becomes 1,235.
    EXPECT_EQ(FormatAmountForPickers(crown, crown, 12.5), QStringLiteral("13"));
    EXPECT_EQ(FormatAmountForPickers(crown, euro, 12.5), QStringLiteral("12,50"));
    EXPECT_EQ(FormatPriceForPicker(euro, 12.5), QStringLiteral("12,50"));
    EXPECT_EQ(FormatOtherPriceForPicker(crown, 3012.6), QStringLiteral("100,00"));
    EXPECT_EQ(FormatUnitPriceForPicker(euro, 1.2345), QStringLiteral("1,235"));
    EXPECT_EQ(CurrencyColorForPicker(Qt::black, euro), CrownColor);
    EXPECT_EQ(OtherCurrencyColorForPicker(Qt::black, crown), CrownColor);
    // For the same picker CurrencyColorForPicker gave CrownColor above, so the two functions
    // cannot stand in for each other.
    EXPECT_EQ(CurrencyColorOfPicker(euro), EuroColor);
}
