#pragma once
// Numbers typed by the user, read as plain decimals with the decimal comma
// whatever the process locale (SlovakNumbers.h); no thousands separator and
// no exponent is accepted. Leading and trailing blanks and control
// characters are ignored.

#include <QString>
#include <cstdint>

// False for an empty text or one that is not a finite number.
bool TryStrToAmount(const QString &text, double &value);
// False for an empty text or one that is not a 32-bit integer.
bool TryStrToInt(const QString &text, int32_t &value);

// NullAmount for an empty text; throws TConvertError for a text that is not
// a number (callers check it first with IsNumber or IsNumberOrBlank).
double StrToAmount(const QString &text);
// StrToAmount rounded to 2 decimals.
double StrToAmount2(const QString &text);
