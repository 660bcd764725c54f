/*
 * Checks the short texts built for display: floor codes and names, zero-padded numbers, versions,
 * reading type codes and captions without their ampersands. Each function turns its arguments into
 * a string on its own, with no order between the calls.
 */
#include "core/base/Formatting.h"
#include "CoreFixtures.h"

#include <gtest/gtest.h>
#include <vector>

TEST(Formatting, FloorNamesAndCodes)
{
    struct TCase {
        int floor;
        const char *code, *name;
    };
    // Only floors from -2 down carry a number in the code: -1 is plain "S", -2 is "S-2".
    const std::vector<TCase> cases = {
        {0, "P", "Prízemie"},     {-1, "S", "Suterén"},     {-2, "S-2", "2. suterén"},   {-3, "S-3", "3. suterén"},
        {1, "1", "1. poschodie"}, {3, "3", "3. poschodie"}, {12, "12", "12. poschodie"},
    };
    for (const TCase &c : cases) {
        EXPECT_EQ(FloorCode(c.floor), QString::fromUtf8(c.code)) << c.floor;
        EXPECT_EQ(FloorName(c.floor), QString::fromUtf8(c.name)) << c.floor;
    }
}

TEST(Formatting, NumbersVersionsAndCodes)
{
    EXPECT_EQ(FormatIntZeroPadded(7, 3), QStringLiteral("007"));
    EXPECT_EQ(FormatIntZeroPadded(1234, 3), QStringLiteral("1234"));
    // The sign is not counted in the width: -7 padded to 3 digits takes four characters.
    EXPECT_EQ(FormatIntZeroPadded(-7, 3), QStringLiteral("-007"));
    EXPECT_EQ(FormatIntZeroPadded(0, 6), QStringLiteral("000000"));
    // A version packs two decimal digits a part: 50703 is 5, 07 and 03. A last part of zero is
    // left out unless the flag asks for it.
    EXPECT_EQ(FormatVersion(50703, false), QStringLiteral("5.7.3"));
    EXPECT_EQ(FormatVersion(50700, false), QStringLiteral("5.7"));
    EXPECT_EQ(FormatVersion(50700, true), QStringLiteral("5.7.0"));
    EXPECT_EQ(FormatVersion(61012, false), QStringLiteral("6.10.12"));
    const QStringList codes = {QStringLiteral("HO"), QStringLiteral("PS"), QStringLiteral("KS"), QStringLiteral("ZV"),
                               QStringLiteral("KO")};
    for (int type = 0; type < codes.size(); ++type)
        EXPECT_EQ(ReadingTypeCode(type), codes.at(type));
    // The types run from 0 to 4; a number on either side gives an empty code.
    EXPECT_EQ(ReadingTypeCode(5), QString());
    EXPECT_EQ(ReadingTypeCode(-1), QString());
    EXPECT_EQ(StripAmpersands(QStringLiteral("&Uložiť")), QStringLiteral("Uložiť"));
    EXPECT_EQ(StripAmpersands(QStringLiteral("Dátum &od")), QStringLiteral("Dátum od"));
}
