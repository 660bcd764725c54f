#include "db/DatabaseHeader.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// The header page: its type (1) at byte 0, the page size as 16 bits at
// byte 16, the on-disk structure as 16 bits at byte 18 (its major version
// and the flag of this engine's files); every page: its type at byte 0,
// its number as 32 bits at byte 12 (on-disk structure 12).
constexpr int KHeaderPageType = 1, KPageInventoryType = 2;
constexpr uint16_t KOdsFlag = 0x8000, KOdsMajorOfPageNumbers = 12;
constexpr std::array<uint32_t, 4> KPageSizes = {4096, 8192, 16384, 32768};

uint32_t LittleEndian(const QByteArray &bytes, qsizetype at, int size)
{
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

QString Damage(const QString &how)
{
    return QLatin1String(KDatabaseHeaderDamaged) + QStringLiteral(": ") + how;
}

} // namespace

QString DatabaseHeaderDamage(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return QString(); // no file, or none to read: the engine tells
    const QByteArray header = in.read(32);
    if (header.size() < 32 || header[0] != KHeaderPageType)
        return QString();
    const uint32_t pageSize = LittleEndian(header, 16, 2);
    const uint32_t ods = LittleEndian(header, 18, 2);
    const bool known = std::find(KPageSizes.begin(), KPageSizes.end(), pageSize) != KPageSizes.end();
    if (!known || (ods & KOdsFlag) == 0 || (ods & ~KOdsFlag) != KOdsMajorOfPageNumbers)
        return QString();
    if (in.size() < 2 * static_cast<qint64>(pageSize))
        return QString(); // cut short
    QByteArray next;
    if (in.seek(pageSize))
        next = in.read(16);
    if (next.size() < 16 || next[0] != KPageInventoryType || LittleEndian(next, 12, 4) != 1)
        return Damage(QStringLiteral("its page size of %1 bytes is not the size of the file's pages (%2)")
                          .arg(pageSize)
                          .arg(file));
    return QString();
}
