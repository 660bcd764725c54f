#include "core/base/SlovakNumbers.h"

#include "db/SqlValues.h"

#include <QRegularExpression>
#include <algorithm>

namespace {
// A double keeps 15 significant digits exactly; larger integer parts are
// not numbers the program can store to the cent.
constexpr int KMaxIntegerDigits = 15;
} // namespace

QLocale SlovakNumberLocale(bool grouped)
{
    QLocale locale(QLocale::Slovak, QLocale::Slovakia);
    locale.setNumberOptions(grouped ? QLocale::DefaultNumberOptions : QLocale::OmitGroupSeparator);
    return locale;
}

TDecimalParse ParseDecimal(const QString &text, double &value, int integerDigits)
{
    const QString trimmed = TrimSql(text);
    if (trimmed.isEmpty())
        return TDecimalParse::Empty;
    static const QRegularExpression KPlain(QStringLiteral("^([+-]?)(\\d*)(?:,(\\d*))?$"));
    const QRegularExpressionMatch match = KPlain.match(trimmed);
    if (!match.hasMatch())
        return TDecimalParse::NotANumber;
    const QString whole = match.captured(2);
    const QString fraction = match.captured(3);
    if (whole.isEmpty() && fraction.isEmpty())
        return TDecimalParse::NotANumber;
    static const QRegularExpression KSignificant(QStringLiteral("[1-9]"));
    const qsizetype first = whole.indexOf(KSignificant);
    const int digits = first < 0 ? 0 : static_cast<int>(whole.size() - first);
    const int bound = integerDigits > 0 ? std::min(integerDigits, KMaxIntegerDigits) : KMaxIntegerDigits;
    if (digits > bound)
        return TDecimalParse::TooLarge;
    const QString normal = match.captured(1) + (whole.isEmpty() ? QStringLiteral("0") : whole) + QLatin1Char('.') +
                           (fraction.isEmpty() ? QStringLiteral("0") : fraction);
    bool ok = false;
    value = normal.toDouble(&ok);
    return ok ? TDecimalParse::Ok : TDecimalParse::NotANumber;
}
