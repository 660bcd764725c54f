/*
 * Checks how entrances and rooms are stored, ordered, refused and deleted, against a database made
 * anew for each test. A test writes rows through the table functions, reads them back through the
 * same layer, and turns to plain SQL where the records would hide a NULL or a cascade has to be
 * counted. Rows must be committed before they are counted, because the counts run in transactions
 * of their own.
 */
#include "Refusal.h"
#include "TestDatabase.h"
#include "tests/support/SmallHouse.h"

#include "db/SqlQuery.h"
#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"

#include <gtest/gtest.h>

namespace {
// Writes a room as "EntryId/Floor/Number", so that one comparison covers the whole order and a
// failure prints both lists.
QStringList Numbers(const std::vector<TRoomRec> &rooms)
{
    QStringList out;
    for (const auto &r : rooms)
        out << QStringLiteral("%1/%2/%3").arg(r.EntryId).arg(r.Floor).arg(r.Number);
    return out;
}

int CountTableRows(const QString &table)
{
    // The table name is pasted into the SQL text, as a name cannot be bound as a parameter, so
    // pass plain literals. The new transaction sees rows committed before it starts.
    TTransaction tr;
    tr.StartTransaction();
    return SelectValue(tr, QStringLiteral("select count(*) from %1").arg(table)).toInt();
}
} // namespace

TEST(RoomTables, RoomsOrderNumberAsTextAndFloorAsNumber)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    const TEntryRec zeta = AnEntry(QStringLiteral("Zvolenská 2")); // the lower id, the later name
    const TEntryRec alfa = AnEntry(QStringLiteral("Alžbetina 1"));
    // The insertion order matches neither expected order, so a reader without sorting fails. On
    // floor 2, "10" comes before "2" as text, while floor 10 comes after floor 2 as a number.
    ARoom(zeta.EntryId, QStringLiteral("3"), 10);
    ARoom(zeta.EntryId, QStringLiteral("2"), 2);
    ARoom(zeta.EntryId, QStringLiteral("10"), 2);
    ARoom(zeta.EntryId, QStringLiteral("9"), -1);
    ARoom(alfa.EntryId, QStringLiteral("1"), 0);

    const QString z = QString::number(zeta.EntryId), a = QString::number(alfa.EntryId);
    std::vector<TRoomRec> rooms;
    GetRooms(&rooms);
    EXPECT_EQ(Numbers(rooms), QStringList({z + "/-1/9", z + "/2/10", z + "/2/2", z + "/10/3", a + "/0/1"}));
    GetRoomsInEntryNameOrder(&rooms);
    EXPECT_EQ(Numbers(rooms), QStringList({a + "/0/1", z + "/-1/9", z + "/2/10", z + "/2/2", z + "/10/3"}));

    std::vector<TEntryRec> entries;
    GetEntries(&entries);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Name, alfa.Name);
}

TEST(RoomTables, RoomReadsBackWithItsDatesAndAnEmptyNumberAsNull)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    const TEntryRec entry = AnEntry(QStringLiteral("Hlavná 5"));
    TRoomRec room;
    room.EntryId = entry.EntryId;
    room.RoomType = rtGarage;
    // Two blanks count as no number: NULL is expected in the table and an empty string in the
    // record.
    room.Number = QStringLiteral("  ");
    room.Floor = -2;
    room.FromDate = EncodeDate(2011, 1, 1);
    room = Stored(InsertRoom, room);
    ARoom(entry.EntryId, QString()); // a second room without a number is no duplicate

    std::vector<TRoomRec> rooms;
    GetRooms(&rooms);
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[0].RoomId, room.RoomId);
    EXPECT_EQ(rooms[0].RoomType, rtGarage);
    EXPECT_TRUE(rooms[0].Number.isEmpty());
    EXPECT_EQ(rooms[0].Floor, -2);
    EXPECT_EQ(rooms[0].FromDate, EncodeDate(2011, 1, 1));
    EXPECT_EQ(rooms[0].ToDate, NullDate);
    TTransaction tr;
    tr.StartTransaction();
    // Counted in SQL because the record shows an empty string either way; the blank and the null
    // number must both have become NULL.
    EXPECT_EQ(SelectValue(tr, QStringLiteral("select count(*) from Rooms where Number is null")).toInt(), 2);
}

