/*
 * Reads typed decimals with a decimal comma and explains refusals in Slovak. ParseDecimal checks
 * the shape of the text and the digits before the comma; ParseDecimalByRule builds on it, then
 * applies the limit on decimals, rounds, and checks the size again. Its result can be handed to
 * DecimalRuleReason with the same rule to get the message.
 */
#include "core/base/SlovakNumbers.h"

#include "core/base/Rounding.h"
#include "db/SqlValues.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {
// A double keeps 15 significant digits exactly; larger integer parts are
// not numbers the program can store to the cent.
constexpr int KMaxIntegerDigits = 15;

int IntegerDigitsBound(int integerDigits)
{
    return integerDigits > 0 ? std::min(integerDigits, KMaxIntegerDigits) : KMaxIntegerDigits;
}

const QRegularExpression &PlainDecimal()
{
    // Both digit parts may be empty, so "5," and ",5" match, but so do a lone sign and a lone
    // comma, which ParseDecimal refuses afterwards.
    static const QRegularExpression KPlain(QStringLiteral("^([+-]?)(\\d*)(?:,(\\d*))?$"));
    return KPlain;
}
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
    const QRegularExpressionMatch match = PlainDecimal().match(trimmed);
    if (!match.hasMatch())
        return TDecimalParse::NotANumber;
    const QString whole = match.captured(2);
    const QString fraction = match.captured(3);
    if (whole.isEmpty() && fraction.isEmpty())
        return TDecimalParse::NotANumber;
    static const QRegularExpression KSignificant(QStringLiteral("[1-9]"));
    // Counting starts at the first nonzero digit: "007" has it at index 2 of 3, so one digit
    // counts; "000" has none and counts as 0.
    const qsizetype first = whole.indexOf(KSignificant);
    const int digits = first < 0 ? 0 : static_cast<int>(whole.size() - first);
    if (digits > IntegerDigitsBound(integerDigits))
        return TDecimalParse::TooLarge;
    const QString normal = match.captured(1) + (whole.isEmpty() ? QStringLiteral("0") : whole) + QLatin1Char('.') +
                           (fraction.isEmpty() ? QStringLiteral("0") : fraction);
    bool ok = false;
    value = normal.toDouble(&ok);
    return ok ? TDecimalParse::Ok : TDecimalParse::NotANumber;
}

TDecimalParse ParseDecimalByRule(const QString &text, double &value, const TDecimalRule &rule)
{
    // Read into a local, so the caller's value changes only when the result is Ok.
    double read = 0.0;
    const TDecimalParse parsed = ParseDecimal(text, read, rule.IntegerDigits);
    if (parsed != TDecimalParse::Ok)
        return parsed;
    if (rule.ExactDecimals) {
        // Decimals are counted in the typed text, since the double no longer tells how many were
        // written. Without its trailing zeros "1,50" has one decimal and passes a rule of 1.
        QString fraction = PlainDecimal().match(TrimSql(text)).captured(3);
        while (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
        if (fraction.size() > rule.Decimals)
            return TDecimalParse::TooManyDecimals;
    }
    const double rounded = RoundAmount(rule.Decimals, read);
    // Rounding can add a digit that the first check did not see: with 2 digits and 1 decimal
    // allowed, 99,99 becomes 100,0, which reaches 10^2 and is refused.
    if (std::abs(rounded) >= std::pow(10.0, IntegerDigitsBound(rule.IntegerDigits)))
        return TDecimalParse::TooLarge;
    value = rounded;
    return TDecimalParse::Ok;
}

QString DecimalRuleReason(TDecimalParse result, const TDecimalRule &rule)
{
    switch (result) {
    case TDecimalParse::TooLarge:
        // Names the bound in force, so a rule of 0 digits is reported as 15.
        return QStringLiteral("Zadajte číslo s najviac %1 číslicami pred desatinnou čiarkou.")
            .arg(IntegerDigitsBound(rule.IntegerDigits));
    case TDecimalParse::TooManyDecimals:
        if (rule.Decimals <= 0)
            return QStringLiteral("Zadajte celé číslo, bez desatinných miest.");
        if (rule.Decimals == 1)
            return QStringLiteral("Zadajte číslo s najviac 1 desatinným miestom.");
        return QStringLiteral("Zadajte číslo s najviac %1 desatinnými miestami.").arg(rule.Decimals);
    case TDecimalParse::Ok:
    case TDecimalParse::Empty:
    case TDecimalParse::NotANumber:
        break;
    }
    return QString();
}
