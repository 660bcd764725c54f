/*
 * Reads import files into numbered lines and cuts those lines into fields. The bytes go through
 * one encoding decision, are split at line ends while still bytes, and are then decoded and
 * checked line by line; the first refusal empties the result and leaves a reason in Slovak.
 * CsvLinesOf and TextLinesOf share that path and differ in the check they pass to it. The caller
 * then walks each line with TCsvFields, usually through NextCsvField, which turns a missing or
 * malformed field into a reason naming the line.
 */
#include "core/base/CsvReader.h"

#include "core/base/TextEncoding.h"
#include "db/Win1250.h"

#include <QDate>
#include <QFile>

namespace {

// The number (from 1) of the field of the line in which the character at
// the position stands, the fields cut as TCsvFields cuts them.
int FieldNumberAt(const QString &line, qsizetype at)
{
    // Quotes count just at the start of a field, as in TCsvFields::Next. In a;"b;c";d the
    // character d is in field 3, because the separator between the quotes is passed over.
    int number = 1;
    bool fieldStart = true;
    bool quoted = false;
    for (qsizetype i = 0; i < at; ++i) {
        const QChar c = line[i];
        if (quoted) {
            quoted = c != u'"';
        } else if (fieldStart && c == u'"') {
            quoted = true;
        } else if (c == KCsvSeparator) {
            ++number;
            fieldStart = true;
            // Skips the reset below, so the next character is still seen as the start of a field.
            continue;
        }
        fieldStart = false;
    }
    return number;
}

const QString KCsvReaderNotWin1250 = QStringLiteral("Riadok obsahuje znak, ktorý nie je v kódovaní Windows-1250.");

// The field of the line in which the character at the position stands, as
// the import names it, else by its number ("2. pole").
QString CsvFieldAt(const std::vector<TCsvLine> &before, const TCsvLine &line, qsizetype at,
                   const TCsvColumnNamer &columns)
{
    // The namer gets the lines already accepted, which lets it look the column up in the file's
    // own header.
    const int field = FieldNumberAt(line.Text, at);
    const QString name = columns ? columns(before, line.Number, field) : QString();
    return name.isEmpty() ? QStringLiteral("%1. pole").arg(field) : name;
}

// The refusal of a UTF-8 character that Windows-1250 (the database keeps
// its texts in it) lacks, naming it and its field: "Riadok 23, FirstName:
// Pole obsahuje znak „ê“ (U+00EA), ktorý nie je v kódovaní Windows-1250."
// A combining accent left alone is shown on a dotted circle.
bool CsvLineFitsWin1250(const std::vector<TCsvLine> &before, const TCsvLine &line, const TCsvColumnNamer &columns,
                        QString &reason)
{
    // The length is needed because a misfit can take more than one QChar, and the message must
    // show it whole.
    qsizetype length = 0;
    const qsizetype at = Win1250Misfit(line.Text, &length);
    if (at < 0)
        return true;
    reason = CsvFieldReason(line.Number, CsvFieldAt(before, line, at, columns),
                            QStringLiteral("Pole obsahuje znak %1, ktorý nie je v kódovaní Windows-1250.")
                                .arg(NamedCharacter(line.Text.mid(at, length))));
    return false;
}

// The lines of the bytes in the file's encoding, each passed by check (its
// reason naming the line; the lines before it given) before the next is
// decoded.
template <class TCheck>
bool CsvReaderLinesOf(const QByteArray &bytes, std::vector<TCsvLine> &lines, QString &reason,
                      TTextEncodingChoice *choice, TCheck check)
{
    lines.clear();
    TTextEncoding encoding = TTextEncoding::Win1250;
    if (!DecideTextEncoding(bytes, encoding, reason, nullptr, choice))
        return false;
    // The mark is dropped after the encoding decision, which gets the full bytes, and before
    // splitting, so it never becomes part of the first field.
    const QByteArray content = bytes.startsWith(KUtf8ByteOrderMark) ? bytes.mid(KUtf8ByteOrderMark.size()) : bytes;
    int number = 0;
    for (const QByteArray &bytesOfLine : SplitLines(content)) {
        TCsvLine line{++number, QString(), false};
        // A byte that Windows-1250 does not assign (a file in UTF-8 is UTF-8
        // in every line).
        if (!DecodeTextLine(bytesOfLine, encoding, line.Text)) {
            lines.clear();
            reason = CsvLineReason(number, KCsvReaderNotWin1250);
            return false;
        }
        // The line is added after its check, so the check sees exactly the lines before it. On
        // refusal the list is emptied, and a caller cannot take a partial import for a complete
        // one.
        if (!check(lines, line, encoding, reason)) {
            lines.clear();
            return false;
        }
        lines.push_back(std::move(line));
    }
    // Just the last line can lack its end; empty content has no line to mark.
    if (!lines.empty())
        lines.back().Unended = EndsInsideLine(content);
    return true;
}

} // namespace

