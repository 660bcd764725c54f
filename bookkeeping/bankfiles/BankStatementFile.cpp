/*
 * Loads a bank statement file and hands out its lines as decoded text. The constructor settles the
 * encoding first and splits the bytes only if that succeeds, so a refused file is at its end from
 * the start. A reader should therefore ask EncodingRefused to tell such a file from an empty one.
 */
#include "bookkeeping/bankfiles/BankStatementFile.h"

#include "core/base/CodePages.h"
#include "core/base/CsvReader.h"

#include <QFile>

QByteArray BankStatementFileBytes(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw TBankStatementFileError(QStringLiteral("Súbor %1 sa nepodarilo otvoriť.").arg(fileName));
    QByteArray bytes = file.readAll();
    // readAll reports no failure by itself and may return only part of the file, so the error
    // state has to be asked for.
    if (file.error() != QFileDevice::NoError)
        throw TBankStatementFileError(QStringLiteral("Súbor %1 sa nepodarilo prečítať.").arg(fileName));
    return bytes;
}

TBankStatementLines::TBankStatementLines(const QByteArray &bytes, TBankFileRead *read)
{
    if (!DecideTextEncoding(bytes, FEncoding, FRefusal, &FRefusedLine, read ? &read->Encoding : nullptr))
        return;
    FLines = SplitLines(bytes);
    FLastCut = EndsInsideLine(bytes);
}

bool TBankStatementLines::EncodingRefused(TBankFileRead *read) const
{
    if (FRefusal.isEmpty())
        return false;
    if (read) {
        read->StopLine = FRefusedLine;
        read->Reason = FRefusal;
    }
    return true;
}

bool TBankStatementLines::Decode(const QByteArray &bytes, QString &text) const
{
    if (!DecodeTextLine(bytes, FEncoding, text))
        return false;
    if (FEncoding == TTextEncoding::Utf8)
        text = DecodeWin1250(EncodeWin1250(text));
    return true;
}

bool TBankStatementLines::NextText(QString &line)
{
    line.clear();
    // The position advances even if decoding fails, so Number then names the failing line.
    return !AtEnd() && Decode(FLines[FNext++], line);
}

bool TBankStatementLines::Next(QString &line)
{
    if (!NextText(line))
        return false;
    // A blank line (tabs too) is the format's to skip or refuse.
    return ControlCharacterAt(line) < 0 || line.trimmed().isEmpty();
}

TUnendedLine TBankStatementLines::Unended() const
{
    TUnendedLine unended;
    if (!FLastCut || FLines.empty())
        return unended;
    unended.Number = static_cast<int>(FLines.size());
    Decode(FLines.back(), unended.Text);
    return unended;
}
