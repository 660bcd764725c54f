#pragma once
// Damaged copies of a good database file, for the tests and the tool that a
// damaged file never stops the program: the damages that once hung or
// crashed it (StoppingDamages), and a sweep (DamageSweep): every field of
// the header at 0, 1, its maximum and a value just beyond what the engine
// accepts, every byte of the header changed, random changes of the first
// pages, and each page's pointer to the next page of its chain turned on
// the page itself. A damage is its changes, applied to the good file when
// the copy is made (a sweep holds a thousand of them).
//
//   const QByteArray good = ...; // a database of the engine's, pages of 8192
//   for (const TDamagedDatabase &damage : StoppingDamages(good)) ... damage.What, damage.Of(good)

#include <QByteArray>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

struct TDamagedDatabase {
    QString What;
    std::vector<std::pair<qsizetype, QByteArray>> Changes; // bytes written at their offsets
    QByteArray Whole;                                      // instead, the whole file, when not empty

    QByteArray Of(const QByteArray &good) const
    {
        if (!Whole.isEmpty())
            return Whole;
        QByteArray bytes = good;
        for (const auto &[at, changed] : Changes)
            bytes.replace(at, changed.size(), changed);
        return bytes;
    }
};

// Offsets of the header page and of the pages the engine chains
// (on-disk structure 12): every page begins with its type (byte 0) and its
// number (byte 12).
namespace DamagedDatabaseLayout {
constexpr int KPageSizeAt = 16, KOdsAt = 18, KPagesAt = 20, KNextHeaderAt = 24, KNextTransactionAt = 36,
              KPageBuffersAt = 68;
constexpr int KTipType = 3, KPointerPageType = 4, KIndexPageType = 7;
constexpr int KTipNextAt = 16, KPointerNextAt = 20, KIndexSiblingAt = 16;

struct THeaderField {
    const char *Name;
    int At;
    int Size;
};
// The header's fields.
inline const std::vector<THeaderField> &HeaderFields()
{
    static const std::vector<THeaderField> fields = {
        {"typ stránky", 0, 1},
        {"príznaky", 1, 1},
        {"generácia", 4, 4},
        {"číslo stránky", 12, 4},
        {"veľkosť stránky", 16, 2},
        {"verzia ODS", 18, 2},
        {"stránka RDB$PAGES", 20, 4},
        {"ďalšia hlavička", 24, 4},
        {"najstaršia transakcia", 28, 4},
        {"najstaršia aktívna", 32, 4},
        {"ďalšia transakcia", 36, 4},
        {"poradie", 40, 2},
        {"príznaky hlavičky", 42, 2},
        {"dátum vytvorenia", 44, 8},
        {"číslo pripojenia", 52, 4},
        {"počet tieňov", 56, 4},
        {"CPU, OS, prekladač", 60, 4},
        {"minor ODS", 64, 2},
        {"koniec údajov", 66, 2},
        {"vyrovnávacie stránky", 68, 4},
        {"najstarší snímok", 72, 4},
        {"stránky zálohy", 76, 4},
        {"stránka šifrovania", 80, 4},
        {"šifrovací modul", 84, 32},
        {"pripojenia (horné)", 116, 4},
        {"transakcie (horné)", 120, 8},
    };
    return fields;
}
} // namespace DamagedDatabaseLayout

// A file's bytes (empty when it cannot be read), and a file written with
// bytes (false when it could not be).
inline QByteArray ReadFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
inline bool WriteFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray LittleEndianBytes(uint64_t value, int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(value >> (8 * i) & 0xff);
    return bytes;
}

