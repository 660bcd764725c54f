/*
 * Fills combo boxes from rows a test inserts and checks which dates appear. Repeated dates must
 * merge into one item, and each fill must drop what the combo held before.
 */
#include "core/ui/DateCombos.h"
#include "TestDatabase.h"

#include <QComboBox>
#include <gtest/gtest.h>

TEST(DateCombos, OneItemPerDayTheRemindersWereComputedTo)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    db.Exec(QStringLiteral("insert into Rooms (RoomId, RoomType) values (1, 1)"));
    db.Exec(QStringLiteral("insert into Owners (OwnerId, RoomId) values (1, 1)"));
    // Four rows but two distinct dates, 31.3. three times and 30.4. once, so two items are
    // expected.
    for (const char *day : {"31.3.2009", "30.4.2009", "31.3.2009", "31.3.2009"})
        db.Exec(QStringLiteral("insert into Reminders (OwnerId, ReminderType, CalcToDate, IssueDate, Balance, Penalty) "
                               "values (1, 1, '%1', '%1', 10, 0)")
                    .arg(QString::fromLatin1(day)));

    QComboBox combo;
    combo.addItem(QStringLiteral("staré"));
    FillReminderDates(&combo);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("31.03.2009"));
    EXPECT_EQ(combo.itemText(1), QStringLiteral("30.04.2009"));
    EXPECT_EQ(combo.itemData(0).toDate(), QDate(2009, 3, 31));

    FillPenaltyDates(&combo); // no notices
    EXPECT_EQ(combo.count(), 0);
    // A null combo must be accepted and ignored.
    FillPenaltyDates(nullptr);
}
