#pragma once
// Damaged copies of a good database file, for the tests and the tool that a
// damaged file never stops the program: the damages that once hung or
// crashed it (StoppingDamages), a sweep (DamageSweep): every field of
// the header at 0, 1, its maximum and a value just beyond what the engine
// accepts, every byte of the header changed, random changes of the first
// pages, and each page's pointer to the next page of its chain turned on
// the page itself; and the deep damages of a populated year's pages past
// the first four (DeepDamages): random bytes, the type, the page zeroed and
// the fields that lead elsewhere, of each kind of page, and random bytes
// anywhere; and runs of random bytes written over a year as a user may
// with a tool (RandomRuns): a kilobyte inside a page, a whole page, 64 KB
// over several pages. A damage is its changes, applied to the good file when
// the copy is made (a sweep holds a thousand of them).
//
//   const QByteArray good = ...; // a database of the engine's, pages of 8192
//   for (const TDamagedDatabase &damage : StoppingDamages(good)) ... damage.What, damage.Of(good)
//   for (const TDamagedDatabase &damage : DeepDamages(populated, 20, series)) ... damage.Kind, damage.Form
//   for (const TDamagedDatabase &damage : RandomRuns(year, 20, series)) ... damage.Form

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <utility>
#include <vector>

struct TDamagedDatabase {
    QString What;
    std::vector<std::pair<qsizetype, QByteArray>> Changes; // bytes written at their offsets
    QByteArray Whole;                                      // instead, the whole file, when not empty
    // Of a deep damage (DeepDamages): the kind of page damaged and the
    // form of the damage, by which the tool counts; empty for the others.
    QString Kind = {};
    QString Form = {};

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

// The deep damages change a page past the first four of a populated year,
// as a failing disk or a broken copy does, where no check of the file's
// first pages looks. What leads from a page elsewhere (on-disk structure
// 12) is a page number (the next page of a chain, a sibling, the data
// pages a pointer page lists, an index's root), an offset or a length
// inside the page (a record's slot, an index's keys) or, on the generators'
// page, the generators' values. A field of slots repeats at its stride, as
// many times as the count at CountAt says (or in every slot that holds a
// value, when there is no count).
namespace DamagedDatabaseLayout {
enum class TFieldMeaning { Page, Offset, Length, Value };
struct TPageField {
    const char *Name;
    int At;
    int Size;
    TFieldMeaning Meaning = TFieldMeaning::Page;
    int Stride = 0;  // of a slot; 0 for a single field
    int CountAt = 0; // the slots' count (two bytes); 0 for every slot holding a value
};
struct TPageKind {
    int Type;
    const char *Name;
    std::vector<TPageField> Fields;
};
inline const std::vector<TPageKind> &DeepPageKinds()
{
    using enum TFieldMeaning;
    static const std::vector<TPageKind> kinds = {
        {KTipType, "inventár transakcií", {{"ďalšia stránka inventára", KTipNextAt, 4}}},
        {KPointerPageType,
         "ukazovatele",
         {{"ďalšia stránka ukazovateľov", KPointerNextAt, 4}, {"stránka údajov", 32, 4, Page, 4, 24}}},
        {5, "údaje", {{"posun záznamu", 24, 2, Offset, 4, 22}, {"dĺžka záznamu", 26, 2, Length, 4, 22}}},
        {6, "koreň indexov", {{"koreň indexu", 20, 4, Page, 12, 18}, {"popis kľúčov indexu", 28, 2, Offset, 12, 18}}},
        {KIndexPageType,
         "B-strom",
         {{"pravý sused", KIndexSiblingAt, 4}, {"ľavý sused", 20, 4}, {"dĺžka uzlov", 30, 2, Length}}},
        {8, "blob", {{"prvá stránka blobu", 16, 4}, {"dĺžka údajov", 24, 2, Length}}},
        {9, "generátory", {{"hodnota generátora", 24, 8, Value, 8}}},
    };
    return kinds;
}
// The kind of the changes of the whole file past its first four pages.
inline const char *const KWholeFileKind = "celý súbor";
} // namespace DamagedDatabaseLayout

// The value a field of a page is turned to, with its words.
struct TDeepFieldChange {
    const char *Form; // by which the tool counts
    const char *Words;
    uint64_t Value;
};

// The changes of a field: a page number turned on its own page or past the
// file's end, an offset turned on the field itself or past the page's end,
// a length past the page's end, a generator set back to 0 or to its largest.
inline std::vector<TDeepFieldChange> DeepFieldChanges(const DamagedDatabaseLayout::TPageField &field, uint32_t number,
                                                      int fieldAt, int page, uint32_t pages)
{
    using enum DamagedDatabaseLayout::TFieldMeaning;
    switch (field.Meaning) {
    case Page:
        return {{"ukazovateľ na seba", "na seba", number}, {"ukazovateľ za koniec", "za koniec súboru", pages}};
    case Offset:
        return {{"ukazovateľ na seba", "na seba", uint64_t(fieldAt)},
                {"ukazovateľ za koniec", "za koniec stránky", uint64_t(page)}};
    case Length:
        return {{"dĺžka za koniec", "za koniec stránky", uint64_t(page)}};
    case Value:
        break;
    }
    return {{"hodnota generátora", "na 0", 0}, {"hodnota generátora", "na najväčšiu", 0x7FFFFFFFFFFFFFFF}};
}

// The slots of a repeated field on the page that starts at start: those
// its count says, or those holding a value.
inline std::vector<int> DeepFieldSlots(const QByteArray &good, qsizetype start, int page,
                                       const DamagedDatabaseLayout::TPageField &field)
{
    if (field.Stride == 0)
        return {0};
    const int capacity = (page - field.At) / field.Stride;
    std::vector<int> inUse;
    if (field.CountAt > 0) {
        const int count = std::min<int>(capacity, static_cast<int>(LittleEndianAt(good, start + field.CountAt, 2)));
        for (int slot = 0; slot < count; ++slot)
            inUse.push_back(slot);
    } else {
        for (int slot = 0; slot < capacity; ++slot)
            if (LittleEndianAt(good, start + field.At + slot * field.Stride, 4) != 0 ||
                LittleEndianAt(good, start + field.At + slot * field.Stride + 4, 4) != 0)
                inUse.push_back(slot);
    }
    return inUse.empty() ? std::vector<int>{0} : inUse;
}

// A byte of the file at an offset changed to another random value, in
// words "offset from base = value".
inline QString ChangeRandomByte(const QByteArray &good, qsizetype at, qsizetype base, std::mt19937 &random,
                                std::vector<std::pair<qsizetype, QByteArray>> *changes)
{
    auto value = static_cast<uint8_t>(std::uniform_int_distribution<int>(0, 255)(random));
    if (value == static_cast<uint8_t>(good[at]))
        value ^= 0xFF;
    changes->push_back({at, QByteArray(1, static_cast<char>(value))});
    return QStringLiteral("%1 = %2").arg(at - base).arg(value);
}

// count copies of each kind of page past the first four (DeepPageKinds),
// each on a page of the kind picked at random: by turns a few random bytes
// of the page changed, its type byte changed, the page zeroed, and each of
// its fields turned as DeepFieldChanges says (fewer where the kind has too
// few pages for count different copies); and count copies with one or a
// few random bytes changed anywhere past the first four pages. The same
// series gives the same copies of the same file.
inline std::vector<TDamagedDatabase> DeepDamages(const QByteArray &good, int count, uint32_t series)
{
    using namespace DamagedDatabaseLayout;
    const int page = PageSizeOf(good);
    const auto pages = static_cast<uint32_t>(good.size() / page);
    std::mt19937 random(series);
    const auto below = [&random](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
    std::vector<TDamagedDatabase> copies;
    std::set<QString> made;
    for (const TPageKind &kind : DeepPageKinds()) {
        std::vector<uint32_t> ofKind;
        for (uint32_t number = 4; number < pages; ++number)
            if (static_cast<uint8_t>(good[qsizetype(number) * page]) == kind.Type)
                ofKind.push_back(number);
        if (ofKind.empty())
            continue;
        // The forms by turns: the page's own three, then each field's
        // changes (a field and the index of its change).
        std::vector<std::pair<int, int>> forms = {{-3, 0}, {-2, 0}, {-1, 0}};
        for (size_t f = 0; f < kind.Fields.size(); ++f)
            for (size_t c = 0; c < DeepFieldChanges(kind.Fields[f], 0, 0, page, pages).size(); ++c)
                forms.push_back({static_cast<int>(f), static_cast<int>(c)});
        for (int i = 0; i < count; ++i) {
            const auto [field, change] = forms[static_cast<size_t>(i) % forms.size()];
            const uint32_t number = ofKind[below(ofKind.size())];
            const qsizetype start = qsizetype(number) * page;
            TDamagedDatabase copy;
            copy.Kind = QString::fromUtf8(kind.Name);
            QString words;
            if (field == -3) {
                copy.Form = QStringLiteral("náhodné bajty");
                QStringList bytes;
                for (size_t b = 0, n = 1 + below(4); b < n; ++b)
                    bytes << ChangeRandomByte(good, start + qsizetype(below(size_t(page))), start, random,
                                              &copy.Changes);
                words = QStringLiteral("bajty stránky %1").arg(bytes.join(QStringLiteral(", ")));
            } else if (field == -2) {
                copy.Form = QStringLiteral("typ stránky");
                auto type = static_cast<uint8_t>(below(12));
                if (type == kind.Type)
                    type = 0xFF;
                copy.Changes.push_back({start, QByteArray(1, static_cast<char>(type))});
                words = QStringLiteral("typ %1 → %2").arg(kind.Type).arg(type);
            } else if (field == -1) {
                copy.Form = QStringLiteral("vynulovaná");
                copy.Changes.push_back({start, QByteArray(page, '\0')});
                words = QStringLiteral("vynulovaná");
            } else {
                const TPageField &changed = kind.Fields[static_cast<size_t>(field)];
                const std::vector<int> inUse = DeepFieldSlots(good, start, page, changed);
                const int slot = inUse[below(inUse.size())];
                const int at = changed.At + slot * changed.Stride;
                const TDeepFieldChange turned = DeepFieldChanges(changed, number, at, page, pages)[size_t(change)];
                copy.Form = QString::fromUtf8(turned.Form);
                copy.Changes.push_back({start + at, LittleEndianBytes(turned.Value, changed.Size)});
                words = QStringLiteral("%1%2 %3 (%4 → %5)")
                            .arg(QString::fromUtf8(changed.Name),
                                 changed.Stride > 0 ? QStringLiteral(" %1").arg(slot) : QString(),
                                 QString::fromUtf8(turned.Words))
                            .arg(changed.Size == 8 ? qint64(LittleEndianAt(good, start + at, 4)) |
                                                         qint64(LittleEndianAt(good, start + at + 4, 4)) << 32
                                                   : qint64(LittleEndianAt(good, start + at, changed.Size)))
                            .arg(turned.Value);
            }
            copy.What = QStringLiteral("stránka %1 (%2): %3").arg(number).arg(copy.Kind, words);
            // A kind of few pages turns up the same damage again: made once.
            if (made.insert(copy.What).second)
                copies.push_back(std::move(copy));
        }
    }
    const qsizetype past = qsizetype(4) * page;
    for (int i = 0; i < count && good.size() > past; ++i) {
        TDamagedDatabase copy;
        copy.Kind = QString::fromUtf8(KWholeFileKind);
        copy.Form = i % 2 == 0 ? QStringLiteral("jeden bajt") : QStringLiteral("niekoľko bajtov");
        QStringList bytes;
        for (size_t b = 0, n = i % 2 == 0 ? 1 : 2 + below(7); b < n; ++b)
            bytes << ChangeRandomByte(good, past + qsizetype(below(size_t(good.size() - past))), 0, random,
                                      &copy.Changes);
        copy.What = QStringLiteral("%1: bajty %2").arg(copy.Kind, bytes.join(QStringLiteral(", ")));
        copies.push_back(std::move(copy));
    }
    return copies;
}

inline const char *const KRandomRunsKind = "náhodné bajty";

// count copies of each form of a run of random bytes past the first four
// pages: a kilobyte inside a page, a whole page from its start, 64 KB over
// several pages (the runs that fit into the file). The same series gives
// the same copies.
inline std::vector<TDamagedDatabase> RandomRuns(const QByteArray &good, int count, uint32_t series)
{
    const int page = PageSizeOf(good);
    const qsizetype past = qsizetype(4) * page;
    std::mt19937 random(series);
    const auto below = [&random](qsizetype n) { return std::uniform_int_distribution<qsizetype>(0, n - 1)(random); };
    const struct {
        const char *Form;
        qsizetype Size;
        bool AtPageStart;
    } forms[] = {{"1 KB v stránke", 1024, false}, {"celá stránka", page, true}, {"64 KB", qsizetype(64) << 10, false}};
    std::vector<TDamagedDatabase> copies;
    for (const auto &form : forms) {
        if (good.size() - past <= form.Size)
            continue;
        for (int i = 0; i < count; ++i) {
            qsizetype at = past + below(good.size() - past - form.Size);
            if (form.AtPageStart)
                at -= at % page;
            else if (form.Size < page)
                at = std::min(at, at - at % page + page - form.Size); // inside one page
            QByteArray bytes(form.Size, '\0');
            for (char &byte : bytes)
                byte = static_cast<char>(below(256));
            TDamagedDatabase copy;
            copy.Kind = QString::fromUtf8(KRandomRunsKind);
            copy.Form = QString::fromUtf8(form.Form);
            copy.Changes.push_back({at, bytes});
            copy.What =
                QStringLiteral("%1: %2 od bajtu %3 (stránka %4)").arg(copy.Kind, copy.Form).arg(at).arg(at / page);
            copies.push_back(std::move(copy));
        }
    }
    return copies;
}
