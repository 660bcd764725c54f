// The rules of the purposes without widgets: the ticks of the services and
// the links they give, the usage check against the stored entries, the
// groups offered, and the writers on a database.

#include "bookkeeping/purposes/PurposeRules.h"
#include "bookkeeping/purposes/ServiceTicks.h"
#include "core/rules/ConstraintTexts.h"
#include "db/DbError.h"
#include "tests/support/ServiceRows.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {
const TServiceGroupList KGroups{{1, QStringLiteral("Služby"), 0}, {2, QStringLiteral("Fond opráv"), 0}};

// The defaults describe a service that takes advances and is not allocable. Heat turns both around
// (0 and true), which lets the tests tell the advance rule from the statement rule.
TServiceRec Service(int32_t id, int32_t group, const QString &name, int32_t advances = 1, bool allocable = false)
{
    TServiceRec service;
    service.ServiceId = id;
    service.ServiceGroupId = group;
    service.Name = name;
    service.AdvanceMeasTypeId = advances;
    service.IsAllocable = allocable;
    return service;
}

// Water (10) has the parts cold (1) and hot (2); heat (11) none; the fund (20) none.
const TServiceList KServices{Service(10, 1, QStringLiteral("Voda")), Service(11, 1, QStringLiteral("Teplo"), 0, true),
                             Service(20, 2, QStringLiteral("Fond opráv"))};
const TServicePartList KParts{{1, 10, QStringLiteral("Studená voda"), 1}, {2, 10, QStringLiteral("Teplá voda"), 2}};

// Googletest makes a new fixture object for each test, and SetUp builds the rows again, so ticks
// left by one test do not reach the next.
struct PurposeServiceTicks : ::testing::Test {
    TServiceTicks Ticks;
    void SetUp() override { Ticks.Build(KGroups, KServices, KParts); }
    // The service id matters for the undivided part: its row has the id 0, which does not say
    // which service it belongs to. The other kinds are found by their own id, so the default 0 is
    // enough for them.
    TTick State(TNodeKind kind, int32_t id, int32_t serviceId = 0) const
    {
        return Ticks.Rows()[Ticks.Find(kind, id, serviceId)].State;
    }
    using TLink = std::pair<int32_t, int32_t>; // service, part (-1 whole)
    // The link's own id and its purpose id are dropped, so links just made from ticks can be
    // compared with a plain list. A wrong purpose id would therefore not show here.
    static std::vector<TLink> Pairs(const std::vector<TPurposeServiceRec> &links)
    {
        std::vector<TLink> pairs;
        for (const TPurposeServiceRec &link : links)
            pairs.emplace_back(link.ServiceId, link.ServicePartId);
        return pairs;
    }
};

// Sets what the usage check is tested with. The service is not on the entry: it comes from the
// split with the same entry id.
TBookEntryRec Entry(int32_t id, int32_t purposeId, int32_t partId)
{
    TBookEntryRec entry;
    entry.BookEntryId = id;
    entry.PurposeId = purposeId;
    entry.ServicePartId = partId;
    return entry;
}
} // namespace

TEST_F(PurposeServiceTicks, RowsFollowTheServicesAndTheirParts)
{
    std::vector<std::pair<TNodeKind, int32_t>> rows;
    for (const TTickRow &row : Ticks.Rows())
        rows.emplace_back(row.Kind, row.Id);
    // Water has parts, so it gets a row for the undivided part in front of them. Heat and the fund
    // have none and show a single row.
    const std::vector<std::pair<TNodeKind, int32_t>> expected{
        {nkServiceGroup, 1}, {nkService, 10}, {nkUnbrokenPart, 0}, {nkServicePart, 1},
        {nkServicePart, 2},  {nkService, 11}, {nkServiceGroup, 2}, {nkService, 20}};
    EXPECT_EQ(rows, expected);
}

