#pragma once
// A small house for the owners reports, its owners over 2011: in
// "Lipová 12" the garage 1 (Horváth since 2010), the flat 1 sold at the
// end of February (Kováčová to Ing. Ján Novák), the flat 2 owned for 2011
// only (Mgr. Eva Tóthová) and the flat 3 without an owner; in "Lipová 14"
// the flat 1 (Bieliková since 2008) and the flat 5 bought in June (Žitný).
// The report settings start from their defaults.

#include "MeterFixture.h"
#include "core/state/DbSettings.h"

class TOwnersReportTest : public TMeterTest {
protected:
    void SetUp() override
    {
        TMeterTest::SetUp();
        DbSettings = TDbSettings{};
    }

    // An ownership of the room by a new person of that name, the room's
    // number its variable symbol.
    static TOwnerRec AnOwnerNamed(const TRoomRec &room, const QString &lastName, const QString &firstName,
                                  const QString &title, TDateTime from, TDateTime to = NullDate)
    {
        TOwnerRec owner;
        owner.PersonId = APerson(lastName, firstName, title).PersonId;
        owner.RoomId = room.RoomId;
        owner.FromDate = from;
        owner.ToDate = to;
        owner.VarSymbol = room.Number;
        return Stored(InsertOwner, owner);
    }

    void BuildHouse()
    {
        const TEntryRec second = AnEntry(QStringLiteral("Lipová 14"));
        const TRoomRec garage = ARoom(Entry.EntryId, QStringLiteral("1"), -1, rtGarage);
        const TRoomRec flat1 = ARoom(Entry.EntryId, QStringLiteral("1"), 0);
        const TRoomRec flat2 = ARoom(Entry.EntryId, QStringLiteral("2"), 1);
        ARoom(Entry.EntryId, QStringLiteral("3"), 1);
        const TRoomRec other1 = ARoom(second.EntryId, QStringLiteral("1"), 0);
        const TRoomRec other5 = ARoom(second.EntryId, QStringLiteral("5"), 2);
        AnOwnerNamed(garage, QStringLiteral("Horváth"), QStringLiteral("Peter"), QString(), EncodeDate(2010, 1, 1));
        AnOwnerNamed(flat1, QStringLiteral("Kováčová"), QStringLiteral("Mária"), QString(), EncodeDate(2009, 1, 1),
                     EncodeDate(2011, 2, 28));
        AnOwnerNamed(flat1, QStringLiteral("Novák"), QStringLiteral("Ján"), QStringLiteral("Ing."),
                     EncodeDate(2011, 3, 1));
        AnOwnerNamed(flat2, QStringLiteral("Tóthová"), QStringLiteral("Eva"), QStringLiteral("Mgr."),
                     EncodeDate(2011, 1, 1), EncodeDate(2011, 12, 31));
        AnOwnerNamed(other1, QStringLiteral("Bieliková"), QStringLiteral("Anna"), QString(), EncodeDate(2008, 1, 1));
        AnOwnerNamed(other5, QStringLiteral("Žitný"), QStringLiteral("Ľubomír"), QString(), EncodeDate(2011, 6, 1));
    }
};