TEST(RoomTables, DuplicatesAreRefusedByTheirRuleNames)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    const TEntryRec entry = AnEntry(QStringLiteral("Hlavná 5"));
    const TRoomRec first = ARoom(entry.EntryId, QStringLiteral("1"));
    TRoomRec second = ARoom(entry.EntryId, QStringLiteral("2"));

    TEntryRec same;
    same.Name = entry.Name;
    EXPECT_TRUE(Refusal([&] { InsertEntry(TCommitted(), same); }).contains(QStringLiteral("UN_ENTRIES_NAME")));
    TEntryRec other = AnEntry(QStringLiteral("Hlavná 7"));
    other.Name = entry.Name;
    EXPECT_TRUE(Refusal([&] { UpdateEntry(TCommitted(), other); }).contains(QStringLiteral("UN_ENTRIES_NAME")));
    // The refused update left the row as it was, and the same record goes through once its name is
    // free.
    other.Name = QStringLiteral("Hlavná 9");
    UpdateEntry(TCommitted(), other);
    std::vector<TEntryRec> entries;
    GetEntries(&entries);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].Name, QStringLiteral("Hlavná 9"));

    // The copy still carries the key of first, yet the refusal has to name the unique rule on
    // entrance, type and number.
    TRoomRec copy = first;
    EXPECT_TRUE(
        Refusal([&] { InsertRoom(TCommitted(), copy); }).contains(QStringLiteral("UN_ROOMS_ENTRYID_ROOMTYPE_NUMBER")));
    second.Number = first.Number;
    EXPECT_TRUE(Refusal([&] {
                    UpdateRoom(TCommitted(), second);
                }).contains(QStringLiteral("UN_ROOMS_ENTRYID_ROOMTYPE_NUMBER")));
    second.Number = QStringLiteral("2");
    second.RoomType = rtGarage;
    second.Floor = 3;
    EXPECT_TRUE(Refusal([&] { UpdateRoom(TCommitted(), second); }).isEmpty()); // its own values are no duplicate
    copy.RoomType = rtGarage;
    EXPECT_TRUE(Refusal([&] { InsertRoom(TCommitted(), copy); }).isEmpty()); // another type, same number
    // Three rooms remain with distinct pairs of type and number: the first one, the garage 2 and
    // the garage 1.
    EXPECT_EQ(CountTableRows(QStringLiteral("Rooms")), 3);
}

TEST(RoomTables, DeletingEntrancesTakesTheirRoomsAndWhatHangsOnThem)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    const TEntryRec a = AnEntry(QStringLiteral("A"));
    const TEntryRec b = AnEntry(QStringLiteral("B"));
    const TRoomRec roomA = ARoom(a.EntryId, QStringLiteral("1"));
    const TRoomRec roomB = ARoom(b.EntryId, QStringLiteral("1"));
    const TPersonRec person = APerson(QStringLiteral("Nový"));
    AnOwner(person.PersonId, roomA.RoomId, EncodeDate(2011, 1, 1));
    AnInmate(person.PersonId, roomA.RoomId, EncodeDate(2011, 1, 1));
    TMeasureRec meter;
    meter.RoomId = roomA.RoomId;
    meter.MeasureTypeId = 3;
    meter = Stored(InsertMeasure, meter);
    TMeasurementRec value;
    value.MeasureId = meter.MeasureId;
    value.ReadingDate = EncodeDate(2011, 1, 1);
    Stored(InsertMeasurement, value);

    // The reading hangs on the meter and the meter on the room, so Measurements empties only if
    // the cascade runs through both. The person belongs to no room and stays.
    DeleteEntry(TCommitted(), a);
    for (const char *table : {"Owners", "Inmates", "Measures", "Measurements"})
        EXPECT_EQ(CountTableRows(QString::fromLatin1(table)), 0) << table;
    EXPECT_EQ(CountTableRows(QStringLiteral("Persons")), 1);

    AnOwner(person.PersonId, roomB.RoomId, EncodeDate(2011, 1, 1));
    TRoomRec gone = roomB;
    DeleteRoom(TCommitted(), gone);
    EXPECT_EQ(CountTableRows(QStringLiteral("Owners")), 0);
    ARoom(b.EntryId, QStringLiteral("7"));
    AnEntry(QStringLiteral("C"));
    // Entrance B with its room 7 and the roomless entrance C go in one call, so both tables end at
    // zero.
    DeleteAllEntries(TCommitted());
    EXPECT_EQ(CountTableRows(QStringLiteral("Entries")), 0);
    EXPECT_EQ(CountTableRows(QStringLiteral("Rooms")), 0);
}