TEST_F(PurposeServiceTicks, LinksShowAsTicksAndTicksGiveLinks)
{
    // A whole-service link ticks the service and all its rows.
    Ticks.ShowLinks({{1, 7, 10, -1}, {2, 8, 11, -1}}, 7);
    // A link reads id, purpose, service, part. Of the two links given, the first belongs to
    // purpose 7, and its -1 stands for the whole of water.
    EXPECT_EQ(State(nkService, 10), TTick::Ticked);
    EXPECT_EQ(State(nkUnbrokenPart, 0, 10), TTick::Ticked);
    EXPECT_EQ(State(nkServicePart, 2), TTick::Ticked);
    EXPECT_EQ(State(nkService, 11), TTick::Unticked); // the other purpose's link
    // Water is ticked and heat is not, so their common group shows the state between.
    EXPECT_EQ(State(nkServiceGroup, 1), TTick::Mixed);
    // Four rows of water are ticked, yet one link goes to the store. The part rows under a whole
    // service are display and must not become links of their own.
    EXPECT_EQ(Pairs(Ticks.LinksToStore(7)), (std::vector<TLink>{{10, -1}}));

    // Part links: the service is mixed, even with every part row ticked.
    Ticks.ShowLinks({{1, 7, 10, 0}, {2, 7, 10, 1}, {3, 7, 10, 2}}, 7);
    // Loading keeps the difference between three part links and one whole link. If the service
    // turned to ticked here, storing it unchanged would replace {10, 0}, {10, 1} and {10, 2} by
    // {10, -1}.
    EXPECT_EQ(State(nkService, 10), TTick::Mixed);
    EXPECT_EQ(Pairs(Ticks.LinksToStore(7)), (std::vector<TLink>{{10, 0}, {10, 1}, {10, 2}}));

    // Clicks: a part row makes the service mixed; the last part row ticks it whole.
    Ticks.Clear();
    // Starts from no ticks. With one of three part rows ticked, the service is mixed and the one
    // part is stored.
    Ticks.Click(Ticks.Find(nkUnbrokenPart, 0, 10), true);
    EXPECT_EQ(State(nkService, 10), TTick::Mixed);
    EXPECT_EQ(Pairs(Ticks.LinksToStore(7)), (std::vector<TLink>{{10, 0}}));
    // These two clicks complete the three part rows. Here the service does become ticked, unlike
    // after loading the same three part links.
    Ticks.Click(Ticks.Find(nkServicePart, 1), true);
    Ticks.Click(Ticks.Find(nkServicePart, 2), true);
    EXPECT_EQ(State(nkService, 10), TTick::Ticked);
    // The completed service is stored as one whole link, not as three part links.
    EXPECT_EQ(Pairs(Ticks.LinksToStore(7)), (std::vector<TLink>{{10, -1}}));
    // The usage check sees the whole service and every ticked part.
    EXPECT_EQ(Pairs(Ticks.LinksOffered(7)), (std::vector<TLink>{{10, -1}, {10, 0}, {10, 1}, {10, 2}}));

    // A group click ticks or unticks everything under it.
    Ticks.Click(Ticks.Find(nkServiceGroup, 1), true);
    EXPECT_EQ(State(nkServiceGroup, 1), TTick::Ticked);
    // The group click reaches heat too, which has no part rows and so gives a whole link.
    EXPECT_EQ(Pairs(Ticks.LinksToStore(7)), (std::vector<TLink>{{10, -1}, {11, -1}}));
    Ticks.Click(Ticks.Find(nkServiceGroup, 1), false);
    EXPECT_FALSE(Ticks.AnyTicked());
    EXPECT_TRUE(Ticks.LinksToStore(7).empty());
}

