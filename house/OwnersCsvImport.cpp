/*
 * Turns the lines of an owners file into stored ownerships in one pass, in the file's order. Two
 * lookups are filled from the database before the first line: the rooms by entrance and number,
 * and the ownerships already known. A line is matched to a room first, then its fields are read,
 * checked by the rules of ownerships, compared with the known ownerships and written. The first
 * refusal ends the pass while the earlier lines stay written in the transaction, so false leaves
 * the caller a rollback. The counts collected on the way become the text of the question before
 * the commit.
 */
#include "house/OwnersCsvImport.h"

#include "core/base/AddressTexts.h"
#include "core/base/Plurals.h"
#include "core/base/RoomKinds.h"
#include "db/SqlValues.h"
#include "db/tables/Entries.h"
#include "db/tables/Owners.h"
#include "db/tables/Rooms.h"
#include "house/OwnerRules.h"

#include <QStringList>
#include <map>
#include <tuple>
#include <unordered_map>

namespace {

const QString KDayPattern = QStringLiteral("dd.MM.yyyy");

// The entrances by name and their rooms by number, as the database keeps
// them (without surrounding blanks).
class THouseRooms {
public:
    // Both tables are read once, so an entrance or a room added later is not seen here. Of two
    // entrances with the same name the first one read is kept, as emplace does not replace an
    // entry.
    THouseRooms()
    {
        std::vector<TEntryRec> entries;
        GetEntries(&entries);
        for (const TEntryRec &entry : entries)
            FEntries.emplace(entry.Name, entry.EntryId);
        std::vector<TRoomRec> rooms;
        GetRooms(&rooms);
        for (const TRoomRec &room : rooms)
            FRooms[{room.EntryId, room.Number}].push_back(room);
    }

    // The entrance of that name; -1 when the house has none.
    int32_t EntryId(const QString &name) const
    {
        // Blanks around the name in the file do not matter, but its case does: an entrance kept as
        // "A" is not found by "a".
        const auto found = FEntries.find(TrimSql(name));
        return found == FEntries.end() ? -1 : found->second;
    }
    // The rooms of the entrance with that number (a flat and a garage may
    // share it).
    std::vector<TRoomRec> Rooms(int32_t entryId, const QString &number) const
    {
        const auto found = FRooms.find({entryId, TrimSql(number)});
        return found == FRooms.end() ? std::vector<TRoomRec>() : found->second;
    }

private:
    std::unordered_map<QString, int32_t> FEntries;
    std::map<std::pair<int32_t, QString>, std::vector<TRoomRec>> FRooms;
};

// The ownerships of the house by room, first day and owner's name: those
// stored and those the file adds, to find a line that repeats one.
class TOwnerships {
public:
    TOwnerships()
    {
        std::vector<TPersonRec> persons;
        GetPersons(&persons);
        // The map points into persons, which therefore must not grow or shrink while the map is in
        // use.
        std::unordered_map<int32_t, const TPersonRec *> byId;
        for (const TPersonRec &person : persons)
            byId.emplace(person.PersonId, &person);
        std::vector<TOwnerRec> owners;
        GetOwners(&owners);
        // An ownership whose person is not among those read has no name to compare and is left
        // out.
        for (const TOwnerRec &owner : owners)
            if (const auto person = byId.find(owner.PersonId); person != byId.end())
                Add(owner, *person->second, 0);
    }

    // Lines of the file come with their number, stored ownerships with 0.
    void Add(const TOwnerRec &owner, const TPersonRec &person, int lineNumber)
    {
        FLines.emplace(KeyOf(owner, person), lineNumber);
    }
    // Whether the ownership is there already; lineNumber is then the line
    // of the file that added it (0: a stored one).
    bool Find(const TOwnerRec &owner, const TPersonRec &person, int &lineNumber) const
    {
        const auto found = FLines.find(KeyOf(owner, person));
        if (found == FLines.end())
            return false;
        lineNumber = found->second;
        return true;
    }

private:
    using TKey = std::tuple<int32_t, TDateTime, QString, QString>;
    // Names count as equal without regard to case and surrounding blanks: " Novák" and "NOVÁK"
    // give one key. The title, the address and the last day are not part of it, so two people of
    // one name in a room from the same day count as a repeat.
    static TKey KeyOf(const TOwnerRec &owner, const TPersonRec &person)
    {
        return {owner.RoomId, DateOnly(owner.FromDate), person.LastName.trimmed().toCaseFolded(),
                person.FirstName.trimmed().toCaseFolded()};
    }
    std::map<TKey, int> FLines;
};

// The file's column of a field that the rules of ownerships refuse.
QString ColumnOf(const TFieldRef &field)
{
    const struct {
        TFieldRef Field;
        const char *Column;
    } columns[] = {
        {&TPersonRec::LastName, "LastName"},
        {&TOwnerRec::ToDate, "ToDate"},
        {&TOwnerRec::VarSymbol, "VarSymbol"},
        {&TPersonRec::City, "City"},
    };
    for (const auto &column : columns)
        if (column.Field == field)
            return QString::fromLatin1(column.Column);
    // An empty name makes the caller word the refusal with the line alone.
    return QString();
}

// The ownership of a line in the room as the owners tab would store a new one.
TOwnerEdit EditOf(const TOwnersCsvOwner &line, const TRoomRec &room)
{
    TOwnerEdit edit;
    edit.Person = line.Person;
    edit.Person.PersonId = -1;
    edit.Owner.OwnerId = -1;
    edit.Owner.PersonId = -1;
    edit.Owner.RoomId = room.RoomId;
    edit.Owner.FromDate = line.FromDate;
    edit.Owner.ToDate = line.ToDate;
    // A variable symbol is a payment's reference: one too long is refused,
    // never cut.
    edit.Owner.VarSymbol = TrimSql(line.VarSymbol);
    edit.RoomType = room.RoomType;
    const TPersonRec &p = line.Person;
    // One filled part is enough: a line with only the postcode 04001 has an address, one with only
    // a title has none.
    edit.HasAddress = !(p.Proxy + p.Street + p.StreetNr + p.City + p.ZIP).isEmpty();
    edit.LivesInAnyRoom = true;
    return edit;
}

} // namespace

