/*
 * Turns typed text into numbers in two styles: the Try functions report failure by their result
 * and leave the caller's value untouched, while StrToAmount and StrToAmount2 return NullAmount for
 * a blank text and throw for a malformed one.
 */
#include "core/base/AmountParsing.h"

#include "core/base/ConvertError.h"
#include "core/base/Rounding.h"
#include "core/base/SlovakNumbers.h"
#include "db/Nulls.h"
#include "db/SqlValues.h"

bool TryStrToAmount(const QString &text, double &value)
{
    double parsed = 0.0;
    if (ParseDecimal(text, parsed) != TDecimalParse::Ok)
        return false;
    value = parsed;
    return true;
}

bool TryStrToInt(const QString &text, int32_t &value)
{
    bool ok = false;
    // Base 10 is fixed, so "010" reads as 10 and "0x10" is refused.
    const int parsed = TrimSql(text).toInt(&ok, 10);
    if (ok)
        value = parsed;
    return ok;
}

double StrToAmount(const QString &text)
{
    const QString trimmed = TrimSql(text);
    if (trimmed.isEmpty())
        return NullAmount;
    double value = 0.0;
    if (!TryStrToAmount(trimmed, value))
        throw TConvertError(QStringLiteral("„%1“ nie je platné číslo.").arg(trimmed));
    return value;
}

double StrToAmount2(const QString &text)
{
    const double value = StrToAmount(text);
    // NullAmount is a marker, not a figure, so it bypasses the rounding.
    return value == NullAmount ? value : RoundAmount(2, value);
}
