/*
 * Turns a TIpzFile into the export's text and bytes: a header line, one line per payer and a
 * trailer. IpzFileProblem has to be asked first, since neither the quoting nor the final encoding
 * reports a text that cannot be written. IpzFileText then joins the lines, and IpzFileBytes
 * encodes the result.
 */
#include "core/rules/sipo/IpzFile.h"

#include "core/base/AddressTexts.h"
#include "core/base/CodePages.h"

#include <QStringList>
#include <cstdlib>

namespace {

const QString KIpzCrLf = QStringLiteral("\r\n");
const QChar KSeparator = u';';

// A quote inside the text is not doubled, which is why BreaksField refuses it.
QString Quoted(const QString &text)
{
    return u'"' + text + u'"';
}

QString MonthOfYearText(TDateTime month)
{
    return QDateFromDate(month).toString(QStringLiteral("MMyy"));
}

QString DayText(TDateTime day)
{
    return QDateFromDate(day).toString(QStringLiteral("dd.MM.yyyy"));
}

QString LineText(const TIpzLine &line)
{
    const TAddressLines address = SplitAddressLines(line.EntryName);
    const bool ended = line.Kind == TIpzKind::EndedPayer;
    const QString empty = Quoted(QString());
    QStringList fields;
    fields.reserve(21);
    // A reader knows a field by its position alone, so one without a value is still written. Most
    // empty fields are a pair of quotes, but field 15 of a new or changed payer has nothing
    // between its separators.
    fields << Quoted(IpzKindCode(line.Kind)) << Quoted(line.Ecs)
           << Quoted(line.Kind == TIpzKind::NewPayer ? QString() : line.SipoNumber)
           << (ended ? empty : Quoted(MonthOfYearText(line.Month))) << Quoted(line.LastName) << Quoted(line.FirstName)
           << Quoted(line.Title) << empty << Quoted(line.City) << Quoted(address.First) << Quoted(address.Second)
           << empty << Quoted(line.RoomNumber) << Quoted(line.Zip) << (ended ? Quoted(DayText(line.Month)) : QString())
           << (ended ? empty : FormatCents(line.AmountCents));
    // Fills the line up to its fixed 21 fields; the chain above gives the first 16.
    for (int i = 17; i <= 21; ++i)
        fields << empty;
    return fields.join(KSeparator);
}

// The texts of a line that go into quoted fields.
QStringList LineTexts(const TIpzLine &line)
{
    // This list must match the texts LineText quotes: a field added there but not here would
    // escape the check. Payer is absent because it is never written to the file.
    return {line.Ecs,  line.SipoNumber, line.LastName,   line.FirstName, line.Title,
            line.City, line.EntryName,  line.RoomNumber, line.Zip};
}

bool BreaksField(const QString &text)
{
    // The limit 0x20 covers all control characters below the blank, so a tab is refused as well as
    // CR and LF.
    for (const QChar c : text) {
        if (c == u'"' || c == KSeparator || c.unicode() < 0x20)
            return true;
    }
    bool encodable = true;
    // Only the flag matters here; the encoded bytes are dropped.
    EncodeWin1250(text, &encodable);
    return !encodable;
}

} // namespace

QString IpzKindCode(TIpzKind kind)
{
    switch (kind) {
    case TIpzKind::NewPayer:
        return QStringLiteral("IP");
    case TIpzKind::ChangedPayer:
        return QStringLiteral("IS");
    case TIpzKind::EndedPayer:
        return QStringLiteral("IZ");
    }
    return QString();
}

QString IpzFileName(const QString &ecs, const QDate &written)
{
    return QStringLiteral("IPZ_") + ecs + u'_' + written.toString(QStringLiteral("yyMMdd")) + QStringLiteral(".txt");
}

QString FormatCents(int64_t cents)
{
    // The sign is taken off first because integer division drops it for small amounts: -40 / 100
    // is 0, yet the text must be "-0,40". The padding turns 5 cents into "0,05".
    const int64_t whole = std::llabs(cents);
    return (cents < 0 ? QStringLiteral("-") : QString()) + QString::number(whole / 100) + u',' +
           QStringLiteral("%1").arg(whole % 100, 2, 10, QChar(u'0'));
}

QString IpzFileProblem(const TIpzFile &file)
{
    if (BreaksField(file.Ecf))
        return QStringLiteral("Export nie je možné vykonať.   \r\n\nEČF obsahuje nepovolený znak.   ");
    // The search stops at the first bad text, so the message names one payer even when several
    // have a problem.
    for (const TIpzLine &line : file.Lines) {
        for (const QString &text : LineTexts(line)) {
            if (BreaksField(text))
                return QStringLiteral("Export nie je možné vykonať.   \r\n\nÚdaje vlastníka obsahujú úvodzovky, "
                                      "bodkočiarku alebo znak mimo kódovania Windows-1250:   \r\n\n    ") +
                       line.Payer;
        }
    }
    return QString();
}

int64_t IpzCollectedCents(const TIpzFile &file)
{
    int64_t sum = 0;
    for (const TIpzLine &line : file.Lines) {
        // An ended payer's line has an empty amount field, so its AmountCents must stay out of the
        // sum even if it is set.
        if (line.Kind != TIpzKind::EndedPayer)
            sum += line.AmountCents;
    }
    return sum;
}

QString IpzFileText(const TIpzFile &file)
{
    QString text = Quoted(file.Ecf) + KSeparator + file.Written.toString(QStringLiteral("dd.MM.yyyy")) + KIpzCrLf;
    for (const TIpzLine &line : file.Lines)
        text += LineText(line) + KIpzCrLf;
    // The count includes ended payers, the sum does not: lines of 1000 and 550 cents plus one
    // ended payer give "3;15,50".
    text += QString::number(file.Lines.size()) + KSeparator + FormatCents(IpzCollectedCents(file)) + KIpzCrLf;
    return text;
}

QByteArray IpzFileBytes(const TIpzFile &file)
{
    return EncodeWin1250(IpzFileText(file));
}
