#pragma once
// Small builders of house rows for the table tests: each stores one row in a
// unit of work of its own and returns the stored record.

#include "TestDatabase.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "db/tables/Entries.h"
#include "db/tables/Inmates.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"

#include <QString>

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

inline TRoomRec ARoom(int32_t entryId, const QString &number, int32_t floor = 0)
{
    TRoomRec r;
    r.EntryId = entryId;
    r.RoomType = rtFlat;
    r.Number = number;
    r.Floor = floor;
    r.FromDate = EncodeDate(2011, 1, 1);
    return Stored(InsertRoom, r);
}

inline TPersonRec APerson(const QString &lastName)
{
    TPersonRec p;
    p.LastName = lastName;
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

// The text of the database's refusal of a write (empty when it succeeded).
template <class Body> QString Refusal(Body &&body)
{
    try {
        body();
    } catch (const TDbError &e) {
        return e.Text();
    }
    return QString();
}
