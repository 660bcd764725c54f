/*
 * Turns report values into printed text. A pattern is parsed once into a TDisplayFormat; Apply
 * then drops invalid values, null markers and, on request, zeros before the number or date branch
 * formats what is left. The null markers are ordinary numbers with reserved values, so
 * ReportNumber has to recognise them by comparison. Numbers with fixed decimals end in
 * FormatReportNumber, the others are printed in their shortest form.
 */
#include "core/report/ReportFormat.h"

#include "core/base/Rounding.h"
#include "db/Nulls.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <cmath>

namespace {

// Absorbs floating point noise in two tests: whether a double is the null marker, and whether a
// value counts as zero for hiding.
constexpr double ZeroTolerance = 1e-9;

// Takes bare digits, without sign or decimals, since it counts from the right end. "1234567" gets
// its separators before indexes 1 and 4, giving 1 234 567. The separator is a no-break space, so a
// wrapped text does not split a figure.
QString GroupThousands(const QString &digits)
{
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += QChar(0x00A0);
        out += digits[i];
    }
    return out;
}

// Qt reads a lower-case m as minutes, so months must become M, while d and y must be lower case:
// "DD.MM.YYYY" and "dd.mm.yyyy" both give "dd.MM.yyyy".
QString DelphiToQtDate(const QString &pattern)
{
    QString out;
    for (QChar c : pattern) {
        const QChar l = c.toLower();
        out += l == 'm' ? QChar('M') : l == 'd' || l == 'y' ? l : c;
    }
    return out;
}

} // namespace

bool IsReportNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// On false, *number keeps what it held. Floating point values are compared with their null marker
// within a tolerance, whole numbers with theirs exactly.
bool ReportNumber(const QVariant &value, double *number)
{
    if (!IsReportNumber(value))
        return false;
    const double v = value.toDouble();
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        if (std::fabs(v - NullAmount) < ZeroTolerance)
            return false;
    } else if (value.toLongLong() == NullInt) {
        return false;
    }
    *number = v;
    return true;
}

QString FormatReportNumber(double value, int decimals, bool thousands)
{
    value = RoundAmount(decimals, value); // half away from zero, as every amount
    // The magnitude is formatted without its sign so that grouping sees digits only. The minus
    // returns only if a nonzero digit survived rounding: -0.004 with two decimals prints 0,00, and
    // -1234.5 grouped prints -1 234,50.
    QString text = QString::number(std::fabs(value), 'f', decimals);
    const bool negative = value < 0 && text.contains(QRegularExpression("[1-9]"));
    QString whole = text.section('.', 0, 0);
    const QString fraction = text.section('.', 1);
    if (thousands)
        whole = GroupThousands(whole);
    QString out = (negative ? "-" : "") + whole;
    if (!fraction.isEmpty())
        out += "," + fraction;
    return out;
}

TDisplayFormat TDisplayFormat::Number(const QString &pattern)
{
    static const QRegularExpression formatPattern("%-?(\\d*)(?:\\.(\\d+))?([nfdgmNFDGM])");
    TDisplayFormat f;
    const auto m = formatPattern.match(pattern);
    // Without a specifier the format stays TKind::None, and Apply falls back to its plain output.
    if (!m.hasMatch())
        return f;
    f.FKind = TKind::Number;
    f.FPrefix = pattern.left(m.capturedStart());
    f.FSuffix = pattern.mid(m.capturedEnd());
    f.FConversion = m.captured(3).toLower()[0];
    const QString decimals = m.captured(2);
    // "d" overrides written decimals; "g" without decimals keeps -1, which FormatNumber takes as
    // the shortest form; the rest default to two.
    if (f.FConversion == 'd')
        f.FDecimals = 0;
    else if (!decimals.isEmpty())
        f.FDecimals = decimals.toInt();
    else if (f.FConversion != 'g')
        f.FDecimals = 2;
    f.FThousands = f.FConversion == 'n' || f.FConversion == 'm';
    return f;
}

TDisplayFormat TDisplayFormat::Date(const QString &pattern)
{
    TDisplayFormat f;
    f.FKind = TKind::Date;
    f.FDatePattern = DelphiToQtDate(pattern);
    return f;
}

QString TDisplayFormat::FormatNumber(double value) const
{
    if (FDecimals < 0) {
        // Fifteen significant digits hide binary noise: 0.1 + 0.2 prints 0,3.
        QString text = QString::number(value, 'g', 15);
        return text.replace('.', ',');
    }
    return FormatReportNumber(value, FDecimals, FThousands);
}

QString TDisplayFormat::Apply(const QVariant &value, bool hideZeros) const
{
    if (!value.isValid() || value.isNull())
        return {};
    double number = 0;
    const bool isNumber = IsReportNumber(value);
    if (isNumber && !ReportNumber(value, &number))
        return {};
    // Tested on the unrounded value, so 0.004 with two decimals is not hidden and prints 0,00.
    if (isNumber && hideZeros && std::fabs(number) < ZeroTolerance)
        return {};
    if (FKind == TKind::Number && isNumber)
        return FPrefix + FormatNumber(number) + FSuffix;
    if (FKind == TKind::Date) {
        QDate date;
        if (value.typeId() == QMetaType::QDate)
            date = value.toDate();
        else if (value.typeId() == QMetaType::QDateTime)
            date = value.toDateTime().date();
        else if (isNumber)
            date = QDateFromDate(number); // a day number of the database layer
        if (date.isValid())
            return date.toString(FDatePattern);
        // A number that gives no valid date prints empty, while a text falls through and prints as
        // it is.
        if (isNumber)
            return {};
    }
    if (isNumber)
        return TDisplayFormat::Number("%g").FormatNumber(number);
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString("dd.MM.yyyy");
    return value.toString();
}

QString TDisplayFormat::SpreadsheetFormat() const
{
    // The shortest form has no fixed count of decimals to write, so it gives an empty text, as
    // dates do.
    if (FKind != TKind::Number || FDecimals < 0)
        return {};
    QString f = FThousands ? "#,##0" : "0";
    if (FDecimals > 0)
        f += "." + QString(FDecimals, '0');
    return f;
}
