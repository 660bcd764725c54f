// The fixed accounting items: named as a new database names them, and a
// file that lacks one that a unit of work needs is told in Slovak.
#include "core/rules/FixedPurposes.h"

#include "TestDatabase.h"
#include "db/tables/Accounts.h"
#include "db/tables/Purposes.h"

#include <gtest/gtest.h>

TEST(FixedPurposes, NamedAsANewDatabaseNamesThem)
{
    // Both bookkeeping modes are covered, each with a new database that is closed at the end of
    // its pass, before the next one opens.
    for (const auto schema : {TTestDatabase::Schema::SingleEntry, TTestDatabase::Schema::DoubleEntry}) {
        const TBookkeeping mode = BookkeepingOf(schema);
        SCOPED_TRACE(mode == TBookkeeping::SingleEntry ? "single entry" : "double entry");
        TTestDatabase db(schema);
        std::vector<TPurposeRec> purposes;
        if (mode == TBookkeeping::SingleEntry)
            GetPurposes(&purposes);
        else
            GetDPurposes(&purposes);
        // Single entry has the fixed items 1 to 5, double entry 1 to 10; changing either set means
        // changing this bound too.
        const int32_t last = mode == TBookkeeping::SingleEntry ? 5 : 10;
        for (int32_t id = 1; id <= last; ++id) {
            const auto held = std::find_if(purposes.begin(), purposes.end(),
                                           [id](const TPurposeRec &purpose) { return purpose.PurposeId == id; });
            // Stops the test here when an item is absent, since the next line dereferences the
            // iterator.
            ASSERT_NE(held, purposes.end()) << id;
            EXPECT_EQ(FixedPurposeName(mode, id), held->Name) << id;
        }
        // Ids just outside the range, on both sides, have no fixed name and give an empty string.
        EXPECT_EQ(FixedPurposeName(mode, last + 1), QString());
        EXPECT_EQ(FixedPurposeName(mode, 0), QString());
        // An empty text means that nothing is missing.
        EXPECT_EQ(MissingFixedPurposeText(mode, {1, 2}), QString());
    }
}

TEST(FixedPurposes, TheFirstItemAFileLacksIsNamed)
{
    // Each case removes a different one of the two items asked for, so the text must name the
    // absent one and not simply the first in the list. Line breaks and trailing spaces are
    // compared exactly.
    const struct {
        TTestDatabase::Schema Schema;
        const char *Deleted;
        QString Missing;
    } cases[] = {
        {TTestDatabase::Schema::SingleEntry, "delete from Purposes where PurposeId = 2",
         QStringLiteral("V databáze chýba účtovná položka 2 „Zálohy od vlastníkov“.   \r\n\n"
                        "Doklady s ňou nie je možné vytvoriť.   ")},
        {TTestDatabase::Schema::DoubleEntry, "delete from DPurposes where PurposeId = 1",
         QStringLiteral("V databáze chýba účtovná položka 1 „Nezaúčtované“.   \r\n\n"
                        "Doklady s ňou nie je možné vytvoriť.   ")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Deleted);
        TTestDatabase db(c.Schema);
        db.Exec(QString::fromLatin1(c.Deleted));
        EXPECT_EQ(MissingFixedPurposeText(BookkeepingOf(c.Schema), {1, 2}), c.Missing);
    }
}
