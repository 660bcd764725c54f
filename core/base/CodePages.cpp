/*
 * Converts between Windows-1250 bytes and QString, using Win1250Misfit in both directions to find
 * characters outside the code page.
 */
#include "core/base/CodePages.h"

#include "db/Win1250.h"

#include <QStringDecoder>
#include <QStringEncoder>

QString DecodeWin1250(const QByteArray &bytes, bool *valid)
{
    QStringDecoder decoder(KWin1250, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    // Unassigned bytes come back as control characters, so the decoded text is searched for
    // misfits besides asking the decoder.
    if (valid)
        *valid = decoder.isValid() && !decoder.hasError() && Win1250Misfit(text) < 0;
    return text;
}

QByteArray EncodeWin1250(const QString &text, bool *ok)
{
    QStringEncoder encoder(KWin1250, QStringConverter::Flag::Stateless);
    QByteArray bytes;
    QStringView rest(text);
    bool fits = true;
    qsizetype length = 0;
    // Each pass encodes the stretch before a misfit, writes one '?' and resumes after the misfit's
    // full length.
    for (qsizetype at; (at = Win1250Misfit(rest, &length)) >= 0; rest = rest.mid(at + length)) {
        bytes += encoder.encode(rest.left(at));
        bytes += '?';
        fits = false;
    }
    bytes += encoder.encode(rest);
    if (ok)
        *ok = fits;
    return bytes;
}
