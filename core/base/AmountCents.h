#pragma once
// Amounts written in files, read exactly: the decimal digits of the text
// become whole cents without a binary floating-point step, and the cents
// become the program's amount (a double) by one correctly rounded division,
// so that "19,99" is the same double as 1999 / 100.
//
//   int64_t cents = 0;
//   if (ParseCents(u"-4,35", u',', cents)) amount = CentsToAmount(cents); // -435

#include <QChar>
#include <QStringView>
#include <cstdint>

// The most digits an amount may have before its decimal separator (leading
// zeros not counted).
inline constexpr int KCentsIntegerDigits = 13;

// An optional "+" or "-", digits, and optionally the decimal separator with
// digits; at least one digit in all. Decimals after the second must be
// zeros ("12,340" reads, "12,345" does not). False for anything else: an
// empty text, blanks, another separator, an exponent, more than
// KCentsIntegerDigits integer digits.
bool ParseCents(QStringView text, QChar decimalSeparator, int64_t &cents);

// The amount of whole cents: the double nearest to cents / 100 (0 for -0).
double CentsToAmount(int64_t cents);

// Whole cents of an amount rounded half away from zero to two decimals.
int64_t AmountToCents(double amount);
