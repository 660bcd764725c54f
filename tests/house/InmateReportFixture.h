#pragma once
// A small house for the inmates reports, as the lists of the inmates tab
// hold it, on the report day 1 March 2011:
//  Lipová 12: garage 1 of Pavol Bielik without inmates; flat 1 of Ing. Ján
//   Novák living there with his wife and son; flat 2 of Jozef Kováč until
//   February, of Milan Horváth from March, without inmates; flat 3 ended in
//   January.
//  Lipová 14: flat 1 of Anna Tóthová living there, her husband until
//   February, her daughter from March; flat 2 without owner or inmates.

#include "db/Nulls.h"
#include "db/tables/Entries.h"
#include "db/tables/Inmates.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"
#include "house/InmateReportLines.h"

#include <vector>

struct TInmateReportHouse {
    std::vector<TEntryRec> Entries;
    std::vector<TRoomRec> Rooms;
    std::vector<TOwnerRec> Owners;
    std::vector<TInmateRec> Inmates;
    std::vector<TPersonRec> Persons;

    TInmateReportHouse()
    {
        Entries = {{1, QStringLiteral("Lipová 12")}, {2, QStringLiteral("Lipová 14")}};
        const auto room = [this](int32_t id, int32_t entry, int32_t type, const char *number, int32_t floor,
                                 TDateTime toDate = NullDate) {
            TRoomRec r;
            r.RoomId = id;
            r.EntryId = entry;
            r.RoomType = type;
            r.Number = QString::fromLatin1(number);
            r.Floor = floor;
            r.FromDate = EncodeDate(2011, 1, 1);
            r.ToDate = toDate;
            Rooms.push_back(r);
        };
        // In the order of GetRooms: entrance, floor, number.
        room(4, 1, rtGarage, "1", -1);
        room(1, 1, rtFlat, "1", 0);
        room(2, 1, rtFlat, "2", 0);
        room(3, 1, rtFlat, "3", 1, EncodeDate(2011, 1, 31));
        room(5, 2, rtFlat, "1", 0);
        room(6, 2, rtFlat, "2", 1);
        const auto person = [this](int32_t id, const char *lastName, const char *firstName, const char *title = "") {
            TPersonRec p;
            p.PersonId = id;
            p.LastName = QString::fromUtf8(lastName);
            p.FirstName = QString::fromUtf8(firstName);
            p.Title = QString::fromUtf8(title);
            Persons.push_back(p);
        };
        person(1, "Novák", "Ján", "Ing.");
        person(2, "Nováková", "Eva");
        person(3, "Novák", "Peter");
        person(4, "Kováč", "Jozef");
        person(5, "Horváth", "Milan");
        person(6, "Tóthová", "Anna");
        person(7, "Tóth", "Marek");
        person(8, "Tóthová", "Lucia");
        person(9, "Bielik", "Pavol");
        const auto owner = [this](int32_t id, int32_t roomId, int32_t personId, TDateTime fromDate,
                                  TDateTime toDate = NullDate) {
            TOwnerRec o;
            o.OwnerId = id;
            o.RoomId = roomId;
            o.PersonId = personId;
            o.FromDate = fromDate;
            o.ToDate = toDate;
            Owners.push_back(o);
        };
        // In the order of GetOwners: ended ones first.
        owner(2, 2, 4, EncodeDate(2011, 1, 1), EncodeDate(2011, 2, 28));
        owner(1, 1, 1, EncodeDate(2011, 1, 1));
        owner(3, 2, 5, EncodeDate(2011, 3, 1));
        owner(4, 5, 6, EncodeDate(2011, 1, 1));
        owner(5, 4, 9, EncodeDate(2011, 1, 1));
        const auto inmate = [this](int32_t id, int32_t roomId, int32_t personId, bool isOwner, const char *relationship,
                                   TDateTime fromDate, TDateTime toDate = NullDate) {
            TInmateRec i;
            i.InmateId = id;
            i.RoomId = roomId;
            i.PersonId = personId;
            i.IsOwner = isOwner;
            i.Relationship = QString::fromUtf8(relationship);
            i.FromDate = fromDate;
            i.ToDate = toDate;
            Inmates.push_back(i);
        };
        // In the order of GetInmates: ended ones first, then owners, by FromDate.
        inmate(4, 5, 7, false, "manžel", EncodeDate(2011, 1, 1), EncodeDate(2011, 2, 28));
        inmate(1, 1, 1, true, "", EncodeDate(2011, 1, 1));
        inmate(5, 5, 6, true, "", EncodeDate(2011, 1, 1));
        inmate(2, 1, 2, false, "manželka", EncodeDate(2011, 1, 1));
        inmate(3, 1, 3, false, "syn", EncodeDate(2011, 1, 1));
        inmate(6, 5, 8, false, "dcéra", EncodeDate(2011, 3, 1));
    }

    TInmateReportSource Source() const { return {Entries, Rooms, Owners, Inmates, Persons}; }
    static TDateTime ReportDay() { return EncodeDate(2011, 3, 1); }
};
