// The unit of work of a tab's save: committed as a whole, or rolled back with
// the database's refusal explained by the tab, by the known rules of the
// database, or shown under "Informácia".

#include "tests/core/ui/TestTab.h"

#include "TestDatabase.h"
#include "core/ui/MessageBox.h"
#include "db/DbError.h"
#include "db/SqlQuery.h"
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

    // The second row breaks the unique name: the first goes too, and the
    // rule is told in its Slovak words.
    EXPECT_FALSE(tab.WriteInTransaction([&](TTransaction &tx) {
        insert(tx, QStringLiteral("Hlavná 5"));
        insert(tx, QStringLiteral("Hlavná 1"));
    }));
    EXPECT_EQ(EntryNames().size(), 2u);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Caption, QStringLiteral("Zápis zamietnutý"));
    EXPECT_TRUE(boxes[0].Text.contains(QStringLiteral("Vchod s rovnakým názvom už existuje.")))
        << boxes[0].Text.toStdString();

    // An error of no known rule is shown with the engine's text.
    boxes.clear();
    EXPECT_FALSE(tab.WriteInTransaction([&](TTransaction &tx) {
        insert(tx, QStringLiteral("Hlavná 7"));
        TSqlQuery(tx).Exec(QStringLiteral("update NoSuchTable set X = 1"));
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
