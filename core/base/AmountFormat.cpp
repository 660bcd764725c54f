#include "core/base/AmountFormat.h"

#include "core/base/Money.h"
#include "core/base/Rounding.h"
#include "core/base/SlovakNumbers.h"
#include "db/Nulls.h"

#include <QLocale>
#include <algorithm>
#include <stdexcept>

namespace {

// The first "%.<decimals>n" (in groups of thousands) or "%.<decimals>f" of
// a format: where it starts and ends, its decimals and its kind. Read by
// hand: every amount of every print and list passes here.
struct TAmountConversion {
    qsizetype Start = -1, End = -1;
    int Decimals = 0;
    bool Grouped = false;
};

TAmountConversion AmountConversionOf(const QString &format)
{
    for (qsizetype at = format.indexOf(QLatin1Char('%')); at >= 0; at = format.indexOf(QLatin1Char('%'), at + 1)) {
        qsizetype end = at + 1;
        if (end >= format.size() || format[end] != QLatin1Char('.'))
            continue;
        const qsizetype digits = ++end;
        int decimals = 0;
        for (; end < format.size() && format[end] >= QLatin1Char('0') && format[end] <= QLatin1Char('9'); ++end)
            decimals = std::min(decimals * 10 + format[end].digitValue(), 1000);
        if (end == digits || end >= format.size() ||
            (format[end] != QLatin1Char('n') && format[end] != QLatin1Char('f')))
            continue;
        return {at, end + 1, decimals, format[end] == QLatin1Char('n')};
    }
    return {};
}

} // namespace

QString FormatAmountFmt(const QString &format, double amount)
{
    const TAmountConversion conversion = AmountConversionOf(format);
    if (conversion.Start < 0)
        throw std::invalid_argument("FormatAmountFmt: unsupported format " + format.toStdString());
    if (amount == NullAmount)
        return QString();
    static const QLocale grouped = SlovakNumberLocale(true), plain = SlovakNumberLocale(false);
    const QString number = (conversion.Grouped ? grouped : plain)
                               .toString(RoundAmount(conversion.Decimals, amount), 'f', conversion.Decimals);
    return format.left(conversion.Start) + number + format.mid(conversion.End);
}

QString FormatAmountN(int decimals, double amount)
{
    return FormatAmountFmt(QStringLiteral("%.%1n").arg(decimals), amount);
}

QString FormatAmountF(int decimals, double amount)
{
    return FormatAmountFmt(QStringLiteral("%.%1f").arg(decimals), amount);
}

QString FormatAmountOrEmpty(double amount)
{
    return IsZeroAmount(amount) ? QString() : FormatAmountN(2, amount);
}

QString FormatAmountShowExtraDecimals(int decimals, double amount)
{
    if (amount == NullAmount)
        return QString();
    // Decided on the amount rounded to the extra decimals, so that the noise
    // of binary arithmetic (0.1 + 0.2) never shows fewer decimals than usual.
    const double extra = RoundAmount(decimals + 3, amount);
    if (DecimalPlacesOf(extra) <= decimals)
        return FormatAmountF(decimals, amount);
    return SlovakNumberLocale(false).toString(extra, 'f', QLocale::FloatingPointShortest);
}
