// The unit of work of a tab's save: committed as a whole, or rolled back with
// the database's refusal explained by the tab or shown under "Informácia".

#include "tests/core/ui/TestTab.h"

#include "TestDatabase.h"
#include "core/ui/MessageBox.h"
#include "db/DbError.h"
#include "db/tables/Entries.h"

#include <gtest/gtest.h>

namespace {

class TWritingTab : public TTestTab {
public:
    using TfrmTab::WriteInTransaction;
};

std::vector<QString> EntryNames()
{
    std::vector<TEntryRec> entries;
    GetEntries(&entries);
    std::vector<QString> names;
    for (const TEntryRec &entry : entries)
        names.push_back(entry.Name);
    return names;
}

} // namespace

TEST(TabWrite, AUnitOfWorkCommitsWholeOrNotAtAll)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    std::vector<TMessageRequest> boxes;
    TScopedMessageHook hook([&](const TMessageRequest &request) {
        boxes.push_back(request);
        return TMsgResult::OK;
    });
    TWritingTab tab;
    const auto insert = [](TTransaction &tx, const QString &name) {
        TEntryRec entry{-1, name};
        InsertEntry(&tx, entry);
    };

    EXPECT_TRUE(tab.WriteInTransaction([&](TTransaction &tx) {
        insert(tx, QStringLiteral("Hlavná 1"));
        insert(tx, QStringLiteral("Hlavná 3"));
    }));
    EXPECT_EQ(EntryNames().size(), 2u);
    EXPECT_TRUE(boxes.empty());

    // The second row breaks the unique name: the first goes too.
    EXPECT_FALSE(tab.WriteInTransaction([&](TTransaction &tx) {
        insert(tx, QStringLiteral("Hlavná 5"));
        insert(tx, QStringLiteral("Hlavná 1"));
    }));
    EXPECT_EQ(EntryNames().size(), 2u);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Caption, QStringLiteral("Informácia"));

    // The tab explains a refusal it knows, and nothing else is shown.
    boxes.clear();
    bool explained = false;
    EXPECT_FALSE(tab.WriteInTransaction([&](TTransaction &tx) { insert(tx, QStringLiteral("Hlavná 3")); },
                                        [&](const TDbError &error) {
                                            explained = error.Mentions(QStringLiteral("UN_ENTRIES_NAME"));
                                            return explained;
                                        }));
    EXPECT_TRUE(explained);
    EXPECT_TRUE(boxes.empty());
}
