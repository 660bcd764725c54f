/*
 * Pins down decimal rounding by exact results. Tables of value, decimals, mode and expected double
 * run through one helper, and the remaining tests call the functions directly for special values,
 * the sign of zero and steps. The rule behind the cases is that a value counts as the decimal it
 * was typed as, so a double a few units off a tie is still a tie. RoundAmount and RoundToStep are
 * held to the same half-away-from-zero results as DecimalRound in that mode.
 */
#include "core/base/Rounding.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {
struct TRoundCase {
    double value;
    int decimals;
    TRoundingMode mode;
    double expected;
};

// EXPECT_EQ compares doubles exactly, so a result one unit off the typed literal fails. Failures
// are reported at this helper's line, so the message has to identify the case.
void ExpectRounds(const std::vector<TRoundCase> &cases)
{
    for (const TRoundCase &c : cases)
        EXPECT_EQ(DecimalRound(c.value, c.decimals, c.mode), c.expected)
            << "value " << c.value << ", decimals " << c.decimals << ", mode " << c.mode;
}
} // namespace

TEST(DecimalRound, HalfAwayFromZeroTakesTheDecimalValueAsTyped)
{
    // Each of these lies just below the tie in binary.
    ExpectRounds({
        {2.675, 2, rmHalfAwayFromZero, 2.68},
        {-2.675, 2, rmHalfAwayFromZero, -2.68},
        {1.005, 2, rmHalfAwayFromZero, 1.01},
        {-1.005, 2, rmHalfAwayFromZero, -1.01},
        {0.285, 2, rmHalfAwayFromZero, 0.29},
        {1.015, 2, rmHalfAwayFromZero, 1.02},
        {8.345, 2, rmHalfAwayFromZero, 8.35},
        {0.0005, 3, rmHalfAwayFromZero, 0.001},
        {2.5, 0, rmHalfAwayFromZero, 3.0},
        {-2.5, 0, rmHalfAwayFromZero, -3.0},
        {123456789012.345, 2, rmHalfAwayFromZero, 123456789012.35},
        // Not ties: nearest.
        {2.674, 2, rmHalfAwayFromZero, 2.67},
        {2.6749999999, 2, rmHalfAwayFromZero, 2.67},
        {-2.6751, 2, rmHalfAwayFromZero, -2.68},
        {33.193918874061, 2, rmHalfAwayFromZero, 33.19},
        {0.004, 2, rmHalfAwayFromZero, 0.0},
        {99.999, 2, rmHalfAwayFromZero, 100.0},
    });
}

TEST(DecimalRound, ResultsOfArithmeticAFewUnitsOffATieCountAsTies)
{
    // Guards the premise: were the product not below 1.05, the cases would no longer show a near
    // tie being lifted to 1.1.
    ASSERT_LT(0.35 * 3, 1.05); // 1.0499999999999998
    ExpectRounds({
        {0.35 * 3, 1, rmHalfAwayFromZero, 1.1},
        {0.15 * 3, 1, rmHalfAwayFromZero, 0.5},
        {0.95 * 3, 1, rmHalfAwayFromZero, 2.9},
        {1.15 * 3, 1, rmHalfAwayFromZero, 3.5},
        {-(0.35 * 3), 1, rmHalfAwayFromZero, -1.1},
        {0.35 * 3, 1, rmHalfTowardZero, 1.0},
    });
}

