#include "db/Win1250.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {
// ICU gives the five bytes that Windows-1250 leaves unassigned (0x81, 0x83,
// 0x88, 0x90, 0x98) to the C1 control characters of the same codes; the
// code page has no such characters, and the database refuses them.
bool IsC1Control(char32_t code)
{
    return code >= 0x80 && code < 0xA0;
}

// True when the character goes into the code page and back unchanged. The
// encoder writes a character without a place as its substitute byte (0x1A)
// and reports an error; a replacement that raises no error ('?' or a
// look-alike) does not come back as the same character.
bool RoundTrips(QStringView character)
{
    QStringEncoder encoder(KWin1250, QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(character);
    if (!encoder.isValid() || encoder.hasError())
        return false;
    QStringDecoder decoder(KWin1250, QStringConverter::Flag::Stateless);
    const QString back = decoder.decode(bytes);
    return !decoder.hasError() && back == character;
}

qsizetype CharacterLength(QStringView text, qsizetype at)
{
    const bool pair = text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate();
    return pair ? 2 : 1;
}
} // namespace

// The encoder is asked about each character once per thread.
bool Win1250Has(char32_t c)
{
    if (c < 0x80)
        return true;
    if (IsC1Control(c))
        return false;
    thread_local QHash<char32_t, bool> answers;
    auto known = answers.constFind(c);
    if (known == answers.constEnd())
        known = answers.insert(c, RoundTrips(QChar::fromUcs4(c))); // (QString::fromUcs4 drops U+FEFF)
    return known.value();
}

qsizetype Win1250Misfit(QStringView text, qsizetype *length)
{
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = CharacterLength(text, i);
        const char32_t c = n == 2 ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
        if (!Win1250Has(c)) {
            if (length)
                *length = n;
            return i;
        }
        i += n;
    }
    return -1;
}

bool FitsWin1250(const QString &text, QChar *bad)
{
    const qsizetype at = Win1250Misfit(text);
    if (at < 0)
        return true;
    if (bad)
        *bad = text.at(at);
    return false;
}
