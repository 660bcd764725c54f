#include "bookkeeping/bankfiles/BankStatementFile.h"

#include "core/base/CodePages.h"
#include "core/base/CsvReader.h"

#include <QFile>
#include <QStringDecoder>

QByteArray BankStatementFileBytes(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw TBankStatementFileError(QStringLiteral("Súbor %1 sa nepodarilo otvoriť.").arg(fileName));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw TBankStatementFileError(QStringLiteral("Súbor %1 sa nepodarilo prečítať.").arg(fileName));
    return bytes;
}

TBankStatementLines::TBankStatementLines(const QByteArray &bytes, TBankStatementCode code)
    : FLines(SplitLines(bytes)), FCode(code), FLastCut(!bytes.isEmpty() && !bytes.endsWith('\n'))
{
}

QByteArray TBankStatementLines::NextBytes()
{
    return AtEnd() ? QByteArray() : FLines[FNext++];
}

bool TBankStatementLines::Next(QString &line)
{
    line.clear();
    if (AtEnd() || !DecodeBankStatementLine(FLines[FNext++], FCode, line))
        return false;
    // A blank line (tabs too) is the format's to skip or refuse.
    return ControlCharacterAt(line) < 0 || line.trimmed().isEmpty();
}

bool DecodeBankStatementLine(const QByteArray &bytes, TBankStatementCode code, QString &text)
{
    bool valid = true;
    if (code == TBankStatementCode::Win1250) {
        text = DecodeWin1250(bytes, &valid);
        return valid;
    }
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString utf8 = decoder.decode(bytes);
    if (decoder.hasError())
        return false;
    text = DecodeWin1250(EncodeWin1250(utf8));
    return true;
}