bool WriteOwnersCsv(TTransaction &tx, const TOwnersCsvFile &file, TOwnersImportCounts &counts, QString &reason)
{
    counts = TOwnersImportCounts{};
    const THouseRooms house;
    TOwnerships ownerships;
    for (const TOwnersCsvLine &line : file.Lines) {
        const int32_t entryId = house.EntryId(line.EntryName);
        if (entryId == -1) {
            ++counts.OtherEntries;
            continue;
        }
        const std::vector<TRoomRec> rooms = house.Rooms(entryId, line.RoomNumber);
        if (rooms.empty()) {
            ++counts.OtherRooms;
            continue;
        }
        const QString entryName = TrimSql(line.EntryName);
        // The file gives a number but no kind of room, so two rooms sharing it cannot be told
        // apart; the refusal lists them.
        if (rooms.size() > 1) {
            QStringList kinds;
            for (const TRoomRec &room : rooms)
                kinds << RoomKindFullNameWithNumber(room.RoomType, room.Number);
            reason = CsvFieldReason(line.LineNumber, QStringLiteral("Room"),
                                    QStringLiteral("Vo vchode %1 je viac priestorov s číslom %2: %3.")
                                        .arg(entryName, rooms[0].Number, kinds.join(QStringLiteral(", "))));
            return false;
        }
        TOwnersCsvOwner fields;
        if (!ReadOwnersCsvOwner(line, fields, reason))
            return false;
        const TRoomRec &room = rooms[0];
        TOwnerEdit edit = EditOf(fields, room);
        if (const TCheckResult refusal = CheckOwner(edit)) {
            const QString column = ColumnOf(refusal->Field);
            reason = column.isEmpty() ? CsvLineReason(line.LineNumber, refusal->Reason)
                                      : CsvFieldReason(line.LineNumber, column, refusal->Reason);
            return false;
        }
        if (int earlier = 0; ownerships.Find(edit.Owner, edit.Person, earlier)) {
            const QString ownership =
                QStringLiteral("Vlastník %1 priestoru %2 - %3 od %4")
                    .arg(PersonFullName(edit.Person.LastName, edit.Person.FirstName, edit.Person.Title), entryName,
                         RoomKindFullNameWithNumber(room.RoomType, room.Number),
                         QDateFromDate(edit.Owner.FromDate).toString(KDayPattern));
            reason = CsvLineReason(line.LineNumber,
                                   earlier == 0 ? ownership + QStringLiteral(" už je zaevidovaný.")
                                                : ownership + QStringLiteral(" je už v riadku %1.").arg(earlier));
            return false;
        }
        WriteOwner(tx, edit);
        // Lets a later line that repeats this one be found: the lookup was filled from the
        // database before the loop and would not know it otherwise.
        ownerships.Add(edit.Owner, edit.Person, line.LineNumber);
        ++counts.Owners;
    }
    return true;
}

QString OwnersImportQuestion(const TOwnersImportCounts &counts)
{
    const QString indent = QStringLiteral("    ");
    const auto lines = [](int count) {
        return PluralText(count, QStringLiteral("riadok"), QStringLiteral("riadky"), QStringLiteral("riadkov"), true);
    };
    QString text = QStringLiteral("Súhlasíte s tým, aby Import zaevidoval:") + indent + QStringLiteral("\r\n\n") +
                   indent +
                   PluralText(counts.Owners, QStringLiteral("vlastník"), QStringLiteral("vlastníci"),
                              QStringLiteral("vlastníkov"), true);
    if (counts.OtherEntries + counts.OtherRooms == 0)
        return text;
    // With 2 lines of other entrances and none of other rooms, the heading is followed by the
    // entrance reason alone.
    text += QStringLiteral("\r\n\nVynechané riadky súboru:");
    if (counts.OtherEntries > 0)
        text += QStringLiteral("\r\n") + indent + lines(counts.OtherEntries) +
                QStringLiteral(" so vchodom, ktorý v tomto dome nie je");
    if (counts.OtherRooms > 0)
        text += QStringLiteral("\r\n") + indent + lines(counts.OtherRooms) +
                QStringLiteral(" s priestorom, ktorý v uvedenom vchode nie je");
    return text;
}
