#include "core/base/AmountFormat.h"

#include "core/base/Money.h"
#include "core/base/Rounding.h"
#include "core/base/SlovakNumbers.h"
#include "db/Nulls.h"

#include <QLocale>
#include <QRegularExpression>
#include <stdexcept>

QString FormatAmountFmt(const QString &format, double amount)
{
    static const QRegularExpression KSpec(QStringLiteral("%\\.(\\d+)([nf])"));
    const QRegularExpressionMatch m = KSpec.match(format);
    if (!m.hasMatch())
        throw std::invalid_argument("FormatAmountFmt: unsupported format " + format.toStdString());
    if (amount == NullAmount)
        return QString();
    const int decimals = m.captured(1).toInt();
    const bool grouped = m.captured(2) == QLatin1String("n");
    const QString number = SlovakNumberLocale(grouped).toString(RoundAmount(decimals, amount), 'f', decimals);
    return format.left(m.capturedStart()) + number + format.mid(m.capturedEnd());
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
