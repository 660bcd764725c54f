#pragma once
// The small house (TSmallHouse) for the owners and inmates: the entrance
// "Lipová 12" with the flat 007 on the ground floor and the garage 1 in the
// basement, and readers of the tables that the owners and inmates write.

#include "HouseFixture.h"
#include "db/tables/Entries.h"
#include "db/tables/Inmates.h"
#include "db/tables/OwnerBankAccounts.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"
#include "db/tables/Sipos.h"

class TOwnerTest : public THouseTest {
protected:
    TEntryRec Entry;
    TRoomRec Flat, Garage;

    void SetUp() override
    {
        THouseTest::SetUp();
        const TSmallHouse house;
        Entry = house.Entry;
        Flat = house.Flat;
        Garage = house.Garage;
    }

    // A room of the entrance not yet stored.
    TRoomRec ARoom(int32_t type, const QString &number, int32_t floor) const
    {
        TRoomRec room;
        room.RoomId = -1;
        room.EntryId = Entry.EntryId;
        room.RoomType = type;
        room.Number = number;
        room.Floor = floor;
        room.FromDate = EncodeDate(2011, 1, 1);
        room.ToDate = NullDate;
        return room;
    }

    // A new person (PersonId -1) of that name.
    static TPersonRec APerson(const QString &lastName, const QString &firstName = QString(),
                              const QString &title = QString())
    {
        TPersonRec person;
        person.PersonId = -1;
        person.LastName = lastName;
        person.FirstName = firstName;
        person.Title = title;
        return person;
    }

    template <class TRec> static std::vector<TRec> Stored(void (*read)(std::vector<TRec> *))
    {
        std::vector<TRec> list;
        read(&list);
        return list;
    }
    static std::vector<TPersonRec> StoredPersons() { return Stored(&GetPersons); }
    static std::vector<TOwnerRec> StoredOwners() { return Stored(&GetOwners); }
    static std::vector<TInmateRec> StoredInmates() { return Stored(&GetInmates); }
    static std::vector<TOwnerBankAccountRec> StoredAccounts() { return Stored(&GetOwnerBankAccounts); }
    static std::vector<TSipoRec> StoredSipos() { return Stored(&GetSipos); }
};
