#pragma once
// Comparisons of amounts: every amount is a double, and two amounts no
// further apart than AmountEpsilon are the same amount. Equal, less and
// greater exclude each other and cover every pair (a difference of exactly
// AmountEpsilon counts as equal).

#include <cmath>

inline constexpr double AmountEpsilon = 1e-9;

inline bool IsZeroAmount(double x)
{
    return std::abs(x) <= AmountEpsilon;
}
inline bool IsNonZeroAmount(double x)
{
    return std::abs(x) > AmountEpsilon;
}
inline bool AmountsEqual(double a, double b)
{
    return std::abs(b - a) <= AmountEpsilon;
}
inline bool AmountsDiffer(double a, double b)
{
    return std::abs(b - a) > AmountEpsilon;
}
inline bool IsPositiveAmount(double x)
{
    return x > AmountEpsilon;
}
inline bool IsNegativeAmount(double x)
{
    return -x > AmountEpsilon;
}
inline bool AmountLess(double a, double b)
{
    return b - a > AmountEpsilon;
}
inline bool AmountGreater(double a, double b)
{
    return a - b > AmountEpsilon;
}
inline bool AmountLessOrEqual(double a, double b)
{
    return AmountLess(a, b) || AmountsEqual(a, b);
}
inline bool AmountGreaterOrEqual(double a, double b)
{
    return AmountGreater(a, b) || AmountsEqual(a, b);
}
inline bool IsNonNegativeAmount(double x)
{
    return IsPositiveAmount(x) || IsZeroAmount(x);
}
inline double ZeroIfTiny(double x)
{
    return IsZeroAmount(x) ? 0.0 : x;
}
