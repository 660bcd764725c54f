#pragma once
// Decimal rounding. Decisions are taken on the shortest decimal text that
// reads back as the same double, so a value typed as 2.675 is a tie even
// though its binary form lies just below it; a relative tolerance also makes
// results of arithmetic a few units of the last place off a tie
// (0.35 * 3 = 1.0499999999999998) count as ties.

enum TRoundingMode {
    rmNone,
    rmHalfEven,
    rmHalfUpward,
    rmHalfDownward,
    rmHalfTowardZero,
    rmHalfAwayFromZero,
    rmFloor,
    rmCeiling,
    rmTowardZero,
    rmAwayFromZero,
};

inline constexpr double KDecimalRoundMaxRelErr = 5.481726184209375e-16;

// The value rounded to `decimals` digits after the point (a negative count
// rounds to tens, hundreds ...). Not finite values and rmNone pass
// unchanged; a result of zero is always +0. Throws std::invalid_argument
// when maxRelErr is not greater than zero.
double DecimalRound(double value, int decimals, TRoundingMode mode, double maxRelErr = KDecimalRoundMaxRelErr);

// The number of decimals of the shortest text of the value (0.25 has 2,
// 1500 has 0).
int DecimalPlacesOf(double value);
