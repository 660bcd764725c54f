#pragma once
// Names and addresses as documents print them. An empty text is a missing
// value.

#include <QString>

// "811 01 Bratislava" (two blanks before the town when twoBlanks is set);
// the town alone without a postcode, empty when both are empty.
QString FormatZipCity(const QString &zip, const QString &city, bool twoBlanks);
// FormatZipCity with two blanks of the first pair when town 1 is given, else
// of the second pair.
QString ZipCityOrFallback(const QString &zip1, const QString &city1, const QString &zip2, const QString &city2);
// The street line ("Hlavná 12", "č. 7" without a street); the fallback
// instead when the town is empty.
QString StreetLineOrFallback(const QString &city, const QString &street, const QString &streetNr,
                             const QString &fallback);
// Four lines joined by CR LF: street line, postcode and town, "IČO: …",
// "DIČ: …" (an empty line where the number is missing).
QString AddressBlockWithIds(const QString &street, const QString &streetNr, const QString &zip, const QString &city,
                            const QString &ico, const QString &dic);
// Three lines: street line, postcode and town, "IČO: …" and "DIČ: …" on one
// line four blanks apart.
QString AddressBlockWithIds2(const QString &street, const QString &streetNr, const QString &zip, const QString &city,
                             const QString &ico, const QString &dic);
// The association's address and contacts on one line, parts separated by
// ", ": "Hlavná 12, 811 01 Bratislava, IČO: 12345678".
QString AddressLineWithContacts(const QString &street, const QString &streetNr, const QString &zip, const QString &city,
                                const QString &ico, const QString &dic, const QString &phonePrefix,
                                const QString &phone, const QString &mobilePrefix, const QString &mobile,
                                const QString &email);
// "Ing. Ján Novák": title and first name each only when given.
QString PersonFullName(const QString &lastName, const QString &firstName, const QString &title);

struct TAddressLines {
    QString First;
    QString Second;
};
// An entrance name split into street and house number: one word gives the
// word and nothing, more words all before the last blank and the last word.
TAddressLines SplitAddressLines(const QString &text);
