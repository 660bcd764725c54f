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
    Empty,      // nothing but blanks
    NotANumber, // not a plain decimal (a point, an exponent, letters...)
    TooLarge    // more digits before the decimal comma than allowed
};

// Reads a plain decimal (leading and trailing blanks and control characters
// ignored). integerDigits: the most digits before the decimal comma the
// value may have (leading zeros not counted); 0 for no bound beyond a
// double's 15 significant digits.
TDecimalParse ParseDecimal(const QString &text, double &value, int integerDigits = 0);
