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
#include <unordered_map>

namespace {

const QString KDayPattern = QStringLiteral("dd.MM.yyyy");

// The entrances by name and their rooms by number, as the database keeps
// them (without surrounding blanks).
class THouseRooms {
public:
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

// The ownerships of the house with their owners' names: those stored and
// those the file adds.
class TOwnerships {
public:
    TOwnerships()
    {
        GetOwners(&FOwners);
        std::vector<TPersonRec> persons;
        GetPersons(&persons);
        for (const TPersonRec &person : persons)
            FNames.emplace(person.PersonId, FullName(person));
    }

    void Add(const TOwnerRec &owner, const TPersonRec &person)
    {
        FOwners.push_back(owner);
        FNames[person.PersonId] = FullName(person);
    }
    // "Ján Novák (od 01.01.2011)" of the ownership that shares a day with
    // the owner's; empty when none does.
    QString Overlapping(const TOwnerRec &owner) const
    {
        const TOwnerRec *other = OverlappingOwnership(owner, FOwners);
        if (!other)
            return QString();
        const QString from = QDateFromDate(other->FromDate).toString(KDayPattern);
        const QString span = other->ToDate == NullDate
                                 ? QStringLiteral("od ") + from
                                 : from + QStringLiteral(" - ") + QDateFromDate(other->ToDate).toString(KDayPattern);
        const auto name = FNames.find(other->PersonId);
        return (name == FNames.end() ? QString() : name->second + QLatin1Char(' ')) + QLatin1Char('(') + span +
               QLatin1Char(')');
    }

private:
    static QString FullName(const TPersonRec &person)
    {
        return PersonFullName(person.LastName, person.FirstName, person.Title);
    }
    std::vector<TOwnerRec> FOwners;
    std::unordered_map<int32_t, QString> FNames;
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
    return QString();
}

// The ownership of a line in the room as the owners tab would store a new one.
TOwnerEdit EditOf(const TOwnersCsvLine &line, const TRoomRec &room)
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
    edit.HasAddress = !(p.Proxy + p.Street + p.StreetNr + p.City + p.ZIP).isEmpty();
    edit.LivesInAnyRoom = true;
    return edit;
}

} // namespace

bool WriteOwnersCsv(TTransaction &tx, const TOwnersCsvFile &file, int &owners, QString &reason)
{
    owners = 0;
    const THouseRooms house;
    TOwnerships ownerships;
    for (const TOwnersCsvLine &line : file.Lines) {
        const int32_t entryId = house.EntryId(line.EntryName);
        if (entryId == -1)
            continue;
        const std::vector<TRoomRec> rooms = house.Rooms(entryId, line.RoomNumber);
        if (rooms.empty())
            continue;
        const QString entryName = TrimSql(line.EntryName);
        if (rooms.size() > 1) {
            QStringList kinds;
            for (const TRoomRec &room : rooms)
                kinds << RoomKindFullNameWithNumber(room.RoomType, room.Number);
            reason = CsvFieldReason(line.LineNumber, QStringLiteral("Room"),
                                    QStringLiteral("Vo vchode %1 je viac priestorov s číslom %2: %3.")
                                        .arg(entryName, rooms[0].Number, kinds.join(QStringLiteral(", "))));
            return false;
        }
        const TRoomRec &room = rooms[0];
        TOwnerEdit edit = EditOf(line, room);
        if (const TCheckResult refusal = CheckOwner(edit)) {
            const QString column = ColumnOf(refusal->Field);
            reason = column.isEmpty() ? CsvLineReason(line.LineNumber, refusal->Reason)
                                      : CsvFieldReason(line.LineNumber, column, refusal->Reason);
            return false;
        }
        if (const QString other = ownerships.Overlapping(edit.Owner); !other.isEmpty()) {
            reason = CsvLineReason(line.LineNumber,
                                   QStringLiteral("Priestor %1 - %2 má v tomto období už vlastníka %3.")
                                       .arg(entryName, RoomKindFullNameWithNumber(room.RoomType, room.Number), other));
            return false;
        }
        WriteOwner(tx, edit);
        ownerships.Add(edit.Owner, edit.Person);
        ++owners;
    }
    return true;
}

QString OwnersImportQuestion(int owners)
{
    const QString indent = QStringLiteral("    ");
    return QStringLiteral("Súhlasíte s tým, aby Import zaevidoval:") + indent + QStringLiteral("\r\n\n") + indent +
           PluralText(owners, QStringLiteral("vlastník"), QStringLiteral("vlastníci"), QStringLiteral("vlastníkov"),
                      true);
}
