/*
 * Fills a combo box with ownerships read from a test database and checks which items appear, in
 * what order and with what text. The combo is first filled from empty tables, then again after
 * entrances, rooms, persons and owners are inserted. The database object has to exist before the
 * first fill.
 */
#include "TestDatabase.h"
#include "core/base/Formatting.h"
#include "core/base/RoomKinds.h"
#include "core/ui/ComboHelpers.h"

#include <QComboBox>
#include <gtest/gtest.h>

TEST(OwnersCombo, EveryOwnershipInEntranceFloorAndRoomOrder)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    QComboBox combo;
    // This old item has to vanish: filling replaces the contents of the combo.
    combo.addItem(QStringLiteral("staré"));
    FillOwnersCombo(&combo, false);
    EXPECT_EQ(combo.count(), 0); // no owners, no "all" item
    FillOwnersCombo(nullptr, true);

    // The entrance with the lower id has the later name, so an order by EntryId instead of Name
    // would fail below.
    db.Exec({QStringLiteral("insert into Entries (EntryId, Name) values (1, 'Vchod B')"),
             QStringLiteral("insert into Entries (EntryId, Name) values (2, 'Vchod A')"),
             QStringLiteral("insert into Rooms (RoomId, EntryId, RoomType, Number, Floor) values (1, 1, 0, '1', 0)"),
             QStringLiteral("insert into Rooms (RoomId, EntryId, RoomType, Number, Floor) values (2, 2, 1, '7', 2)"),
             QStringLiteral("insert into Rooms (RoomId, EntryId, RoomType, Number, Floor) values (3, 2, 0, '3', 1)"),
             QStringLiteral("insert into Persons (PersonId, LastName) values (1, 'Horváth')"),
             QStringLiteral("insert into Persons (PersonId, LastName) values (2, 'Nagyová')"),
             QStringLiteral("insert into Owners (OwnerId, PersonId, RoomId, FromDate, ToDate) "
                            "values (10, 1, 1, '1.1.2000', '31.5.2009')"), // a former owner is listed too
             QStringLiteral("insert into Owners (OwnerId, PersonId, RoomId, FromDate) values (11, 2, 1, '1.6.2009')"),
             QStringLiteral("insert into Owners (OwnerId, PersonId, RoomId, FromDate) values (12, 2, 2, '1.1.2000')"),
             QStringLiteral("insert into Owners (OwnerId, PersonId, RoomId, FromDate) values (13, 1, 3, '1.1.2000')")});
    FillOwnersCombo(&combo, true);
    // Four ownerships and the "all" item, whose data is 0.
    ASSERT_EQ(combo.count(), 5);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Všetci vlastníci"));
    EXPECT_EQ(combo.itemData(0).toInt(), 0);
    // Vchod A floor 1, Vchod A floor 2, then Vchod B (two ownerships of one flat).
    EXPECT_EQ(combo.itemData(1).toInt(), 13);
    EXPECT_EQ(combo.itemData(2).toInt(), 12);
    EXPECT_EQ(combo.itemText(2), FloorCode(2) + QStringLiteral(" - ") +
                                     RoomKindAbbrevWithNumber(1, QStringLiteral("7")) + QStringLiteral("    Nagyová"));
    // Ownerships 10 and 11 share entrance, floor and room, so their mutual order is left open and
    // the ids are sorted before they are compared.
    std::vector<int> last{combo.itemData(3).toInt(), combo.itemData(4).toInt()};
    std::sort(last.begin(), last.end());
    EXPECT_EQ(last, (std::vector<int>{10, 11}));
}
