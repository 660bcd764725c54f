/*
 * Turns program values into SQL, either as literal text or as parameters to bind. Both forms test
 * for the null markers first, so a marker leaves as null and not as a number or date. Texts pass
 * through TrimSql in both forms, which makes a blank text the same as NULL.
 */
#include "db/SqlValues.h"

#include "db/DbError.h"

#include <QDateTime>
#include <QMetaType>
#include <charconv>
#include <cmath>

// Unlike QString::trimmed, this leaves a no-break space (code 160) in place. A text of blanks only
// moves from up to to and gives an empty result.
QString TrimSql(const QString &text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text.at(from).unicode() <= 32)
        ++from;
    while (to > from && text.at(to - 1).unicode() <= 32)
        --to;
    return text.mid(from, to - from);
}

QString IdToSql(int32_t id)
{
    return id == NullId ? QStringLiteral("null") : QString::number(id);
}

QString IntToSql(int32_t value)
{
    return value == NullInt ? QStringLiteral("null") : QString::number(value);
}

QString AmountToSql(double amount)
{
    if (amount == NullAmount)
        return QStringLiteral("null");
    // Negative zero compares equal to 0.0 too, so it never comes out as "-0".
    if (amount == 0.0)
        return QStringLiteral("0");
    // The general format of 15 significant digits (as "%.15g") chooses the
    // exponent form exactly when it is wanted; only the exponent's look
    // differs. to_chars, unlike printf, ignores the process locale, which Qt
    // sets from the environment: the point stays a point.
    char buf[64];
    // With 15 digits, 1e14 is written out in full while 1e15 gives "1e+15". The buffer is not
    // zero-terminated, so the length comes from res.ptr.
    const auto res = std::to_chars(buf, buf + sizeof buf, amount, std::chars_format::general, 15);
    QString text = QString::fromLatin1(buf, res.ptr - buf);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e < 0)
        return text;
    const QString mantissa = text.left(e);
    const QChar sign = text.at(e + 1);
    const QString digits = text.mid(e + 2);
    // The exponent always carries its sign and is padded to four digits: "1e+15" becomes "1E+0015"
    // and "1e-05" becomes "1E-0005".
    return mantissa + QLatin1Char('E') + sign + digits.rightJustified(4, QLatin1Char('0'));
}

QString StrToSql(const QString &text)
{
    const QString trimmed = TrimSql(text);
    if (trimmed.isEmpty())
        return QStringLiteral("null");
    QString quoted = trimmed;
    // A quote inside the text is doubled so that it does not end the literal: O'Neil becomes
    // 'O''Neil'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString BoolToSql(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString DateToSql(TDateTime value)
{
    if (value == NullDate)
        return QStringLiteral("null");
    const QDateTime dt = QDateTimeFromDate(value);
    const QDate d = dt.date();
    QString text = QStringLiteral("%1.%2.%3").arg(d.day()).arg(d.month()).arg(d.year());
    const QTime t = dt.time();
    // Midnight counts as no time: 5 March 2024 gives '5.3.2024', and at five past nine '5.3.2024
    // 9:05:00'.
    if (t != QTime(0, 0))
        text += QStringLiteral(" %1:%2:%3")
                    .arg(t.hour())
                    .arg(t.minute(), 2, 10, QLatin1Char('0'))
                    .arg(t.second(), 2, 10, QLatin1Char('0'));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

QVariant IdParam(int32_t id)
{
    return id == NullId ? QVariant(QMetaType::fromType<int>()) : QVariant(id);
}

QVariant IntParam(int32_t value)
{
    return value == NullInt ? QVariant(QMetaType::fromType<int>()) : QVariant(value);
}

QVariant AmountParam(double amount)
{
    return amount == NullAmount ? QVariant(QMetaType::fromType<double>()) : QVariant(amount);
}

QVariant StrParam(const QString &text)
{
    const QString trimmed = TrimSql(text);
    if (trimmed.isEmpty())
        return QVariant(QMetaType::fromType<QString>());
    QChar bad;
    // The check runs on the trimmed text, the one that is bound, and bad receives the character
    // named in the error.
    if (!FitsWin1250(trimmed, &bad))
        throw TDbTextError(trimmed, bad);
    return QVariant(trimmed);
}

QVariant BoolParam(bool value)
{
    return QVariant(value ? 1 : 0);
}

QVariant DateParam(TDateTime value)
{
    if (value == NullDate)
        return QVariant(QMetaType::fromType<QDateTime>());
    // A value without a fraction is a plain date and is bound as QDate; a fraction holds the time
    // and needs QDateTime.
    if (value == std::floor(value))
        return QVariant(QDateFromDate(value));
    return QVariant(QDateTimeFromDate(value));
}
