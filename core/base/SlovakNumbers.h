#pragma once
// Numbers as a Slovak user writes and reads them, whatever the process
// locale: a decimal comma, a no-break space between groups of thousands.
// Numbers typed into the program are plain decimals: an optional sign,
// digits, an optional decimal comma with digits; no exponent, no thousands
// separators.

#include <QLocale>
#include <QString>

// The locale of every number shown: Slovak; with or without the thousands
// separator.
QLocale SlovakNumberLocale(bool grouped);

enum class TDecimalParse {
    Ok,
    Empty,          // nothing but blanks
    NotANumber,     // not a plain decimal (a point, an exponent, letters...)
    TooLarge,       // more digits before the decimal comma than allowed
    TooManyDecimals // more digits after the decimal comma than allowed
};

// Reads a plain decimal (leading and trailing blanks and control characters
// ignored). integerDigits: the most digits before the decimal comma the
// value may have (leading zeros not counted); 0 for no bound beyond a
// double's 15 significant digits.
TDecimalParse ParseDecimal(const QString &text, double &value, int integerDigits = 0);

// How a typed value is taken into a column of Decimals decimals and
// IntegerDigits digits before the decimal comma (0: a double's 15).
struct TDecimalRule {
    int Decimals = 2;
    int IntegerDigits = 0;
    // True: more decimals than Decimals (trailing zeros not counted) are
    // refused; false: they are rounded away.
    bool ExactDecimals = false;
};

// ParseDecimal by the rule, the value rounded half away from zero to its
// decimals: TooManyDecimals for decimals the rule refuses, TooLarge also
// for a value that the rounding carries past the digits before the comma
// (99999999,999 to 2 decimals is 100000000,00).
TDecimalParse ParseDecimalByRule(const QString &text, double &value, const TDecimalRule &rule);
// The Slovak reason of TooLarge and TooManyDecimals under the rule ("Zadajte
// číslo s najviac 8 číslicami pred desatinnou čiarkou.", "Zadajte číslo s
// najviac 2 desatinnými miestami.", "Zadajte celé číslo, bez desatinných
// miest."); empty for the other results.
QString DecimalRuleReason(TDecimalParse result, const TDecimalRule &rule);
