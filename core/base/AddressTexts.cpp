/*
 * Builds the address and name texts of documents from single fields, any of which may be empty.
 * Small helpers give an empty text for a missing value, so that no label or separator stands
 * alone. The address blocks keep such empty texts as empty lines, which fixes their number of
 * lines, while the one-line address leaves them out through AppendPart.
 */
#include "core/base/AddressTexts.h"

#include <QStringList>

namespace {

const QString KLineBreak = QStringLiteral("\r\n");

QString StreetLine(const QString &street, const QString &streetNr)
{
    if (street.isEmpty())
        return streetNr.isEmpty() ? QString() : QStringLiteral("č. ") + streetNr;
    return streetNr.isEmpty() ? street : street + QLatin1Char(' ') + streetNr;
}

QString Labelled(const QString &label, const QString &value)
{
    return value.isEmpty() ? QString() : label + value;
}

void AppendPart(QString &text, const QString &part)
{
    if (part.isEmpty())
        return;
    // The separator is written only between two parts, so a missing street does not leave a
    // leading comma.
    if (!text.isEmpty())
        text += QStringLiteral(", ");
    text += part;
}

QString PhoneText(const QString &label, const QString &prefix, const QString &number)
{
    // The number decides: a prefix without a number prints nothing. Prefix "02" and number
    // "123456" give "Tel.: 02/123456".
    if (number.isEmpty())
        return QString();
    return label + (prefix.isEmpty() ? QString() : prefix + QLatin1Char('/')) + number;
}

} // namespace

QString FormatZipCity(const QString &zip, const QString &city, bool twoBlanks)
{
    if (zip.isEmpty())
        return city;
    // The postcode is taken as five characters without a blank: "81101" becomes "811 01".
    // Characters after the fifth are not printed.
    QString text = zip.left(3) + QLatin1Char(' ') + zip.mid(3, 2) + QLatin1Char(' ');
    if (twoBlanks)
        text += QLatin1Char(' ');
    return text + city;
}

QString ZipCityOrFallback(const QString &zip1, const QString &city1, const QString &zip2, const QString &city2)
{
    // Only the first town decides, so a first postcode without its town is passed over together
    // with it.
    return city1.isEmpty() ? FormatZipCity(zip2, city2, true) : FormatZipCity(zip1, city1, true);
}

QString StreetLineOrFallback(const QString &city, const QString &street, const QString &streetNr,
                             const QString &fallback)
{
    return city.isEmpty() ? fallback : StreetLine(street, streetNr);
}

QString AddressBlockWithIds(const QString &street, const QString &streetNr, const QString &zip, const QString &city,
                            const QString &ico, const QString &dic)
{
    return QStringList{StreetLine(street, streetNr), FormatZipCity(zip, city, true),
                       Labelled(QStringLiteral("IČO: "), ico), Labelled(QStringLiteral("DIČ: "), dic)}
        .join(KLineBreak);
}

QString AddressBlockWithIds2(const QString &street, const QString &streetNr, const QString &zip, const QString &city,
                             const QString &ico, const QString &dic)
{
    // The four blanks belong to the first number: they stay when the second is missing, and the
    // second starts the line when it stands alone.
    QString ids = ico.isEmpty() ? QString() : QStringLiteral("IČO: ") + ico + QStringLiteral("    ");
    ids += Labelled(QStringLiteral("DIČ: "), dic);
    return QStringList{StreetLine(street, streetNr), FormatZipCity(zip, city, true), ids}.join(KLineBreak);
}

QString AddressLineWithContacts(const QString &street, const QString &streetNr, const QString &zip, const QString &city,
                                const QString &ico, const QString &dic, const QString &phonePrefix,
                                const QString &phone, const QString &mobilePrefix, const QString &mobile,
                                const QString &email)
{
    QString text = StreetLine(street, streetNr);
    // The order of these calls is the order in print; a part that comes out empty leaves no trace.
    AppendPart(text, FormatZipCity(zip, city, false));
    AppendPart(text, Labelled(QStringLiteral("IČO: "), ico));
    AppendPart(text, Labelled(QStringLiteral("DIČ: "), dic));
    AppendPart(text, PhoneText(QStringLiteral("Tel.: "), phonePrefix, phone));
    AppendPart(text, PhoneText(QStringLiteral("Mobil: "), mobilePrefix, mobile));
    AppendPart(text, Labelled(QStringLiteral("E-mail: "), email));
    return text;
}

QString PersonFullName(const QString &lastName, const QString &firstName, const QString &title)
{
    QString text = lastName;
    if (!firstName.isEmpty())
        text.prepend(firstName + QLatin1Char(' '));
    // The text grows from the back, so the title has to be put in front last to stand before the
    // first name.
    if (!title.isEmpty())
        text.prepend(title + QLatin1Char(' '));
    return text;
}

TAddressLines SplitAddressLines(const QString &text)
{
    // Splitting an empty text still gives one empty word, so words[0] exists and both results are
    // empty.
    const QStringList words = text.split(QLatin1Char(' '));
    if (words.size() == 1)
        return {words[0].trimmed(), QString()};
    if (words.size() == 2)
        return {words[0].trimmed(), words[1].trimmed()};
    // "Nová cesta 7" gives "Nová cesta" and "7". Doubled blanks count as extra words and are
    // trimmed off here; a blank at the end leaves the second part empty.
    const qsizetype lastBlank = text.lastIndexOf(QLatin1Char(' '));
    return {text.left(lastBlank).trimmed(), words.last().trimmed()};
}