// A fixed purpose has no links of its own to show. Its ticks are worked out from its flags and its
// service group for each service.
TEST_F(PurposeServiceTicks, FixedPurposesShowComputedTicks)
{
    TPurposeRec advances;
    advances.IsAdvancePayment = true;
    advances.ServiceGroupId = 1;
    // The copy keeps service group 1. Both flags are then set, so the two purposes differ in their
    // kind and nothing else.
    TPurposeRec statement = advances;
    statement.IsAdvancePayment = false;
    statement.IsStatementPayment = true;
    const struct {
        const char *What;
        TPurposeRec Purpose;
        TTick Water, Heat, Fund;
    } cases[] = {
        {"advance payment: services of its group with advances", advances, TTick::Ticked, TTick::Unticked,
         TTick::Unticked},
        {"statement payment: also the allocable ones", statement, TTick::Ticked, TTick::Ticked, TTick::Unticked}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        // Looks the service up by id, because the tick rows know ids while the rule wants the
        // whole record. An unknown id counts as not ticked.
        auto ticks = [&](int32_t serviceId) {
            for (const TServiceRec &service : KServices)
                if (service.ServiceId == serviceId)
                    return FixedPurposeTicksService(c.Purpose, service);
            return false;
        };
        // The second callback answers for the part rows. It is true for the undivided part of a
        // ticked service and false for real parts, so cold water stays unticked under a ticked
        // water. This differs from a whole link, which ticks the part rows as well.
        Ticks.ShowComputed(ticks, [&](int32_t serviceId, int32_t partId) { return partId == 0 && ticks(serviceId); });
        EXPECT_EQ(State(nkService, 10), c.Water);
        EXPECT_EQ(State(nkUnbrokenPart, 0, 10), c.Water);
        EXPECT_EQ(State(nkServicePart, 1), TTick::Unticked);
        EXPECT_EQ(State(nkService, 11), c.Heat);
        // The fund takes advances like water but belongs to service group 2, so the group of the
        // purpose keeps it out in both cases.
        EXPECT_EQ(State(nkService, 20), c.Fund);
    }
}

