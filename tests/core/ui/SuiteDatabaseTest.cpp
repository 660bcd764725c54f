// A database that the tests of a suite only read is written by the suite's
// first test; the later ones of the same run read it, and what the build
// gave, without writing it again.

#include "tests/support/SuiteDatabase.h"
#include "db/tables/Entries.h"
#include "tests/support/SmallHouse.h"

#include <gtest/gtest.h>

namespace {

int Builds = 0;

struct TTwoEntrances {
    TEntryRec First, Second;

    void Build()
    {
        ++Builds;
        First = AnEntry(QStringLiteral("Lipová 12"));
        Second = AnEntry(QStringLiteral("Lipová 14"));
    }
};

using SuiteDatabase = TSuiteDatabaseTest<TTwoEntrances>;

std::vector<TEntryRec> StoredEntries()
{
    std::vector<TEntryRec> entries;
    GetEntries(&entries);
    return entries;
}

TEST_F(SuiteDatabase, TheFirstTestWritesIt)
{
    EXPECT_EQ(Builds, 1);
    ASSERT_EQ(StoredEntries().size(), 2u);
    EXPECT_EQ(StoredEntries()[1].EntryId, Second.EntryId);
}

TEST_F(SuiteDatabase, ALaterTestReadsItAndTheRecordsTheBuildGave)
{
    EXPECT_EQ(Builds, 1);
    ASSERT_EQ(StoredEntries().size(), 2u);
    EXPECT_EQ(First.Name, QStringLiteral("Lipová 12"));
    EXPECT_EQ(StoredEntries()[0].EntryId, First.EntryId);
    EXPECT_EQ(Second.Name, QStringLiteral("Lipová 14"));
}

} // namespace
