#include "core/base/CsvReader.h"

#include "core/base/CodePages.h"

#include <QDate>
#include <QFile>
#include <QStringDecoder>

namespace {

bool HasNonAscii(const QByteArray &bytes)
{
    for (const char byte : bytes)
        if (static_cast<unsigned char>(byte) >= 0x80)
            return true;
    return false;
}

const QByteArray KUtf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");

// The text of UTF-8 bytes; *valid false when they are not UTF-8.
QString DecodeUtf8(const QByteArray &bytes, bool *valid)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    *valid = !decoder.hasError();
    return text;
}

// The file's encoding, decided once for all its lines: UTF-8 when it
// begins with the byte-order mark or when its non-ASCII bytes read as
// UTF-8; Windows-1250 otherwise.
bool IsUtf8File(const QByteArray &bytes)
{
    if (bytes.startsWith(KUtf8Mark))
        return true;
    bool valid = false;
    DecodeUtf8(bytes, &valid);
    return HasNonAscii(bytes) && valid;
}

// The number (from 1) of the field of the line in which the character at
// the position stands, the fields cut as TCsvFields cuts them.
int FieldNumberAt(const QString &line, qsizetype at)
{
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
            continue;
        }
        fieldStart = false;
    }
    return number;
}

} // namespace

qsizetype ControlCharacterAt(QStringView line)
{
    for (qsizetype i = 0; i < line.size(); ++i)
        if (line[i].unicode() < 0x20)
            return i;
    return -1;
}

std::vector<QByteArray> SplitLines(const QByteArray &bytes)
{
    std::vector<QByteArray> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        qsizetype length = end - start;
        if (length > 0 && bytes[end - 1] == '\r')
            --length;
        lines.push_back(bytes.mid(start, length));
        start = end + 1;
    }
    return lines;
}

bool CsvLinesOf(const QByteArray &bytes, std::vector<TCsvLine> &lines, QString &reason)
{
    lines.clear();
    const bool utf8 = IsUtf8File(bytes);
    const QByteArray content = bytes.startsWith(KUtf8Mark) ? bytes.mid(KUtf8Mark.size()) : bytes;
    const auto notIn = [](int number, const char *encoding) {
        return CsvLineReason(
            number,
            QStringLiteral("Riadok obsahuje znak, ktorý nie je v kódovaní %1.").arg(QString::fromLatin1(encoding)));
    };
    int number = 0;
    for (const QByteArray &line : SplitLines(content)) {
        ++number;
        bool valid = true;
        QString text = utf8 ? DecodeUtf8(line, &valid) : DecodeWin1250(line, &valid);
        // The database keeps its texts in Windows-1250.
        bool held = true;
        if (valid && utf8)
            EncodeWin1250(text, &held);
        if (!valid || !held) {
            lines.clear();
            reason = notIn(number, utf8 && !valid ? "UTF-8" : "Windows-1250");
            return false;
        }
        if (const qsizetype at = ControlCharacterAt(text); at >= 0) {
            lines.clear();
            reason = CsvFieldReason(number, QStringLiteral("%1. pole").arg(FieldNumberAt(text, at)),
                                    QStringLiteral("Pole obsahuje riadiaci znak s kódom %1.").arg(text[at].unicode()));
            return false;
        }
        lines.push_back({number, std::move(text)});
    }
    return true;
}

bool ImportFileBytes(const QString &path, QByteArray &bytes, QString &reason)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
        if (file.error() == QFileDevice::NoError)
            return true;
    }
    bytes.clear();
    reason = QStringLiteral("Súbor sa nepodarilo prečítať.");
    return false;
}

bool CsvLinesOfFile(const QString &path, std::vector<TCsvLine> &lines, QString &reason)
{
    lines.clear();
    QByteArray bytes;
    return ImportFileBytes(path, bytes, reason) && CsvLinesOf(bytes, lines, reason);
}

bool TCsvFields::Next(QString &field)
{
    field.clear();
    if (AtEnd())
        return true;
    if (FRest[FPos] == u'"') {
        const qsizetype close = FRest.indexOf(u'"', FPos + 1);
        if (close < 0) {
            FError = QStringLiteral("Pole v úvodzovkách nemá koncové úvodzovky.");
            return false;
        }
        field = FRest.mid(FPos + 1, close - FPos - 1);
        FPos = close + 1;
        if (AtEnd())
            return true;
        if (FRest[FPos] != KCsvSeparator) {
            FError = QStringLiteral("Za koncovými úvodzovkami poľa musí nasledovať \";\".");
            return false;
        }
        ++FPos;
        return true;
    }
    qsizetype end = FRest.indexOf(KCsvSeparator, FPos);
    if (end < 0)
        end = FRest.size();
    field = FRest.mid(FPos, end - FPos);
    FPos = end + 1;
    return true;
}

QString CsvLineReason(int lineNumber, const QString &reason)
{
    return QStringLiteral("Riadok %1: %2").arg(lineNumber).arg(reason);
}

QString CsvFieldReason(int lineNumber, const QString &column, const QString &reason)
{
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
    if (text.size() != 10 || !digitsAt(0, 2, day) || !digitsAt(3, 2, month) || !digitsAt(6, 4, year)) {
        reason = QStringLiteral("Zadajte dátum v tvare DD.MM.RRRR.");
        return false;
    }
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
    date = DateFromQDate(parsed);
    return true;
}
