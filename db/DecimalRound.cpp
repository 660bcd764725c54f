#include "db/DecimalRound.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// |value| = digits * 10^exponent, digits being the shortest decimal digits
// that read back as the same double (no leading or trailing zeros).
struct TDecimalDigits {
    std::string digits;
    int exponent = 0;
};

TDecimalDigits ShortestDigits(double value)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::abs(value), std::chars_format::scientific);
    const std::string text(buf, res.ptr);
    const auto e = text.find('e');
    TDecimalDigits out;
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.')
            out.digits += text[i];
    const int sciExponent = std::stoi(text.substr(e + 1));
    out.exponent = sciExponent - static_cast<int>(out.digits.size()) + 1;
    return out;
}

double ParseDouble(const std::string &text)
{
    double out = 0.0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), out);
    if (res.ec == std::errc::result_out_of_range)
        return text.front() == '-' ? -HUGE_VAL : HUGE_VAL;
    return out;
}

void IncrementDigits(std::string &digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

bool IsOddDigits(const std::string &digits)
{
    return !digits.empty() && (digits.back() - '0') % 2 == 1;
}

} // namespace

double DecimalRound(double value, int decimals, TRoundingMode mode, double maxRelErr)
{
    if (!std::isfinite(value) || mode == rmNone)
        return value;
    if (!(maxRelErr > 0.0))
        throw std::invalid_argument("MaxRelErr param in call to DecimalRound() must be greater than zero.");
    // Beyond this the result is the value itself or out of range anyway.
    decimals = std::clamp(decimals, -330, 330);

    const TDecimalDigits d = ShortestDigits(value);
    // The scaled value |s| = |value| * 10^decimals = digits * 10^shift.
    const int shift = d.exponent + decimals;
    if (shift >= 0)
        return value; // already whole at the rounding position
    const std::size_t fracLen = static_cast<std::size_t>(-shift);
    std::string whole;
    std::string frac;
    if (d.digits.size() > fracLen) {
        whole = d.digits.substr(0, d.digits.size() - fracLen);
        frac = d.digits.substr(d.digits.size() - fracLen);
    } else {
        frac = std::string(fracLen - d.digits.size(), '0') + d.digits;
    }

    // Where the fraction of |s| stands against the tie (one half) and the
    // two neighbouring whole numbers, with e the scaled tolerance.
    const double f = ParseDouble("0." + frac);
    const double e = std::abs(value) * maxRelErr * std::pow(10.0, decimals);
    const bool exactTie = frac == "5";
    const bool tie = exactTie || std::abs(f - 0.5) <= e;
    const bool above = !tie && f > 0.5;
    const bool nearLower = f <= e;
    const bool nearUpper = 1.0 - f <= e;
    const bool negative = value < 0.0;

    bool up = false; // whether the magnitude goes to the next whole number
    switch (mode) {
    case rmHalfEven:
        up = above || (tie && IsOddDigits(whole));
        break;
    case rmHalfUpward:
        up = above || (tie && !negative);
        break;
    case rmHalfDownward:
        up = above || (tie && negative);
        break;
    case rmHalfTowardZero:
        up = above;
        break;
    case rmHalfAwayFromZero:
        up = above || tie;
        break;
    case rmFloor:
        up = nearUpper || (negative && !nearLower);
        break;
    case rmCeiling:
        up = nearUpper || (!negative && !nearLower);
        break;
    case rmTowardZero:
        up = nearUpper;
        break;
    case rmAwayFromZero:
        up = !nearLower;
        break;
    default: // nearest, exact ties to even, no tolerance
        up = f > 0.5 || (exactTie && IsOddDigits(whole));
        break;
    }

    if (whole.empty())
        whole = "0";
    if (up)
        IncrementDigits(whole);
    if (whole == "0")
        return 0.0;
    return ParseDouble((negative ? "-" : "") + whole + "e" + std::to_string(-decimals));
}

int DecimalPlacesOf(double value)
{
    if (value == 0.0 || !std::isfinite(value))
        return 0;
    return std::max(0, -ShortestDigits(value).exponent);
}
