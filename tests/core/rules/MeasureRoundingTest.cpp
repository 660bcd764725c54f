/*
 * Checks that a value is rounded to the decimals of its meter type, found by id in the list.
 */
#include "core/rules/MeasureRounding.h"

#include <gtest/gtest.h>

TEST(RoundByMeasurePrecision, UsesTheDecimalsOfTheMeterType)
{
    std::vector<TMeasureTypeRec> types(2);
    types[0].MeasureTypeId = 5;
    types[0].DecimalPlaces = 3;
    types[1].MeasureTypeId = 6;
    types[1].DecimalPlaces = 1;
    EXPECT_EQ(RoundByMeasurePrecision(5, types, 12.34565), 12.346);
    // The tie goes up: rounding to even would give 12.2.
    EXPECT_EQ(RoundByMeasurePrecision(6, types, 12.25), 12.3);
    EXPECT_EQ(RoundByMeasurePrecision(7, types, 12.5), 13.0); // unknown type: whole numbers
}
