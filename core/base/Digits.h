#pragma once
// A digit is "0" to "9" only (no digits of other scripts).

#include <QString>

inline bool IsDigitChar(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// True when every character is a digit (also for an empty text).
inline bool IsDigits(const QString &text)
{
    for (const QChar c : text)
        if (!IsDigitChar(c))
            return false;
    return true;
}
