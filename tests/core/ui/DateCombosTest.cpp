/*
 * Checks how combo boxes are filled with dates from the database and how a date and time is packed
 * into 32 bits. The first two tests insert rows into a test database, call a fill function and
 * compare the item texts and the packed date each item carries. The fill functions take only the
 * combo, so the database object must be open before they are called. The last test needs no
 * database and runs the packing and unpacking over a table of edge values.
 */
#include "core/ui/DateCombos.h"
#include "TestDatabase.h"
#include "core/base/DosDateTime.h"

#include <QComboBox>
#include <gtest/gtest.h>

TEST(DateCombos, OneItemPerDayTheRemindersWereComputedTo)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    db.Exec(QStringLiteral("insert into Rooms (RoomId, RoomType) values (1, 1)"));
    db.Exec(QStringLiteral("insert into Owners (OwnerId, RoomId) values (1, 1)"));
    // Four rows hold two different days, 31 March three times, so the count of 2 below shows that
    // equal days share one item. A single arg call fills both places marked %1, giving both date
    // columns the same day.
    for (const char *day : {"31.3.2009", "30.4.2009", "31.3.2009", "31.3.2009"})
        db.Exec(QStringLiteral("insert into Reminders (OwnerId, ReminderType, CalcToDate, IssueDate, Balance, Penalty) "
                               "values (1, 1, '%1', '%1', 10, 0)")
                    .arg(QString::fromLatin1(day)));

    QComboBox combo;
    // An item left from before; it must be gone after the fill, or the count would be 3.
    combo.addItem(QStringLiteral("staré"));
    FillReminderDates(&combo);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("31.03.2009"));
    EXPECT_EQ(combo.itemText(1), QStringLiteral("30.04.2009"));
    // The day packed as a DOS date: year 29 after 1980, month 3, day 31; no time.
    EXPECT_EQ(combo.itemData(0).toUInt() >> 16, 0x3A7Fu);
    EXPECT_EQ(combo.itemData(0).toUInt() & 0xFFFFu, 0u);
    EXPECT_EQ(UnpackDosDateTime(combo.itemData(1).toUInt()), EncodeDate(2009, 4, 30));

    // The combo still holds the two reminder days here, so a count of 0 proves that an empty
    // result also clears it.
    FillPenaltyDates(&combo); // no notices
    EXPECT_EQ(combo.count(), 0);
    // A null combo must be accepted and simply skipped.
    FillPenaltyDates(nullptr);
}

TEST(DateCombos, OneItemPerMonthOfTheAdvancePlansCarryingThePackedDate)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    db.Exec(QStringLiteral("insert into Rooms (RoomId, RoomType) values (1, 1)"));
    db.Exec(QStringLiteral("insert into Owners (OwnerId, RoomId) values (1, 1)"));
    db.Exec(QStringLiteral("insert into Owners (OwnerId, RoomId) values (2, 1)"));
    // Both owners have a plan from 1 March 2009, which must give one item. The 1979 row goes in
    // last but is expected first, so the items follow the date and not the order of insertion.
    for (const auto &[owner, day] :
         {std::pair{1, "1.3.2009"}, std::pair{2, "1.3.2009"}, std::pair{1, "1.1.2010"}, std::pair{2, "1.12.1979"}})
        db.Exec(QStringLiteral("insert into AdvancePlans (OwnerId, FromDate, Payment) values (%1, '%2', 10)")
                    .arg(owner)
                    .arg(QString::fromLatin1(day)));

    QComboBox combo;
    combo.addItem(QStringLiteral("staré"));
    FillAdvancePlanDates(&combo);
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("od 12 / 1979"));
    EXPECT_EQ(combo.itemText(1), QStringLiteral("od 03 / 2009"));
    EXPECT_EQ(combo.itemText(2), QStringLiteral("od 01 / 2010"));
    // A month that cannot be packed still gets its item; only the data is 0.
    EXPECT_EQ(combo.itemData(0).toUInt(), 0u); // before 1980
    EXPECT_EQ(combo.itemData(1).toUInt(), (29u << 25) | (3u << 21) | (1u << 16));
    EXPECT_EQ(UnpackDosDateTime(combo.itemData(2).toUInt()), EncodeDate(2010, 1, 1));

    FillAdvancePlanDates(nullptr);
}

TEST(DosDateTime, PacksDateAndTimeIntoTheBitsOfAFileTime)
{
    const auto at = [](int y, int mo, int d, int h, int mi, int s) {
        return DateTimeFromQDateTime(QDateTime(QDate(y, mo, d), QTime(h, mi, s)));
    };
    struct TCase {
        const char *Name;
        TDateTime Value;
        uint32_t Packed;
        TDateTime Unpacked; // what the packed value reads back as
    };
    // The year takes 7 bits counted from 1980, so 127 gives 2107 as the last one. Seconds are
    // stored halved: 58 becomes 29 and reads back whole, while 5 becomes 2 and reads back as 4.
    // Dates out of range pack to 0, which unpacks to NullDate.
    const TCase cases[] = {
        {"first day", at(1980, 1, 1, 0, 0, 0), (1u << 21) | (1u << 16), at(1980, 1, 1, 0, 0, 0)},
        {"every field", at(2009, 3, 31, 23, 59, 58),
         (29u << 25) | (3u << 21) | (31u << 16) | (23u << 11) | (59u << 5) | 29u, at(2009, 3, 31, 23, 59, 58)},
        {"odd second taken down", at(2026, 12, 14, 8, 30, 5),
         (46u << 25) | (12u << 21) | (14u << 16) | (8u << 11) | (30u << 5) | 2u, at(2026, 12, 14, 8, 30, 4)},
        {"last year", at(2107, 12, 31, 0, 0, 0), (127u << 25) | (12u << 21) | (31u << 16), at(2107, 12, 31, 0, 0, 0)},
        {"before 1980", at(1979, 12, 31, 12, 0, 0), 0u, NullDate},
        {"after 2107", at(2108, 1, 1, 0, 0, 0), 0u, NullDate},
        {"no date", NullDate, 0u, NullDate},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(PackDosDateTime(c.Value), c.Packed);
        EXPECT_DOUBLE_EQ(UnpackDosDateTime(c.Packed), c.Unpacked);
    }
    // Day 30 and month 2 both fit their bits, so the unpacking has to check the calendar as well.
    EXPECT_EQ(UnpackDosDateTime((29u << 25) | (2u << 21) | (30u << 16)), NullDate); // 30 February
}