TEST(PurposeRules, UsageOfStoredEntriesRefusesLinksTheyNeed)
{
    // Both entries are booked on the undivided part (0). The splits below join them by entry id:
    // entry 1 of purpose 7 paid for water (10), entry 2 of purpose 8 for heat (11).
    const std::vector<TBookEntryRec> entries{Entry(1, 7, 0), Entry(2, 8, 0)};
    const std::vector<TServicePaymentRec> splits{{1, 10, 5.0}, {2, 11, 3.0}};
    const TPurposeUsage usage{entries, splits, KServices, KParts, QStringLiteral("Peňažný denník")};
    // The three blanks, the line ends and the indent belong to the compared text; changing the
    // layout of the message breaks this test.
    const QString unbroken = QStringLiteral("Služba \"Voda - (Nečlenené)\" sa používa:   \r\n\n    Peňažný denník");
    // Entry 1 needs water's part 0. A link to part 1 does not cover it and neither does heat, so
    // the first case is refused; part 0 itself or the whole service (-1) satisfies it.
    const struct {
        const char *What;
        std::vector<TPurposeServiceRec> Links;
        QString Message; // empty: passes
    } cases[] = {
        {"neither the whole service nor its undivided part", {{-1, 7, 10, 1}, {-1, 7, 11, -1}}, unbroken},
        {"no link at all", {}, unbroken},
        {"the undivided part", {{-1, 7, 10, 0}}, QString()},
        {"the whole service", {{-1, 7, 10, -1}}, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        // A pass comes back as an empty optional. Turning it into an empty string lets one
        // comparison serve the refused and the passing cases.
        EXPECT_EQ(PurposeUsageRefusal(7, c.Links, usage).value_or(QString()), c.Message);
    }
    // A purpose without entries loses any link.
    EXPECT_FALSE(PurposeUsageRefusal(9, {}, usage).has_value());
    // A service without parts is named alone; an entry of a part names the part.
    EXPECT_EQ(PurposeUsageRefusal(8, {}, usage).value_or(QString()),
              QStringLiteral("Služba \"Teplo\" sa používa:   \r\n\n    Peňažný denník"));
    // The entry now sits on part 2, hot water, and its split still leads to service 10. The link
    // to part 1 leaves it uncovered, and the last text of the usage is what the message names as
    // the place of use.
    const std::vector<TBookEntryRec> partEntries{Entry(1, 7, 2)};
    const TPurposeUsage partUsage{partEntries, splits, KServices, KParts, QStringLiteral("Účtovné doklady")};
    EXPECT_EQ(PurposeUsageRefusal(7, {{-1, 7, 10, 1}}, partUsage).value_or(QString()),
              QStringLiteral("Služba \"Voda - Teplá voda\" sa používa:   \r\n\n    Účtovné doklady"));
}

TEST(PurposeRules, GroupsTextsAndCommonPurposes)
{
    // The second argument of the call below is a group whose direction is wanted. Group 6 brings
    // the income groups 6 and 7 but not group 2, which is an income group too; group 10 brings
    // itself alone.
    const std::vector<TAccountGroupRec> groups{{2, QStringLiteral("AdvancePayment"), false, true, 0},
                                               {6, QStringLiteral("Príjmy"), false, true, 1},
                                               {7, QStringLiteral("PD"), true, true, 2},
                                               {10, QStringLiteral("Výdavky"), false, false, 5}};
    std::vector<int32_t> offered;
    for (const TAccountGroupRec &group : AccountGroupsOfDirection(groups, 6))
        offered.push_back(group.AccountGroupId);
    EXPECT_EQ(offered, (std::vector<int32_t>{6, 7}));
    offered.clear();
    for (const TAccountGroupRec &group : AccountGroupsOfDirection(groups, 10))
        offered.push_back(group.AccountGroupId);
    EXPECT_EQ(offered, (std::vector<int32_t>{10}));

    TPurposeRec purpose;
    purpose.Name = QStringLiteral("Zálohy");
    EXPECT_EQ(PurposeRowText(purpose), QStringLiteral("Zálohy"));
    purpose.IsStatementPayment = true;
    EXPECT_EQ(PurposeRowText(purpose), QStringLiteral("Zálohy - (Vyúčtovanie)"));
    // The statement flag is still set from the step before, so this also shows that the advance
    // suffix wins when both flags are on.
    purpose.IsAdvancePayment = true;
    EXPECT_EQ(PurposeRowText(purpose), QStringLiteral("Zálohy - (Záloha od vlastníka)"));
    EXPECT_TRUE(IsFixedPurpose(purpose, TBookkeeping::SingleEntry));

    // Several types share a list, such as 1 and 3 or 2 and 4. Type 7 is expected to give an empty
    // list, not an error.
    const struct {
        int32_t Type;
        std::vector<int32_t> Common;
    } served[] = {{1, {2, 3, 4}}, {3, {2, 3, 4}}, {5, {2, 3, 7, 8, 9, 10}}, {2, {5}}, {4, {5}}, {10, {6}}, {7, {}}};
    for (const auto &s : served)
        EXPECT_EQ(CommonPurposesOf(s.Type), s.Common) << s.Type;
}

TEST(PurposeRules, WritesPlaceNewAndMovedPurposesLastAndReplaceTheLinks)
{
    // Groups 8 and 11 (taxed), which a new file leaves empty.
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    const TServiceRec water = AService(1, QStringLiteral("Voda"), 1);
    // Reads the purposes again on each call, so the place given to a purpose counts those written
    // just before. The purpose goes in by reference because the write sets its id and sequence;
    // storedGroup is the group it had in the database, which tells a move from a plain edit.
    auto write = [](TPurposeRec &purpose, int32_t storedGroup, const std::vector<TPurposeServiceRec> &links) {
        WritePurpose(TCommitted(), purpose, storedGroup, TBookkeeping::SingleEntry,
                     ReadPurposes(TBookkeeping::SingleEntry), links);
    };
    TPurposeRec income = NewPurpose(8, TBookkeeping::SingleEntry);
    income.Name = QStringLiteral("Nájom");
    // The link's own id and purpose id are -1, since neither row exists yet. The check of
    // links[0].PurposeId below shows that the write puts in the purpose's real id.
    write(income, 8, {{-1, -1, water.ServiceId, -1}});
    TPurposeRec other = NewPurpose(8, TBookkeeping::SingleEntry);
    other.Name = QStringLiteral("Úroky z vkladov");
    write(other, 8, {});
    TPurposeRec taxed = NewPurpose(11, TBookkeeping::SingleEntry);
    taxed.Name = QStringLiteral("Reklama");
    write(taxed, 11, {});
    // Places count within a group: two purposes in group 8 get 1 and 2, and the first in group 11
    // starts at 1 again.
    EXPECT_EQ(income.Sequence, 1);
    EXPECT_EQ(other.Sequence, 2);
    EXPECT_EQ(taxed.Sequence, 1);

    // Moved to group 11: last there; its links replaced.
    TPurposeRec moved = income;
    // The copy keeps the PurposeId, so the write changes the stored row. The old group 8 is passed
    // beside the new group 11.
    moved.AccountGroupId = 11;
    write(moved, 8, {{-1, -1, water.ServiceId, 0}});
    // The taxed purpose already holds place 1 in group 11, so the moved one gets 2 in place of its
    // former 1.
    EXPECT_EQ(moved.Sequence, 2);
    std::vector<TPurposeServiceRec> links;
    GetPurposeServices(&links);
    // One link, not two: the earlier link to the whole of water is gone and the undivided part
    // took its place. The assertion also guards the reads of links[0] below.
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].PurposeId, income.PurposeId);
    EXPECT_EQ(links[0].ServicePartId, 0);

    // A repeated name is refused by the unique rule the dialog maps to the name.
    TPurposeRec twin = NewPurpose(8, TBookkeeping::SingleEntry);
    twin.Name = QStringLiteral("Úroky z vkladov");
    // The failure after the write is reached when nothing was thrown. The error must mention the
    // first rule of PurposeConstraintFields, so the order of that list matters here.
    try {
        write(twin, 8, {});
        ADD_FAILURE() << "written";
    } catch (const TDbError &error) {
        EXPECT_TRUE(error.Mentions(QLatin1String(PurposeConstraintFields()[0].Name))) << error.Text().toStdString();
    }

    // Swapped: the two exchange their places.
    SwapPurposes(TCommitted(), moved, taxed, TBookkeeping::SingleEntry);
    // Reads the places back from the database, since the records in memory could differ from what
    // was stored. Before the swap, moved had 2 and taxed 1.
    for (const TPurposeRec &p : ReadPurposes(TBookkeeping::SingleEntry)) {
        if (p.PurposeId == moved.PurposeId) {
            EXPECT_EQ(p.Sequence, 1);
        }
        if (p.PurposeId == taxed.PurposeId) {
            EXPECT_EQ(p.Sequence, 2);
        }
    }

    // A purpose that an entry uses is not deleted.
    TBookEntryRec entry;
    entry.BookEntryId = NullId;
    entry.BankAccountId = 0;
    entry.IsIncome = true;
    entry.EntryDate = EncodeDate(2011, 3, 1);
    entry.PurposeId = other.PurposeId;
    entry.PartnerId = NullId;
    entry.OwnerId = NullId;
    entry.LiabilityId = NullId;
    entry.ReceivableId = NullId;
    entry.Payment = 10;
    InsertBookEntry(TCommitted(), entry);
    try {
        // The refusal arrives as a database error, and ConstraintMessage turns it into the text
        // for the user.
        DeletePurposeOfMode(TCommitted(), other, TBookkeeping::SingleEntry);
        ADD_FAILURE() << "deleted";
    } catch (const TDbError &error) {
        EXPECT_EQ(ConstraintMessage(error),
                  QStringLiteral("Táto účtovná položka sa používa:   \r\n\n    Peňažný denník"));
    }
    // No entry uses the moved purpose, so it can go, and its link goes with it. The vector still
    // holds the row read earlier, so the check also relies on GetPurposeServices replacing the
    // content.
    DeletePurposeOfMode(TCommitted(), moved, TBookkeeping::SingleEntry);
    GetPurposeServices(&links);
    EXPECT_TRUE(links.empty());
}