TEST(DecimalRound, EveryModeOnTiesAndBetween)
{
    // Upward and downward follow the number line, not the size: -2.5 gives -2 upward and -3
    // downward. 0.1 * 3 * 10 is 3.0000000000000004, which rmAwayFromZero would carry to 4 without
    // the tolerance.
    ExpectRounds({
        {2.5, 0, rmHalfEven, 2.0},
        {3.5, 0, rmHalfEven, 4.0},
        {-2.5, 0, rmHalfEven, -2.0},
        {0.125, 2, rmHalfEven, 0.12},
        {2.6, 0, rmHalfEven, 3.0},
        {2.5, 0, rmHalfUpward, 3.0},
        {-2.5, 0, rmHalfUpward, -2.0},
        {2.5, 0, rmHalfDownward, 2.0},
        {-2.5, 0, rmHalfDownward, -3.0},
        {2.5, 0, rmHalfTowardZero, 2.0},
        {-2.5, 0, rmHalfTowardZero, -2.0},
        {2.51, 0, rmHalfTowardZero, 3.0},
        {2.1, 0, rmFloor, 2.0},
        {-2.1, 0, rmFloor, -3.0},
        {-2.0, 0, rmFloor, -2.0},
        {2.1, 0, rmCeiling, 3.0},
        {-2.9, 0, rmCeiling, -2.0},
        {2.9, 0, rmTowardZero, 2.0},
        {-2.9, 0, rmTowardZero, -2.0},
        {2.1, 0, rmAwayFromZero, 3.0},
        {-2.1, 0, rmAwayFromZero, -3.0},
        {3.0, 0, rmAwayFromZero, 3.0},
        // A value a unit of the last place off a whole number is that number.
        {0.1 * 3 * 10, 0, rmFloor, 3.0},
        {0.1 * 3 * 10, 0, rmAwayFromZero, 3.0},
    });
}

TEST(DecimalRound, NegativeDecimalsRoundToTensAndHundreds)
{
    // With -2 the unit is 100: 1250 is 12.5 units, so half away gives 1300 and half even 1200.
    ExpectRounds({
        {1234, -2, rmHalfAwayFromZero, 1200},
        {1250, -2, rmHalfAwayFromZero, 1300},
        {-1250, -2, rmHalfAwayFromZero, -1300},
        {1250, -2, rmHalfEven, 1200},
        {45, -1, rmHalfAwayFromZero, 50},
        {49, -2, rmHalfAwayFromZero, 0},
        {1201, -2, rmCeiling, 1300},
    });
}

TEST(DecimalRound, PassesWhatCannotBeRoundedAndRefusesABadTolerance)
{
    EXPECT_TRUE(std::isnan(DecimalRound(std::numeric_limits<double>::quiet_NaN(), 2, rmHalfAwayFromZero)));
    EXPECT_EQ(DecimalRound(std::numeric_limits<double>::infinity(), 2, rmFloor),
              std::numeric_limits<double>::infinity());
    EXPECT_EQ(DecimalRound(2.675, 2, rmNone), 2.675);
    EXPECT_EQ(DecimalRound(1e300, 2, rmHalfAwayFromZero), 1e300);
    // The literal is 2^53 + 1, which no double holds; both sides become 9007199254740992, and the
    // ceiling must not step to the next double.
    EXPECT_EQ(DecimalRound(9007199254740993.0, 0, rmCeiling), 9007199254740993.0);
    EXPECT_THROW(DecimalRound(1.5, 0, rmHalfEven, 0.0), std::invalid_argument);
    EXPECT_THROW(DecimalRound(1.5, 0, rmHalfEven, -1e-16), std::invalid_argument);
}

TEST(DecimalRound, ZeroResultHasNoSign)
{
    // -0.0 equals 0.0, so only signbit can tell that the minus is gone.
    const double r = RoundAmount(2, -0.001);
    EXPECT_EQ(r, 0.0);
    EXPECT_FALSE(std::signbit(r));
}

TEST(RoundAmount, IsHalfAwayFromZero)
{
    // Decimals come first here, the reverse of DecimalRound; swapped arguments would still compile
    // through implicit conversion.
    EXPECT_EQ(RoundAmount(2, 1.005), 1.01);
    EXPECT_EQ(RoundAmount(2, -1.005), -1.01);
    EXPECT_EQ(RoundAmount(0, 2.5), 3.0);
    EXPECT_EQ(RoundAmount(0, -2.5), -3.0);
    EXPECT_EQ(RoundAmount(3, 1 / 30.126), 0.033);
}

TEST(RoundToStep, RoundsToWholeMultiplesOfTheStep)
{
    struct TCase {
        double step, value, expected;
    };
    // The value is counted in steps and ties go away from zero: 12.25 / 0.5 is 24.5, so 25 steps
    // make 12.5.
    const std::vector<TCase> cases = {
        {0.1, 12.34, 12.3},  {0.5, 12.25, 12.5}, {1, -7.5, -8},       {0.1, 12.35, 12.4},
        {0.05, 1.025, 1.05}, {10, 1234.5, 1230}, {0.01, 2.675, 2.68},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(RoundToStep(c.step, c.value), c.expected) << c.step << " " << c.value;
}
