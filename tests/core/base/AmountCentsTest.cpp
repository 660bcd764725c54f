// Amounts of files read exactly into whole cents.
#include "core/base/AmountCents.h"

#include <QString>
#include <cmath>
#include <gtest/gtest.h>

TEST(AmountCents, DecimalsBecomeWholeCentsWithoutRounding)
{
    const struct {
        const char16_t *Text;
        char16_t Separator;
        bool Ok;
        int64_t Cents;
    } cases[] = {
        {u"0,29", u',', true, 29},
        {u"19.99", u'.', true, 1999},
        {u"1005,70", u',', true, 100570},
        {u"-4,35", u',', true, -435},
        {u"+12.5", u'.', true, 1250},
        {u"7", u',', true, 700},
        {u",5", u',', true, 50},
        {u"12,", u',', true, 1200},
        {u"12,340", u',', true, 1234}, // a zero after the cents changes nothing
        {u"-0,00", u',', true, 0},
        {u"0000001,01", u',', true, 101}, // leading zeros are no digits
        {u"9999999999999,99", u',', true, 999999999999999},
        {u"12,345", u',', false, 0}, // a third decimal that is not zero
        {u"0,001", u',', false, 0},
        {u"10000000000000", u',', false, 0}, // fourteen digits before the separator
        {u"19.99", u',', false, 0},          // the other separator
        {u"1,5,0", u',', false, 0},
        {u"", u',', false, 0},
        {u"-", u',', false, 0},
        {u"+,", u',', false, 0},
        {u" 5", u',', false, 0}, // blanks are the caller's to remove
        {u"5 ", u',', false, 0},
        {u"1 005,70", u',', false, 0},
        {u"1e3", u'.', false, 0},
        {u"--5", u',', false, 0},
        {u"5-", u',', false, 0},
        {u"\u0665", u',', false, 0}, // a digit of another script
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Text).toStdString());
        int64_t cents = -1;
        EXPECT_EQ(ParseCents(QStringView(c.Text), QChar(c.Separator), cents), c.Ok);
        if (c.Ok) {
            EXPECT_EQ(cents, c.Cents);
        }
    }
}

TEST(AmountCents, CentsBecomeTheNearestAmount)
{
    // The same double as the decimal written in the source, never one
    // ulp away (0.29 is not 29 * 0.01).
    EXPECT_EQ(CentsToAmount(29), 0.29);
    EXPECT_EQ(CentsToAmount(1999), 19.99);
    EXPECT_EQ(CentsToAmount(100570), 1005.70);
    EXPECT_EQ(CentsToAmount(-435), -4.35);
    EXPECT_EQ(CentsToAmount(999999999999999), 9999999999999.99);
    EXPECT_FALSE(std::signbit(CentsToAmount(0)));
}
