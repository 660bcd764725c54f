#include "core/base/TextEncoding.h"

#include "core/base/CodePages.h"
#include "core/base/CsvReader.h"

#include <QStringDecoder>
#include <algorithm>
#include <vector>

namespace {

// The length of the well-formed multi-byte UTF-8 sequence that begins at
// the position (2 to 4), or 0 when none begins there.
int Utf8SequenceAt(const QByteArray &bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u; };
    const auto in = [](unsigned value, unsigned low, unsigned high) { return value >= low && value <= high; };
    const unsigned lead = byte(at);
    // The range of the second byte by the lead byte; the others are
    // continuation bytes 80-BF.
    unsigned low = 0x80, high = 0xBF;
    int length = 0;
    if (in(lead, 0xC2, 0xDF)) {
        length = 2;
    } else if (in(lead, 0xE0, 0xEF)) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F; // no surrogates
    } else if (in(lead, 0xF0, 0xF4)) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F; // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (!in(byte(at + 1), low, high))
        return 0;
    for (int i = 2; i < length; ++i)
        if (!in(byte(at + i), 0x80, 0xBF))
            return 0;
    return length;
}

// The character of a well-formed multi-byte UTF-8 sequence.
char32_t Utf8CodePoint(const QByteArray &bytes, qsizetype at, int length)
{
    const auto byte = [&](qsizetype i) { return static_cast<char32_t>(static_cast<unsigned char>(bytes[at + i])); };
    char32_t point = byte(0) & (0xFFu >> (length + 1));
    for (int i = 1; i < length; ++i)
        point = (point << 6) | (byte(i) & 0x3Fu);
    return point;
}

// Whether Windows-1250 has the character: what a text of this program (its
// database stores Windows-1250) may hold above ASCII.
bool IsWin1250Character(char32_t point)
{
    static const std::vector<char32_t> characters = [] {
        std::vector<char32_t> all;
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            bool valid = true;
            const QString text = DecodeWin1250(QByteArray(1, static_cast<char>(byte)), &valid);
            if (valid && text.size() == 1)
                all.push_back(text[0].unicode());
        }
        std::sort(all.begin(), all.end());
        return all;
    }();
    return std::binary_search(characters.begin(), characters.end(), point);
}

// What a line holds above ASCII.
struct TTextEncodingLine {
    int Number = 0;
    int Sequences = 0; // well-formed multi-byte UTF-8 sequences of a Windows-1250 character
    int Foreign = 0;   // well-formed multi-byte UTF-8 sequences of any other character
    int Others = 0;    // bytes above ASCII in none of them
};

std::vector<TTextEncodingLine> TextEncodingLines(const QByteArray &bytes, bool &sequenceFirst)
{
    std::vector<TTextEncodingLine> lines{{1}};
    bool seen = false;
    for (qsizetype at = 0; at < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte == '\n') {
            lines.push_back({lines.back().Number + 1});
            ++at;
        } else if (byte < 0x80) {
            ++at;
        } else if (const int length = Utf8SequenceAt(bytes, at); length > 0) {
            if (IsWin1250Character(Utf8CodePoint(bytes, at, length))) {
                ++lines.back().Sequences;
                if (!seen)
                    sequenceFirst = seen = true;
            } else {
                ++lines.back().Foreign;
            }
            at += length;
        } else {
            ++lines.back().Others;
            if (!seen) {
                sequenceFirst = false;
                seen = true;
            }
            ++at;
        }
    }
    return lines;
}

// Whether most pairs of bytes hold one zero at the same place, as the
// Latin letters of UTF-16 do.
bool LooksLikeUtf16(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return true;
    const qsizetype pairs = std::min<qsizetype>(bytes.size() / 2, 512);
    qsizetype evenZeros = 0, oddZeros = 0;
    for (qsizetype i = 0; i < pairs; ++i) {
        const bool even = bytes[2 * i] == '\0', odd = bytes[2 * i + 1] == '\0';
        evenZeros += even && !odd;
        oddZeros += odd && !even;
    }
    return pairs > 0 && std::max(evenZeros, oddZeros) * 2 > pairs;
}

const QString KTextEncodingOneEncoding =
    QStringLiteral(" Uložte celý súbor v jednom kódovaní (UTF-8 alebo Windows-1250).");

bool RefuseTextEncoding(QString &reason, int *line, int number, const QString &why)
{
    if (line)
        *line = number;
    reason = CsvLineReason(number, why);
    return false;
}

} // namespace

bool DecideTextEncoding(const QByteArray &bytes, TTextEncoding &encoding, QString &reason, int *line)
{
    encoding = TTextEncoding::Win1250;
    if (LooksLikeUtf16(bytes)) {
        if (line)
            *line = 1;
        reason = QStringLiteral("Súbor je uložený v kódovaní UTF-16 (Unicode). Uložte ho ako text CSV v kódovaní "
                                "UTF-8 alebo Windows-1250.");
        return false;
    }
    bool sequenceFirst = false;
    const std::vector<TTextEncodingLine> lines = TextEncodingLines(bytes, sequenceFirst);
    int sequences = 0, foreign = 0, others = 0;
    for (const TTextEncodingLine &l : lines) {
        sequences += l.Sequences;
        foreign += l.Foreign;
        others += l.Others;
    }
    const bool marked = bytes.startsWith(KUtf8ByteOrderMark);
    // UTF-8 of characters that Windows-1250 lacks alone is UTF-8 (its
    // characters are then refused as no text of the database); beside
    // other bytes it is Windows-1250 letters that pair by chance ("Ý"
    // before "Š", "Ô" before "Ž").
    const bool foreignOnly = sequences == 0 && others == 0 && foreign > 0;
    if (sequences == 0 && !marked && !foreignOnly)
        return true;
    if (marked || foreignOnly || sequences > others || (sequences == others && sequenceFirst)) {
        encoding = TTextEncoding::Utf8;
        for (const TTextEncodingLine &l : lines)
            if (l.Others > 0)
                return RefuseTextEncoding(reason, line, l.Number,
                                          QStringLiteral("Riadok nie je v kódovaní UTF-8 ako zvyšok súboru.") +
                                              KTextEncodingOneEncoding);
        return true;
    }
    // A UTF-8 sequence of a Windows-1250 character in a line of
    // Windows-1250 (beside its letters or alone) is refused.
    for (const TTextEncodingLine &l : lines)
        if (l.Sequences > 0)
            return RefuseTextEncoding(
                reason, line, l.Number,
                (l.Others == 0 && l.Foreign == 0
                     ? QStringLiteral("Riadok je v kódovaní UTF-8, zvyšok súboru v kódovaní Windows-1250.")
                     : QStringLiteral("Riadok mieša text v kódovaní UTF-8 a Windows-1250.")) +
                    KTextEncodingOneEncoding);
    return true;
}

bool DecodeTextLine(const QByteArray &bytes, TTextEncoding encoding, QString &text)
{
    if (encoding == TTextEncoding::Win1250) {
        bool valid = true;
        text = DecodeWin1250(bytes, &valid);
        return valid;
    }
    // The decoder drops a byte-order mark at the front.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    text = decoder.decode(bytes);
    return !decoder.hasError();
}
