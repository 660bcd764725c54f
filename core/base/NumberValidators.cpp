/*
 * Each check here answers yes or no about typed text by way of two templates, one reading the text
 * as a 32-bit integer, the other as an amount. The caller's test then runs on the value read; text
 * that the reader refuses gives false without the test being run.
 */
#include "core/base/NumberValidators.h"

#include "core/base/AmountParsing.h"
#include "core/base/Money.h"
#include "db/SqlValues.h"

namespace {
template <class TTest> bool IntegerWhere(const QString &text, TTest test)
{
    int32_t value = 0;
    return TryStrToInt(text, value) && test(value);
}

template <class TTest> bool NumberWhere(const QString &text, TTest test)
{
    double value = 0.0;
    return TryStrToAmount(text, value) && test(value);
}
} // namespace

bool IsNotBlank(const QString &text)
{
    return !TrimSql(text).isEmpty();
}

bool IsInteger(const QString &text)
{
    return IntegerWhere(text, [](int32_t) { return true; });
}

bool IsPositiveInteger(const QString &text)
{
    return IntegerWhere(text, [](int32_t v) { return v >= 1; });
}

bool IsNonNegativeInteger(const QString &text)
{
    return IntegerWhere(text, [](int32_t v) { return v >= 0; });
}

bool IsIntegerAbove(const QString &text, int limit)
{
    return IntegerWhere(text, [limit](int32_t v) { return v > limit; });
}

bool IsNumber(const QString &text)
{
    return NumberWhere(text, [](double) { return true; });
}

bool IsNumberOrBlank(const QString &text)
{
    // Blank text passes before any reading, so the result does not hang on how the number reader
    // takes it.
    return !IsNotBlank(text) || IsNumber(text);
}

bool IsNonNegativeNumber(const QString &text)
{
    return NumberWhere(text, IsNonNegativeAmount);
}

bool IsPositiveNumber(const QString &text)
{
    return NumberWhere(text, IsPositiveAmount);
}

bool IsNumberAtLeast(const QString &text, double minimum)
{
    return NumberWhere(text, [minimum](double v) { return AmountLessOrEqual(minimum, v); });
}

bool IsNumberAtMost(const QString &text, double maximum)
{
    return NumberWhere(text, [maximum](double v) { return AmountGreaterOrEqual(maximum, v); });
}

bool IsPositiveNumberAtMost(const QString &text, double maximum)
{
    return NumberWhere(text, [maximum](double v) { return IsPositiveAmount(v) && AmountGreaterOrEqual(maximum, v); });
}

bool IsWholeSteps(int count, int from, int to)
{
    // A count of 1 would make the divisor below zero.
    if (count < 2)
        return false;
    // The values span count - 1 steps: 1 to 10 in 4 values gives 9 % 3 == 0, true; in 5 values 9 %
    // 4 == 1, false. Widening to 64 bits first keeps the subtraction from overflowing.
    return (static_cast<int64_t>(to) - from) % (count - 1) == 0;
}

bool IsNotAfter(double a, double b)
{
    // The second argument is the one judged, and equal values pass.
    return b <= a;
}

bool IsNotBefore(double a, double b)
{
    return b >= a;
}