qsizetype ControlCharacterAt(QStringView line)
{
    for (qsizetype i = 0; i < line.size(); ++i)
        if (line[i].unicode() < 0x20 || line[i].unicode() == 0x7F)
            return i;
    return -1;
}

std::vector<QByteArray> SplitLines(const QByteArray &bytes)
{
    std::vector<QByteArray> lines;
    qsizetype start = 0;
    // "a\n\nb" gives "a", an empty line and "b", so the line numbers match the file. After a final
    // line break start equals the size and the loop ends without another line.
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        qsizetype length = end - start;
        // The length test keeps an empty line from looking at the byte before its own start.
        if (length > 0 && bytes[end - 1] == '\r')
            --length;
        lines.push_back(bytes.mid(start, length));
        start = end + 1;
    }
    return lines;
}

TUnendedLine UnendedLineOf(const std::vector<TCsvLine> &lines)
{
    if (lines.empty() || !lines.back().Unended)
        return {};
    return {lines.back().Number, lines.back().Text};
}

bool TextLinesOf(const QByteArray &bytes, std::vector<TCsvLine> &lines, QString &reason, TTextEncodingChoice *choice)
{
    return CsvReaderLinesOf(
        bytes, lines, reason, choice,
        [](const std::vector<TCsvLine> &, const TCsvLine &, TTextEncoding, QString &) { return true; });
}

TCsvColumnNamer CsvColumnsNamed(const QStringList &columns)
{
    // The list is captured by value because the namer may outlive the argument. A field past the
    // last column gives an empty name, and CsvFieldAt then falls back to the number.
    return [columns](const std::vector<TCsvLine> &, int, int field) { return columns.value(field - 1); };
}

bool CsvLinesOf(const QByteArray &bytes, std::vector<TCsvLine> &lines, QString &reason, TTextEncodingChoice *choice,
                const TCsvColumnNamer &columns)
{
    return CsvReaderLinesOf(
        bytes, lines, reason, choice,
        [&columns](const std::vector<TCsvLine> &before, const TCsvLine &line, TTextEncoding encoding, QString &why) {
            // The code page test is needed for UTF-8 alone: text decoded from Windows-1250 has
            // already passed DecodeTextLine. It runs before the control character test, so its
            // reason wins when a line has both.
            if (encoding == TTextEncoding::Utf8 && !CsvLineFitsWin1250(before, line, columns, why))
                return false;
            if (const qsizetype at = ControlCharacterAt(line.Text); at >= 0) {
                why = CsvFieldReason(
                    line.Number, CsvFieldAt(before, line, at, columns),
                    QStringLiteral("Pole obsahuje riadiaci znak s kódom %1.").arg(line.Text[at].unicode()));
                return false;
            }
            return true;
        });
}

bool ImportFileBytes(const QString &path, QByteArray &bytes, QString &reason)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
        // readAll can return part of a file when reading breaks off, so the error state is asked
        // afterwards and the partial bytes are dropped.
        if (file.error() == QFileDevice::NoError)
            return true;
    }
    bytes.clear();
    reason = QStringLiteral("Súbor sa nepodarilo prečítať.");
    return false;
}

