#include "db/trial/DatabaseHeader.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The file's descriptor, open for reading without waiting; -1 when it is
// none to open. *regular tells whether it is a regular file.
class THeaderFile {
public:
    explicit THeaderFile(const QString &file)
    {
        FFd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        struct stat info = {};
        FRegular = FFd >= 0 && ::fstat(FFd, &info) == 0 && S_ISREG(info.st_mode);
        FSize = FRegular ? info.st_size : 0;
    }
    ~THeaderFile()
    {
        if (FFd >= 0)
            ::close(FFd);
    }
    THeaderFile(const THeaderFile &) = delete;
    THeaderFile &operator=(const THeaderFile &) = delete;

    bool Opened() const { return FFd >= 0; }
    bool Regular() const { return FRegular; }
    qint64 Size() const { return FSize; }
    QByteArray Read(qint64 at, int size) const
    {
        QByteArray bytes(size, '\0');
        ssize_t got = -1;
        do
            got = ::pread(FFd, bytes.data(), static_cast<size_t>(size), at);
        while (got < 0 && errno == EINTR);
        bytes.resize(got < 0 ? 0 : got);
        return bytes;
    }

private:
    int FFd = -1;
    bool FRegular = false;
    qint64 FSize = 0;
};

// The smallest header the engine writes: a file shorter holds none.
constexpr qint64 KSmallestHeader = 1024;

// "1 bajt", "3 bajty", "12 288 bajtov".
QString BytesText(qint64 bytes)
{
    const QString unit = bytes == 1                 ? QStringLiteral("bajt")
                         : bytes >= 2 && bytes <= 4 ? QStringLiteral("bajty")
                                                    : QStringLiteral("bajtov");
    QString number = QString::number(bytes);
    for (qsizetype at = number.size() - 3; at > 0; at -= 3)
        number.insert(at, QChar(0x00A0));
    return number + QLatin1Char(' ') + unit;
}

// The page size the first bytes of a header page give, when it is one the
// engine makes; 0 for bytes of no header page.
uint32_t HeaderPageSize(const QByteArray &header)
{
    if (header.size() < 32 || header[0] != KHeaderPageType)
        return 0;
    const uint32_t pageSize = LittleEndian(header, 16, 2);
    return std::find(KPageSizes.begin(), KPageSizes.end(), pageSize) != KPageSizes.end() ? pageSize : 0;
}

// Whether the page at pageSize is the page inventory, page 1.
bool PageInventoryAt(const THeaderFile &in, uint32_t pageSize)
{
    if (in.Size() < 2 * static_cast<qint64>(pageSize))
        return false;
    const QByteArray page = in.Read(pageSize, 16);
    return page.size() == 16 && page[0] == KPageInventoryType && LittleEndian(page, 12, 4) == 1;
}

// The page inventory (ODS 12): its pages after the page header and three
// numbers, a bit a page, set where the page is free. The first is page 1,
// each next one the last page its former covers.
constexpr int KInventoryBitsAt = 28;

} // namespace

bool PagesInUsePastEnd(const QString &file)
{
    const THeaderFile in(file);
    const int pageSize = in.Opened() && in.Regular() ? static_cast<int>(HeaderPageSize(in.Read(0, 32))) : 0;
    if (pageSize == 0)
        return false;
    const qint64 pages = in.Size() / pageSize;
    const qint64 perInventory = qint64(pageSize - KInventoryBitsAt) * 8;
    for (qint64 sequence = 0;; ++sequence) {
        const qint64 inventoryPage = sequence == 0 ? 1 : sequence * perInventory - 1;
        if (inventoryPage >= pages)
            return false;
        const QByteArray page = in.Read(inventoryPage * pageSize, pageSize);
        if (page.size() != pageSize || page[0] != KPageInventoryType)
            return false;
        const qint64 first = sequence * perInventory;
        for (qint64 bit = perInventory - 1; bit >= 0; --bit) {
            const bool free = (static_cast<uint8_t>(page[KInventoryBitsAt + bit / 8]) >> (bit % 8) & 1) != 0;
            if (!free) {
                if (first + bit >= pages)
                    return true;
                break;
            }
        }
    }
}

QString DatabaseDamageText(const QString &file, const QString &how)
{
    return QString::fromUtf8(KDatabaseFileDamaged) + QStringLiteral(" \u201E") + file + QStringLiteral("\u201C: ") +
           how;
}

int DatabasePageSize(const QString &file)
{
    const THeaderFile in(file);
    return in.Opened() && in.Regular() ? static_cast<int>(HeaderPageSize(in.Read(0, 32))) : 0;
}

QString DatabaseHeaderDamage(const QString &file)
{
    const THeaderFile in(file);
    if (!in.Opened())
        return QString(); // no file, or none to read: the engine tells
    if (!in.Regular())
        return DatabaseDamageText(file,
                                  QStringLiteral("nie je to obyčajný súbor (je to adresár, rúra alebo zariadenie)."));
    if (in.Size() == 0)
        return DatabaseDamageText(file, QStringLiteral("súbor je prázdny (0 bajtov)."));
    if (in.Size() < KSmallestHeader)
        return DatabaseDamageText(file, QStringLiteral("súbor má iba %1, menej než hlavička databázy (%2 bajtov).")
                                            .arg(BytesText(in.Size()))
                                            .arg(KSmallestHeader));
    const QByteArray header = in.Read(0, 32);
    if (header.size() < 32 || header[0] != KHeaderPageType)
        return QString();
    const uint32_t ods = LittleEndian(header, 18, 2);
    if ((ods & KOdsFlag) == 0 || (ods & ~KOdsFlag) != KOdsMajorOfPageNumbers)
        return QString();
    // The page size the header gives, whatever it is: the file's own pages
    // tell first whether it is theirs, so that a damaged size is told as
    // such and not as a file cut short.
    const uint32_t pageSize = LittleEndian(header, 16, 2);
    const bool enginesSize = std::find(KPageSizes.begin(), KPageSizes.end(), pageSize) != KPageSizes.end();
    const bool pagesOfTheHeader = enginesSize && PageInventoryAt(in, pageSize);
    for (const uint32_t other : KPageSizes)
        if (!pagesOfTheHeader && other != pageSize && PageInventoryAt(in, other))
            return DatabaseDamageText(
                file, QStringLiteral("hlavička udáva stránky s veľkosťou %1 bajtov, ale stránky súboru majú %2 bajtov.")
                          .arg(pageSize)
                          .arg(other));
    if (!enginesSize)
        return QString(); // pages of no size the engine makes: it tells
    if (in.Size() < 2 * static_cast<qint64>(pageSize))
        return DatabaseDamageText(file, QStringLiteral("súbor je kratší, než udáva jeho hlavička: má %1, ale už jeho "
                                                       "prvé dve stránky majú %2 bajtov (koniec súboru chýba).")
                                            .arg(BytesText(in.Size()))
                                            .arg(2 * pageSize));
    if (in.Size() % pageSize != 0)
        return DatabaseDamageText(file, QStringLiteral("súbor nekončí celou stránkou: má %1 pri stránkach po %2 "
                                                       "bajtoch (koniec súboru chýba).")
                                            .arg(BytesText(in.Size()))
                                            .arg(pageSize));
    if (pagesOfTheHeader)
        return QString();
    return DatabaseDamageText(file, QStringLiteral("stránka 1 (zoznam obsadených stránok) je poškodená."));
}