inline uint32_t LittleEndianAt(const QByteArray &bytes, qsizetype at, int size)
{
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

inline QByteArray WithBytesAt(const QByteArray &good, qsizetype at, const QByteArray &bytes)
{
    return QByteArray(good).replace(at, bytes.size(), bytes);
}

inline int PageSizeOf(const QByteArray &good)
{
    return static_cast<int>(LittleEndianAt(good, DamagedDatabaseLayout::KPageSizeAt, 2));
}

// Whether page number is in use by the page inventory of the good file
// (one inventory page holds every page of a file of this size: a bit a
// page from byte 28 on, set for a free page).
inline bool PageInUse(const QByteArray &good, qsizetype number)
{
    constexpr int KInventoryBitsAt = 28;
    const int page = PageSizeOf(good);
    const qsizetype byte = page + KInventoryBitsAt + number / 8;
    return byte < 2 * page && (static_cast<uint8_t>(good[byte]) >> (number % 8) & 1) == 0;
}

// The pages the good file uses, by its page inventory.
inline qsizetype UsedPagesOf(const QByteArray &good)
{
    qsizetype used = 0;
    for (qsizetype number = 0; number < good.size() / PageSizeOf(good); ++number)
        used += PageInUse(good, number) ? 1 : 0;
    return used;
}

// The damages that once hung or crashed the program at every start.
inline std::vector<TDamagedDatabase> StoppingDamages(const QByteArray &good)
{
    using namespace DamagedDatabaseLayout;
    const int page = PageSizeOf(good);
    const uint32_t pointerPage = LittleEndianAt(good, KPagesAt, 4);
    return {
        // Pages of 16384 by the header, with the page inventory copied to
        // where such pages would have it: the header check passes.
        {QStringLiteral("stránky 16384 s kópiou zoznamu stránok"),
         {{KPageSizeAt, LittleEndianBytes(16384, 2)}, {16384, good.mid(page, page)}},
         {}},
        {QStringLiteral("ďalšia transakcia 0"), {{KNextTransactionAt, LittleEndianBytes(0, 4)}}, {}},
        {QStringLiteral("prvá stránka ukazovateľov ukazuje na seba"),
         {{qsizetype(pointerPage) * page + KPointerNextAt, LittleEndianBytes(pointerPage, 4)}},
         {}},
        {QStringLiteral("vyrovnávacie stránky 0x7FFFFFFF"), {{KPageBuffersAt, LittleEndianBytes(0x7FFFFFFF, 4)}}, {}},
        {QStringLiteral("0xFFFFFFFF na 20"), {{KPagesAt, LittleEndianBytes(0xFFFFFFFF, 4)}}, {}},
        {QStringLiteral("0xFFFFFFFF na 24"), {{KNextHeaderAt, LittleEndianBytes(0xFFFFFFFF, 4)}}, {}},
        {QStringLiteral("textový súbor"), {}, QByteArray("Toto nie je databáza.\r\n")},
    };
}

// The sweep of the tool: each field of the header at 0, 1, its maximum and
// just beyond what the engine accepts; every byte of the header turned
// over; randomChanges random bytes of the first four pages changed, one
// copy each; the pointer of each chained page turned on the page itself.
inline std::vector<TDamagedDatabase> DamageSweep(const QByteArray &good, int randomChanges, uint32_t series)
{
    using namespace DamagedDatabaseLayout;
    const int page = PageSizeOf(good);
    const uint32_t pages = static_cast<uint32_t>(good.size() / page);
    std::vector<TDamagedDatabase> copies;
    for (const THeaderField &field : HeaderFields()) {
        const int size = std::min(field.Size, 4);
        const uint64_t max = size == 4 ? 0xFFFFFFFFu : (uint64_t(1) << (8 * size)) - 1;
        // Just beyond: a page past the file's end for page numbers, the
        // signed range for counts, one past the largest page size.
        uint64_t beyond = size == 4 ? 0x80000000u : max / 2 + 1;
        if (field.At == KPagesAt || field.At == KNextHeaderAt || field.At == 12)
            beyond = pages;
        if (field.At == KPageSizeAt)
            beyond = 32768 + 1;
        for (const uint64_t value : {uint64_t(0), uint64_t(1), max, beyond})
            copies.push_back({QStringLiteral("%1 = %2").arg(QString::fromUtf8(field.Name)).arg(value),
                              {{field.At, LittleEndianBytes(value, size)}},
                              {}});
    }
    for (int at = 0; at < 128; ++at) {
        const char turned = static_cast<char>(~good[at]);
        copies.push_back({QStringLiteral("bajt hlavičky %1 obrátený").arg(at), {{at, QByteArray(1, turned)}}, {}});
    }
    std::mt19937 random(series);
    const int span = std::min<int>(4 * page, static_cast<int>(good.size()));
    for (int i = 0; i < randomChanges; ++i) {
        const int at = std::uniform_int_distribution<int>(0, span - 1)(random);
        const char value = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
        copies.push_back(
            {QStringLiteral("náhodná zmena %1: bajt %2 = %3").arg(i).arg(at).arg(static_cast<uint8_t>(value)),
             {{at, QByteArray(1, value)}},
             {}});
    }
    for (uint32_t number = 0; number < pages; ++number) {
        const qsizetype start = qsizetype(number) * page;
        const int type = static_cast<uint8_t>(good[start]);
        const int at = type == KTipType           ? KTipNextAt
                       : type == KPointerPageType ? KPointerNextAt
                       : type == KIndexPageType   ? KIndexSiblingAt
                                                  : -1;
        if (at >= 0)
            copies.push_back({QStringLiteral("stránka %1 (typ %2) ukazuje na seba").arg(number).arg(type),
                              {{start + at, LittleEndianBytes(number, 4)}},
                              {}});
    }
    return copies;
}
