#pragma once
// A small house for the tests of every library from the database up,
// written through the tables' own writers: builders of its rows, each
// storing one row in a unit of work of its own and returning the stored
// record with its id; the house most tests start from; and its lists as the
// tabs read them. Meters and their readings: MeterRows.h. Services, their
// rooms and the advance plans join here as the tests of their agendas need
// them.

#include "tests/support/TestDatabase.h"
#include "db/Transaction.h"
#include "db/tables/Entries.h"
#include "db/tables/Inmates.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"

#include <QString>
#include <vector>

template <class Rec> Rec Stored(void (*insert)(TTransaction *, Rec &), Rec rec)
{
    insert(TCommitted(), rec);
    return rec;
}

inline TEntryRec AnEntry(const QString &name)
{
    TEntryRec e;
    e.Name = name;
    return Stored(InsertEntry, e);
}

inline TRoomRec ARoom(int32_t entryId, const QString &number, int32_t floor = 0, int32_t kind = rtFlat,
                      TDateTime from = EncodeDate(2011, 1, 1), TDateTime to = NullDate)
{
    TRoomRec r;
    r.EntryId = entryId;
    r.RoomType = kind;
    r.Number = number;
    r.Floor = floor;
    r.FromDate = from;
    r.ToDate = to;
    return Stored(InsertRoom, r);
}

inline TPersonRec APerson(const QString &lastName, const QString &firstName = QString(),
                          const QString &title = QString())
{
    TPersonRec p;
    p.LastName = lastName;
    p.FirstName = firstName;
    p.Title = title;
    return Stored(InsertPerson, p);
}

inline TOwnerRec AnOwner(int32_t personId, int32_t roomId, TDateTime from, TDateTime to = NullDate)
{
    TOwnerRec o;
    o.PersonId = personId;
    o.RoomId = roomId;
    o.FromDate = from;
    o.ToDate = to;
    return Stored(InsertOwner, o);
}

// A person with the longest name the fields hold: a title, a first and a
// last name of 10, 15 and 30 characters ("Ing. arch. Mária-Magdaléna
// Horváthová-Kráľovičová-Šťastná"), for the lists that must show it whole.
inline TPersonRec ALongestNamedPerson()
{
    return APerson(QStringLiteral("Horváthová-Kráľovičová-Šťastná"), QStringLiteral("Mária-Magdaléna"),
                   QStringLiteral("Ing. arch."));
}

// An ownership of the room by a new person of that name.
inline TOwnerRec AnOwnerNamed(int32_t roomId, const QString &lastName, TDateTime from = EncodeDate(2011, 1, 1),
                              TDateTime to = NullDate)
{
    return AnOwner(APerson(lastName).PersonId, roomId, from, to);
}

inline TInmateRec AnInmate(int32_t personId, int32_t roomId, TDateTime from, TDateTime to = NullDate,
                           bool isOwner = false)
{
    TInmateRec i;
    i.PersonId = personId;
    i.RoomId = roomId;
    i.FromDate = from;
    i.ToDate = to;
    i.IsOwner = isOwner;
    return Stored(InsertInmate, i);
}

// The house most tests start from, written when it is made: the entrance
// "Lipová 12" with the flat 007 on the ground floor and the garage 1 in the
// basement, both recorded from January 2011. What else a test needs it
// adds: the owners below, or its own rows with the builders above.
struct TSmallHouse {
    TEntryRec Entry = AnEntry(QStringLiteral("Lipová 12"));
    TRoomRec Flat = ARoom(Entry.EntryId, QStringLiteral("007"), 0);
    TRoomRec Garage = ARoom(Entry.EntryId, QStringLiteral("1"), -1, rtGarage);

    // From January 2011 Ing. Ján Novák owns the flat and lives there, and
    // Mária Kováčová owns the garage.
    struct TOwners {
        TOwnerRec Flat, Garage;
    };
    TOwners AddOwners() const
    {
        const TPersonRec novak = APerson(QStringLiteral("Novák"), QStringLiteral("Ján"), QStringLiteral("Ing."));
        const TDateTime from = EncodeDate(2011, 1, 1);
        AnInmate(novak.PersonId, Flat.RoomId, from, NullDate, true);
        return {AnOwner(novak.PersonId, Flat.RoomId, from),
                AnOwner(APerson(QStringLiteral("Kováčová"), QStringLiteral("Mária")).PersonId, Garage.RoomId, from)};
    }
};

// The lists of the house as its tabs read them.
struct THouseLists {
    std::vector<TEntryRec> Entries;
    std::vector<TRoomRec> Rooms;
    std::vector<TOwnerRec> Owners;
    std::vector<TPersonRec> Persons;
    std::vector<TInmateRec> Inmates;

    THouseLists()
    {
        GetEntries(&Entries);
        GetRooms(&Rooms);
        GetOwners(&Owners);
        GetPersons(&Persons);
        GetInmates(&Inmates);
    }
};
