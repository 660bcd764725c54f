// Numbers typed and shown the Slovak way, whatever the process locale.
#include "core/base/SlovakNumbers.h"

#include "CoreFixtures.h"

#include <gtest/gtest.h>

TEST(SlovakNumbers, PlainDecimalsWithTheDecimalComma)
{
    const struct {
        const char *Text;
        // 0 sets no limit of the column's own, but the limit of 15 digits still holds. With 3,
        // "1234,5" is too large while "000123,40" passes.
        int IntegerDigits;
        TDecimalParse Expected;
        double Value;
    } cases[] = {
        {"68,5", 0, TDecimalParse::Ok, 68.5},
        {" -0,25 ", 0, TDecimalParse::Ok, -0.25},
        {"+7", 0, TDecimalParse::Ok, 7},
        {",5", 0, TDecimalParse::Ok, 0.5},
        {"12,", 0, TDecimalParse::Ok, 12},
        {"000123,40", 3, TDecimalParse::Ok, 123.4}, // leading zeros are no digits
        {"1234,5", 3, TDecimalParse::TooLarge, 0},
        {"1000000000000000", 0, TDecimalParse::TooLarge, 0}, // beyond a double's 15 digits
        {"999999999999999", 0, TDecimalParse::Ok, 999999999999999},
        {"", 0, TDecimalParse::Empty, 0},
        {" \t", 0, TDecimalParse::Empty, 0},
        {"68.5", 0, TDecimalParse::NotANumber, 0},
        {"1e18", 0, TDecimalParse::NotANumber, 0},
        {"1,5e3", 0, TDecimalParse::NotANumber, 0},
        {"1 234,5", 0, TDecimalParse::NotANumber, 0},
        {"1\u00a0234,5", 0, TDecimalParse::NotANumber, 0},
        {",", 0, TDecimalParse::NotANumber, 0},
        {"-", 0, TDecimalParse::NotANumber, 0},
        {"1,2,3", 0, TDecimalParse::NotANumber, 0},
        {"nan", 0, TDecimalParse::NotANumber, 0},
        {"inf", 0, TDecimalParse::NotANumber, 0},
        {"٣", 0, TDecimalParse::NotANumber, 0}, // digits of another script
    };
    // The same table must give the same results under each locale, so "68.5" stays refused even
    // where the user's locale writes a decimal point.
    for (const QLocale &user : {QLocale::c(), TUserLocale::English(), TUserLocale::Slovak()}) {
        TUserLocale locale(user);
        for (const auto &c : cases) {
            SCOPED_TRACE(c.Text);
            // No case expects -1, so a parse that reports Ok without setting the value fails.
            double value = -1;
            EXPECT_EQ(ParseDecimal(QString::fromUtf8(c.Text), value, c.IntegerDigits), c.Expected);
            if (c.Expected == TDecimalParse::Ok) {
                EXPECT_DOUBLE_EQ(value, c.Value);
            }
        }
    }
}

// A typed value taken into a column: rounded to its decimals, or refused
// with more decimals where the column wants them exact; refused when the
// rounding carries it past the digits before the comma.
TEST(SlovakNumbers, TypedValuesFitTheirColumn)
{
    const struct {
        const char *Text;
        // In order: the decimals kept, the digits allowed before the comma, and whether extra
        // decimals are refused (true) or rounded away (false). Trailing zeros are not extra:
        // "65,50" fits one decimal. The digits are counted after rounding, so "99999999,9999" at
        // two decimals becomes 100000000 and is too large, while at four decimals it fits.
        TDecimalRule Rule;
        TDecimalParse Expected;
        double Value;
        // Empty for Ok, and also for Empty and NotANumber, which get no reason from the rule.
        const char *Reason;
    } cases[] = {
        {"65,5", {0, 8, true}, TDecimalParse::TooManyDecimals, 0, "Zadajte celé číslo, bez desatinných miest."},
        {"65,0", {0, 8, true}, TDecimalParse::Ok, 65, ""},
        {"65,50", {1, 8, true}, TDecimalParse::Ok, 65.5, ""},
        {"1,25", {1, 8, true}, TDecimalParse::TooManyDecimals, 0, "Zadajte číslo s najviac 1 desatinným miestom."},
        {"1,255", {2, 8, true}, TDecimalParse::TooManyDecimals, 0, "Zadajte číslo s najviac 2 desatinnými miestami."},
        {"1,2345", {2, 8, false}, TDecimalParse::Ok, 1.23, ""},
        {"1,2351", {2, 8, false}, TDecimalParse::Ok, 1.24, ""},
        {"-0,005", {2, 8, false}, TDecimalParse::Ok, -0.01, ""},
        {"99999999,99", {2, 8, true}, TDecimalParse::Ok, 99999999.99, ""},
        {"99999999,9999", {4, 8, true}, TDecimalParse::Ok, 99999999.9999, ""},
        {"99999999,9999",
         {2, 8, true},
         TDecimalParse::TooManyDecimals,
         0,
         "Zadajte číslo s najviac 2 desatinnými miestami."},
        {"99999999,9999",
         {2, 8, false},
         TDecimalParse::TooLarge,
         0,
         "Zadajte číslo s najviac 8 číslicami pred desatinnou čiarkou."},
        {"-99999999,995",
         {2, 8, false},
         TDecimalParse::TooLarge,
         0,
         "Zadajte číslo s najviac 8 číslicami pred desatinnou čiarkou."},
        {"999999999999999,5",
         {0, 0, false},
         TDecimalParse::TooLarge,
         0,
         "Zadajte číslo s najviac 15 číslicami pred desatinnou čiarkou."},
        {"123456789",
         {2, 8, true},
         TDecimalParse::TooLarge,
         0,
         "Zadajte číslo s najviac 8 číslicami pred desatinnou čiarkou."},
        {"", {2, 8, true}, TDecimalParse::Empty, 0, ""},
        {"6.5", {2, 8, true}, TDecimalParse::NotANumber, 0, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Text);
        double value = -1;
        const TDecimalParse result = ParseDecimalByRule(QString::fromUtf8(c.Text), value, c.Rule);
        EXPECT_EQ(result, c.Expected);
        if (c.Expected == TDecimalParse::Ok) {
            EXPECT_DOUBLE_EQ(value, c.Value);
        }
        // The reason is built from the result and the rule together, so it needs the same rule the
        // text was parsed by: the limits it names come from there, or 15 digits where the rule
        // sets 0.
        EXPECT_EQ(DecimalRuleReason(result, c.Rule), QString::fromUtf8(c.Reason));
    }
}

TEST(SlovakNumbers, GroupsThousandsWithANoBreakSpace)
{
    // The C locale writes a decimal point, so the comma expected below has to come from
    // SlovakNumberLocale.
    TUserLocale locale(QLocale::c());
    EXPECT_EQ(SlovakNumberLocale(true).toString(1234567.5, 'f', 2), QStringLiteral("1\u00a0234\u00a0567,50"));
    EXPECT_EQ(SlovakNumberLocale(false).toString(1234567.5, 'f', 2), QStringLiteral("1234567,50"));
}
