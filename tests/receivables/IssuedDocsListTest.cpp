// The lists of issued reminders and penalty notices without widgets: the
// filters, the order by each column, the owner filter kept to owners with
// documents, and the totals of issued and forgiven penalties.

#include "receivables/penalization/listing/IssuedDocsList.h"
#include "tests/receivables/PenalFixture.h"

namespace {

TPenaltyRec Notice(int32_t id, int32_t owner, TDateTime issue, double penalty, bool forgiven)
{
    TPenaltyRec p;
    p.PenaltyId = id;
    p.OwnerId = owner;
    p.CalcFromDate = D(2011, 1, 1);
    p.CalcToDate = issue - 5;
    p.IssueDate = issue;
    p.Penalty = penalty;
    p.IsForgiven = forgiven;
    return p;
}

std::vector<int> All(size_t n)
{
    std::vector<int> all;
    for (size_t i = 0; i < n; ++i)
        all.push_back(static_cast<int>(i));
    return all;
}

QString OwnerTextOf(int32_t id)
{
    return id == 1 ? QStringLiteral("P - Byt 1 Horváth") : QStringLiteral("P - Byt 2 Adamec");
}

TEST(IssuedDocsList, NoticesFilteredSortedAndTotalled)
{
    const std::vector<TPenaltyRec> notices{
        Notice(1, 1, D(2011, 3, 5), 12.5, false),
        Notice(2, 2, D(2011, 2, 5), 3, true),
        Notice(3, 2, D(2011, 4, 5), 7, false),
        Notice(4, 1, D(2011, 1, 5), 20, true),
    };
    struct TCase {
        int32_t Owner;
        int Type;
        std::vector<int> Listed;
    } filters[] = {{0, 0, {0, 1, 2, 3}}, {0, 9, {0, 2}}, {0, 10, {1, 3}}, {2, 0, {1, 2}}, {1, 10, {3}}};
    for (const TCase &c : filters) {
        std::vector<int> listed;
        for (int i : All(notices.size()))
            if (IsNoticeListed(notices[static_cast<size_t>(i)], c.Owner, c.Type))
                listed.push_back(i);
        EXPECT_EQ(listed, c.Listed) << c.Owner << "/" << c.Type;
    }
    struct TOrder {
        int Column;
        std::vector<int> Order;
    } orders[] = {
        {0, {3, 1, 0, 2}}, // issue date
        {1, {3, 0, 1, 2}}, // owner text, then issue date
        {3, {3, 1, 0, 2}}, // calculated to
        {4, {2, 0, 1, 3}}, // issued ones first by amount, then forgiven
        {5, {1, 3, 2, 0}}, // forgiven ones first
    };
    for (const TOrder &o : orders)
        EXPECT_EQ(NoticeOrder(notices, All(notices.size()), o.Column, OwnerTextOf), o.Order) << o.Column;

    const TNoticeTotals all = NoticeTotals(notices, All(notices.size()), D(2011, 1, 1));
    EXPECT_DOUBLE_EQ(all.Issued, 19.5);
    EXPECT_DOUBLE_EQ(all.Forgiven, 23);
    // Only the forgiven listed: the issued total is 0.
    EXPECT_DOUBLE_EQ(NoticeTotals(notices, {1, 3}, D(2011, 1, 1)).Issued, 0);
}

TEST(IssuedDocsList, TotalsAcrossTheChangeoverInTheYearsCurrency)
{
    // The year 2008 counts in crowns: a notice issued in euro is converted.
    TOpenedYear year(2008, true);
    const std::vector<TPenaltyRec> notices{Notice(1, 1, D(2008, 12, 20), 301.26, false),
                                           Notice(2, 1, D(2009, 1, 15), 5, false)};
    EXPECT_NEAR(NoticeTotals(notices, {0, 1}, D(2008, 1, 1)).Issued, 301.26 + 150.63, 1e-9);
}

TEST(IssuedDocsList, RemindersSortedAndOwnerFilterTrimmed)
{
    const std::vector<TReminderRec> reminders{
        {1, 1, 2, D(2011, 2, 28), D(2011, 3, 2), 200, 4},
        {2, 2, 1, D(2011, 1, 31), D(2011, 2, 2), 90, 0},
        {3, 1, 1, D(2011, 1, 31), D(2011, 2, 1), 100, 1},
    };
    struct TOrder {
        int Column;
        std::vector<int> Order;
    } orders[] = {{0, {2, 1, 0}}, {1, {2, 0, 1}}, {2, {2, 1, 0}}, {4, {1, 2, 0}}, {6, {1, 2, 0}}, {7, {0, 1, 2}}};
    for (const TOrder &o : orders)
        EXPECT_EQ(ReminderOrder(reminders, All(reminders.size()), o.Column, OwnerTextOf), o.Order) << o.Column;
    EXPECT_FALSE(IsReminderSortColumn(7));
    EXPECT_TRUE(IsReminderListed(reminders[0], 0, 0));
    EXPECT_FALSE(IsReminderListed(reminders[0], 2, 0));
    EXPECT_FALSE(IsReminderListed(reminders[0], 0, 8));

    // Items: every owner, owners 1, 2 and 3; owner 3 has none and goes,
    // owner 2 has none either but stays while selected.
    const std::vector<int32_t> items{0, 1, 2, 3};
    EXPECT_EQ(OwnerItemsToRemove(items, 2, {1}), (std::vector<int>{3}));
    EXPECT_EQ(OwnerItemsToRemove(items, 0, {1}), (std::vector<int>{3, 2}));
    EXPECT_TRUE(OwnerItemsToRemove(items, 0, {1, 2, 3}).empty());
}

} // namespace
