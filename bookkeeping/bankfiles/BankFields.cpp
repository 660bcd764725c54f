/*
 * Cuts lines of bank statement text into fields and turns pieces of text into dates and amounts.
 * TBankLineFields calls NextField on the rest of its line and remembers whether the line has
 * ended, was asked for too many fields or had an unclosed quote. The date functions locate the
 * digits, read them with DigitsAt and let DateOf decide whether the day exists. Parsing failures
 * are returned as false, with the caller's date or amount left unchanged.
 */
#include "bookkeeping/bankfiles/BankFields.h"

#include "core/base/AmountCents.h"
#include "core/rules/AgendaTexts.h"

#include <QDate>

QString NextField(QString &line, QChar separator, bool *unclosed)
{
    QString field;
    if (line.startsWith(u'"')) {
        const qsizetype close = line.indexOf(u'"', 1);
        if (close < 0) {
            field = line.mid(1);
            line.clear();
            if (unclosed)
                *unclosed = true;
            return field;
        }
        field = line.mid(1, close - 1);
        const qsizetype after = close + 1;
        // The separator is removed only if it directly follows the quote. Example with a
        // semicolon: "a;b";c gives a;b and leaves c.
        line.remove(0, after < line.size() && line[after] == separator ? after + 1 : after);
        return field;
    }
    const qsizetype end = line.indexOf(separator);
    if (end < 0) {
        field = line;
        line.clear();
        return field;
    }
    field = line.left(end);
    line.remove(0, end + 1);
    return field;
}

QString TBankLineFields::Next()
{
    if (FEnded) {
        FShort = true;
        return QString();
    }
    // A separator that ends the rest ends a field and opens an empty one.
    const bool openField = FRest.endsWith(FSeparator);
    QString field = NextField(FRest, FSeparator, &FUnclosed);
    // An empty rest alone does not tell whether the line is finished. With a semicolon, "a;b" ends
    // after b, but "a;" still owes an empty second field, and only the third call counts as one
    // too many. After an unclosed quote a final separator belonged to the quoted text, so no field
    // follows.
    FEnded = FRest.isEmpty() && (FUnclosed || !openField);
    return field;
}

void TBankLineFields::Skip(int count)
{
    for (int i = 0; i < count; ++i)
        Next();
}

QString PrefixJoined(const QString &prefix, const QString &number)
{
    return StripLeadingZerosSigned(prefix + QLatin1Char('-') + number);
}

namespace {

bool DigitsAt(QStringView text, int from, int count, int &value)
{
    value = 0;
    if (from + count > text.size())
        return false;
    for (int i = from; i < from + count; ++i) {
        // Only the digits 0 to 9 pass, so a sign, a blank or a digit of another script fails the
        // number.
        if (text[i] < u'0' || text[i] > u'9')
            return false;
        value = value * 10 + (text[i].unicode() - u'0');
    }
    return true;
}

bool DateOf(int year, int month, int day, TDateTime &date)
{
    const QDate parsed(year, month, day);
    if (!parsed.isValid() || year < 1900)
        return false;
    date = DateFromQDate(parsed);
    return true;
}

} // namespace

bool DateByPosition(QStringView text, const TDatePlaces &places, TDateTime &date)
{
    int day = 0, month = 0, year = 0;
    if (!DigitsAt(text, places.Day, 2, day) || !DigitsAt(text, places.Month, 2, month) ||
        !DigitsAt(text, places.Year, places.YearDigits, year))
        return false;
    // 24 becomes 2024 and 99 becomes 2099. This must come before DateOf, which refuses years below
    // 1900.
    if (places.YearDigits == 2)
        year += 2000;
    return DateOf(year, month, day, date);
}

bool DateOfLength(QStringView text, qsizetype length, const TDatePlaces &places, TDateTime &date)
{
    return text.size() == length && DateByPosition(text, places, date);
}

bool ShortDayMonthYear(QStringView text, TDateTime &date)
{
    const qsizetype firstDot = text.indexOf(u'.');
    const qsizetype secondDot = firstDot < 0 ? -1 : text.indexOf(u'.', firstDot + 1);
    if (secondDot < 0)
        return false;
    // The lengths follow from the dots: in "5.12.2024" they stand at 1 and 4, which gives one
    // digit for the day, two for the month and four for the year.
    const qsizetype dayDigits = firstDot;
    const qsizetype monthDigits = secondDot - firstDot - 1;
    const qsizetype yearDigits = text.size() - secondDot - 1;
    int day = 0, month = 0, year = 0;
    if (dayDigits < 1 || dayDigits > 2 || monthDigits < 1 || monthDigits > 2 || yearDigits != 4 ||
        !DigitsAt(text, 0, static_cast<int>(dayDigits), day) ||
        !DigitsAt(text, static_cast<int>(firstDot + 1), static_cast<int>(monthDigits), month) ||
        !DigitsAt(text, static_cast<int>(secondDot + 1), 4, year))
        return false;
    return DateOf(year, month, day, date);
}

bool AmountOfText(QStringView text, QChar decimalSeparator, double &amount)
{
    int64_t cents = 0;
    if (!ParseCents(text, decimalSeparator, cents))
        return false;
    amount = CentsToAmount(cents);
    return true;
}
