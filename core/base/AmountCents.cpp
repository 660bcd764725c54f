/*
 * Converts between amount texts, whole cents and doubles. ParseCents gathers the digits in an
 * integer, and cents is written only on success, so a failed call leaves the caller's value as it
 * was.
 */
#include "core/base/AmountCents.h"

#include "core/base/Rounding.h"

#include <cmath>

bool ParseCents(QStringView text, QChar decimalSeparator, int64_t &cents)
{
    qsizetype at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) {
        negative = text[at] == u'-';
        ++at;
    }
    int64_t value = 0;
    int integerDigits = 0;
    int decimals = 0;
    bool anyDigit = false;
    bool inDecimals = false;
    for (; at < text.size(); ++at) {
        const QChar c = text[at];
        // A second separator is not caught here and fails the digit test below.
        if (c == decimalSeparator && !inDecimals) {
            inDecimals = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            return false;
        const int digit = c.unicode() - u'0';
        anyDigit = true;
        if (!inDecimals) {
            if (value > 0 || digit > 0)
                ++integerDigits;
            // Thirteen digits and two decimals stay below 10^15, so value cannot overflow and a
            // double holds the cents exactly.
            if (integerDigits > KCentsIntegerDigits)
                return false;
            value = value * 10 + digit;
        } else if (++decimals <= 2) {
            value = value * 10 + digit;
        } else if (digit != 0) {
            return false;
        }
    }
    if (!anyDigit)
        return false;
    // "4,3" arrives as 43 with one decimal and becomes 430; "4" becomes 400.
    for (; decimals < 2; ++decimals)
        value *= 10;
    cents = negative ? -value : value;
    return true;
}

double CentsToAmount(int64_t cents)
{
    return cents == 0 ? 0.0 : static_cast<double>(cents) / 100.0;
}

int64_t AmountToCents(double amount)
{
    // The product can fall just below a whole number, as 19.99 * 100 does; a plain cast would then
    // lose a cent.
    return std::llround(RoundAmount(2, amount) * 100.0);
}
