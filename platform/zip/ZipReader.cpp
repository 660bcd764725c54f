/*
 * Reads a ZIP archive through libzip and translates between its stored bytes and QString. Open
 * puts the handle into FZip, and Close or the destructor drops it; the methods in between hand it
 * to libzip, so they need a successful Open first. Entries are addressed by index: FindEntry gets
 * one from a name, ReadEntry streams that entry's data. Open and ReadEntry leave the reason of a
 * failure in FError.
 */
#include "platform/zip/ZipReader.h"

#include "platform/zip/ZipOpen.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <vector>
#include <zip.h>

namespace {
const char *const OemCodePage = "IBM852";
}

QString DecodeZipText(const QByteArray &bytes)
{
    // Stateless makes a sequence cut off at the end an error too, instead of a state kept for a
    // next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder oem(OemCodePage);
    return oem.isValid() ? QString(oem.decode(bytes)) : QString::fromLatin1(bytes);
}

QByteArray OemZipName(const QString &name)
{
    QStringEncoder oem(OemCodePage);
    if (!oem.isValid())
        return QByteArray();
    const QByteArray bytes = oem.encode(name);
    // The encoder may put a question mark for a character the code page lacks; one that the name
    // itself does not have means the name cannot be held.
    if (oem.hasError() || bytes.contains('?') != name.contains(QLatin1Char('?')))
        return QByteArray();
    return bytes;
}

TZipReader::~TZipReader()
{
    Close();
}

bool TZipReader::Open(const QString &archivePath)
{
    Close();
    FError.clear();
    int nativeError = -1;
    FZip = OpenZip(archivePath, ZIP_RDONLY | ZIP_CHECKCONS, &FError, &nativeError);
    return FZip != nullptr;
}

void TZipReader::Close()
{
    if (FZip != nullptr)
        zip_discard(FZip);
    FZip = nullptr;
}

QString TZipReader::Comment() const
{
    int length = 0;
    const char *comment = zip_get_archive_comment(FZip, &length, ZIP_FL_ENC_RAW);
    return comment == nullptr ? QString() : DecodeZipText(QByteArray(comment, length));
}

int64_t TZipReader::EntryCount() const
{
    return zip_get_num_entries(FZip, 0);
}

QByteArray TZipReader::RawEntryName(int64_t index) const
{
    const char *name = zip_get_name(FZip, static_cast<zip_uint64_t>(index), ZIP_FL_ENC_RAW);
    return name == nullptr ? QByteArray() : QByteArray(name);
}

int64_t TZipReader::FindEntry(const QString &name) const
{
    const QByteArray utf8 = name.toUtf8();
    const QByteArray oem = OemZipName(name);
    for (int64_t i = 0; i < EntryCount(); ++i) {
        // Raw bytes are compared, so case matters, and of equal names the first index wins.
        const QByteArray raw = RawEntryName(i);
        if (raw == utf8 || (!oem.isEmpty() && raw == oem))
            return i;
    }
    return -1;
}

uint64_t TZipReader::EntrySize(int64_t index) const
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(FZip, static_cast<zip_uint64_t>(index), 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0)
        return 0;
    return stat.size;
}

bool TZipReader::ReadEntry(int64_t index, const TSink &sink)
{
    // The size the directory gives, compared at the end with the bytes really read.
    const uint64_t expected = EntrySize(index);
    zip_file_t *file = zip_fopen_index(FZip, static_cast<zip_uint64_t>(index), 0);
    if (file == nullptr) {
        FError = QString::fromUtf8(zip_strerror(FZip));
        return false;
    }
    std::vector<char> buffer(1 << 20);
    uint64_t total = 0;
    bool ok = true;
    for (;;) {
        const zip_int64_t n = zip_fread(file, buffer.data(), buffer.size());
        if (n < 0) {
            FError = QString::fromUtf8(zip_file_strerror(file));
            ok = false;
            break;
        }
        if (n == 0)
            break;
        total += static_cast<uint64_t>(n);
        // A piece is at most 1 MiB (1 << 20 bytes), so a large entry is never held in memory
        // whole.
        if (sink && !sink(buffer.data(), n)) {
            FError = QStringLiteral("write refused");
            ok = false;
            break;
        }
    }
    // The entry is closed after a failed read as well, but then the earlier error text stays.
    if (zip_fclose(file) != 0 && ok) {
        FError = QString::fromUtf8(zip_strerror(FZip));
        ok = false;
    }
    if (ok && total != expected) {
        FError = QStringLiteral("short entry");
        ok = false;
    }
    return ok;
}