bool CsvLinesOfFile(const QString &path, std::vector<TCsvLine> &lines, QString &reason, TTextEncodingChoice *choice,
                    const TCsvColumnNamer &columns)
{
    lines.clear();
    QByteArray bytes;
    return ImportFileBytes(path, bytes, reason) && CsvLinesOf(bytes, lines, reason, choice, columns);
}

// Each call takes one field and moves FPos past its separator. FHasNext is kept apart from AtEnd
// because "a;" is used up after one field and yet holds a second, empty one.
bool TCsvFields::Next(QString &field)
{
    field.clear();
    if (AtEnd()) {
        FHasNext = false;
        return true;
    }
    if (FRest[FPos] == u'"') {
        const qsizetype close = FRest.indexOf(u'"', FPos + 1);
        if (close < 0) {
            FError = QStringLiteral("Pole v úvodzovkách nemá koncové úvodzovky.");
            return false;
        }
        field = FRest.mid(FPos + 1, close - FPos - 1);
        FPos = close + 1;
        if (AtEnd()) {
            FHasNext = false;
            return true;
        }
        // A doubled quote is no escape here: in "a""b" the second quote closes the field and the
        // third is refused as text after it.
        if (FRest[FPos] != KCsvSeparator) {
            FError = QStringLiteral("Za koncovými úvodzovkami poľa musí nasledovať \";\".");
            return false;
        }
        // FHasNext stays true here, so a separator after the closing quote promises another field
        // even at the end of the line.
        ++FPos;
        return true;
    }
    qsizetype end = FRest.indexOf(KCsvSeparator, FPos);
    if (end < 0)
        end = FRest.size();
    field = FRest.mid(FPos, end - FPos);
    // For "a" the end equals the size and no field follows; for "a;" the end is 1 of 2, so one
    // more does. FPos may then stand one past the size, which AtEnd allows for.
    FHasNext = end < FRest.size();
    FPos = end + 1;
    return true;
}

bool NextCsvField(TCsvFields &fields, int lineNumber, const QString &column, QString &field, QString &reason)
{
    // HasNext must be asked first, since Next would give a missing field as an empty text and
    // report success.
    if (!fields.HasNext()) {
        field.clear();
        reason =
            CsvFieldReason(lineNumber, column, QStringLiteral("Pole chýba, riadok má menej polí ako hlavička súboru."));
        return false;
    }
    if (!fields.Next(field)) {
        reason = CsvLineReason(lineNumber, fields.Error());
        return false;
    }
    return true;
}

QString CsvFieldReason(int lineNumber, const QString &column, const QString &reason)
{
    // Column and reason go in with one arg call, so a "%1" inside either is not taken for a
    // placeholder.
    return QStringLiteral("Riadok %1, %2: %3").arg(lineNumber).arg(column, reason);
}

bool ParseCsvDate(const QString &text, TDateTime &date, QString &reason)
{
    const auto digitsAt = [&](int from, int count, int &value) {
        value = 0;
        for (int i = from; i < from + count; ++i) {
            if (text[i] < u'0' || text[i] > u'9')
                return false;
            value = value * 10 + (text[i].unicode() - u'0');
        }
        return true;
    };
    int day = 0, month = 0, year = 0;
    // The size is tested first, because digitsAt indexes the text without checking bounds. The
    // characters at 2 and 5 are not looked at.
    if (text.size() != 10 || !digitsAt(0, 2, day) || !digitsAt(3, 2, month) || !digitsAt(6, 4, year)) {
        reason = QStringLiteral("Zadajte dátum v tvare DD.MM.RRRR.");
        return false;
    }
    // Digits in the right places can still name no day, as in "31.02.2011"; QDate decides that,
    // leap years included.
    const QDate parsed(year, month, day);
    if (!parsed.isValid()) {
        reason = QStringLiteral("Dátum %1 neexistuje.").arg(text);
        return false;
    }
    // The day before 1 January 1900 stands for a missing date.
    if (year < 1900) {
        reason = QStringLiteral("Zadajte dátum od roku 1900.");
        return false;
    }
    // The caller's date is set only once each test has passed; a refusal leaves it as it was.
    date = DateFromQDate(parsed);
    return true;
}
