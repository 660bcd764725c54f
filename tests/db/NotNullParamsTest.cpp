#include "Refusal.h"
#include "TestDatabase.h"
#include "tests/support/SmallHouse.h"

#include "db/SqlQuery.h"
#include "db/SqlValues.h"
#include "db/tables/MassReadings.h"
#include "db/tables/OwnerBankAccounts.h"

#include <gtest/gtest.h>

// The driver would write a zero or an empty text where a NOT NULL column
// gets NULL; such writes are refused and change nothing.
TEST(NotNullParams, NullIntoNotNullColumnIsRefusedNotZeroed)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    const TRoomRec room = ARoom(AnEntry(QStringLiteral("A")).EntryId, QStringLiteral("1"));
    const TOwnerRec owner = AnOwner(APerson(QStringLiteral("B")).PersonId, room.RoomId, EncodeDate(2011, 1, 1));

    TTransaction tx;
    TOwnerBankAccountRec account{0, owner.OwnerId, QString(), QStringLiteral("0900")};
    EXPECT_TRUE(Refusal([&] {
                    InsertOwnerBankAccount(TCommitted(), account);
                }).contains(QStringLiteral("ACCOUNTNR\", value \"*** null ***\"")));
    TMassReadingRec mass{NullId, 3, NullDate};
    EXPECT_TRUE(Refusal([&] {
                    InsertMassReading(TCommitted(), mass);
                }).contains(QStringLiteral("READINGDATE\", value \"*** null ***\"")));
    std::vector<TOwnerBankAccountRec> accounts;
    GetOwnerBankAccounts(&accounts);
    EXPECT_TRUE(accounts.empty());

    // Nullable columns still take NULL, also where a name is used twice.
    tx.StartTransaction();
    TSqlQuery q(tx);
    q.Exec(QStringLiteral("update Owners set ToDate = :D, FromDate = :D where OwnerId = :Id"),
           {{QStringLiteral("D"), DateParam(NullDate)}, {QStringLiteral("Id"), owner.OwnerId}});
    // A NULL compared in a condition is no write.
    q.Exec(QStringLiteral("delete from Measurements where ReadingDate = :D"),
           {{QStringLiteral("D"), DateParam(NullDate)}});
    tx.Commit();
}
