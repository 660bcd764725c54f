// Numbers typed and shown the Slovak way, whatever the process locale.
#include "core/base/SlovakNumbers.h"

#include "CoreFixtures.h"

#include <gtest/gtest.h>

TEST(SlovakNumbers, PlainDecimalsWithTheDecimalComma)
{
    const struct {
        const char *Text;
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
    for (const QLocale &user : {QLocale::c(), TUserLocale::English(), TUserLocale::Slovak()}) {
        TUserLocale locale(user);
        for (const auto &c : cases) {
            SCOPED_TRACE(c.Text);
            double value = -1;
            EXPECT_EQ(ParseDecimal(QString::fromUtf8(c.Text), value, c.IntegerDigits), c.Expected);
            if (c.Expected == TDecimalParse::Ok) {
                EXPECT_DOUBLE_EQ(value, c.Value);
            }
        }
    }
}

TEST(SlovakNumbers, GroupsThousandsWithANoBreakSpace)
{
    TUserLocale locale(QLocale::c());
    EXPECT_EQ(SlovakNumberLocale(true).toString(1234567.5, 'f', 2), QStringLiteral("1\u00a0234\u00a0567,50"));
    EXPECT_EQ(SlovakNumberLocale(false).toString(1234567.5, 'f', 2), QStringLiteral("1234567,50"));
}
