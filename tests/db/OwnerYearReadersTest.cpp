// The readers that give one owner's plans and advance payments of many
// months at once, in the caller's unit of work, and the plan of a month
// found among them by the rule of GetLastAdvancePlan.

#include "MoneyFixtures.h"
#include "TestDatabase.h"
#include "db/Transaction.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/BookEntries.h"
#include "tests/support/Dates.h"

#include <gtest/gtest.h>

namespace {

// Services 1, 2 and 4; owners 1 and 2.
class OwnerYearReaders : public ::testing::Test {
protected:
    // A fixture member, so GoogleTest builds it anew for each test; the transactions and lists
    // that a test declares in its body are destroyed before it.
    TTestDatabase Db{TTestDatabase::Schema::SingleEntry};

    // The rows go in from entrance to room to person to ownership, so that each insert names only
    // ids already stored. Both ownerships share the room and the person: OwnerId alone tells them
    // apart, and a reader that chose by room or person would return the rows of both.
    void SetUp() override
    {
        AddServices(Db);
        Db.Exec(
            {QStringLiteral("insert into Entries (EntryId, Name) values (1, 'Vchod A')"),
             QStringLiteral("insert into Rooms (RoomId, EntryId, RoomType, Number, Floor) values (1, 1, 0, '1', 0)"),
             QStringLiteral("insert into Persons (PersonId, LastName) values (1, 'Horváth')"),
             QStringLiteral("insert into Owners (OwnerId, PersonId, RoomId, FromDate) values (1, 1, 1, '1.1.2000')"),
             QStringLiteral("insert into Owners (OwnerId, PersonId, RoomId, FromDate) values (2, 1, 1, '1.1.2000')")});
    }

    // Stores a plan of 10.0 for each service and one line of 10.0 per service, so the plan's
    // payment equals the sum of its lines: {4, 1} gives 20.0 and two lines. It writes through the
    // caller's transaction, which must be started already, and leaves it open.
    static TAdvancePlanRec Plan(TTransaction &tx, int32_t ownerId, TDateTime from, std::vector<int32_t> services)
    {
        TAdvancePlanRec plan{NullId, ownerId, from, 10.0 * static_cast<double>(services.size())};
        // Has to come before the lines: the insert puts the new key in plan in place of NullId,
        // and each line below takes its AdvancePlanId from there.
        InsertAdvancePlan(&tx, plan);
        for (const int32_t serviceId : services) {
            TServiceAdvanceRec line;
            line.AdvancePlanId = plan.AdvancePlanId;
            line.ServiceId = serviceId;
            line.Price = line.Payment = 10.0;
            line.EstimatedAmount = 1;
            InsertServiceAdvance(&tx, line);
        }
        return plan;
    }
};

// April's plan is stored before January's, so the expected order can only come from sorting by
// FromDate, not from the order of the inserts or of the keys.
TEST_F(OwnerYearReaders, PlansAndTheirLinesOfOneOwnerInTheCallersUnitOfWork)
{
    TTransaction tx;
    tx.StartTransaction();
    const TAdvancePlanRec april = Plan(tx, 1, D(2011, 4, 1), {4, 1});
    const TAdvancePlanRec january = Plan(tx, 1, D(2011, 1, 1), {2});
    Plan(tx, 2, D(2011, 1, 1), {1, 2, 4}); // another owner's

    TAdvancePlanList plans;
    GetOwnerAdvancePlansTx(&tx, 1, &plans); // not committed yet: seen in tx
    ASSERT_EQ(plans.size(), 2u);
    EXPECT_EQ(plans[0].AdvancePlanId, january.AdvancePlanId);
    EXPECT_EQ(plans[1].AdvancePlanId, april.AdvancePlanId);
    EXPECT_EQ(plans[1].OwnerId, 1);
    EXPECT_EQ(plans[1].FromDate, D(2011, 4, 1));
    EXPECT_DOUBLE_EQ(plans[1].Payment, 20.0);

    TServiceAdvanceList lines;
    GetOwnerServiceAdvancesTx(&tx, 1, &lines);
    // Two lines of April and one of January; the three lines of owner 2's plan must stay out.
    ASSERT_EQ(lines.size(), 3u);
    int ofApril = 0;
    // No order of the lines is asked for. The loop checks that each belongs to one of the owner's
    // two plans and counts April's, which leaves one for January.
    for (const TServiceAdvanceRec &line : lines) {
        EXPECT_TRUE(line.AdvancePlanId == april.AdvancePlanId || line.AdvancePlanId == january.AdvancePlanId);
        ofApril += line.AdvancePlanId == april.AdvancePlanId;
        EXPECT_DOUBLE_EQ(line.Payment, 10.0);
        EXPECT_DOUBLE_EQ(line.EstimatedAmount, 1.0);
    }
    EXPECT_EQ(ofApril, 2);
    EXPECT_TRUE(tx.InTransaction()); // the caller's transaction stays the caller's
    tx.Rollback();
    // A null list has to be accepted: the call passes if it returns without throwing.
    GetOwnerAdvancePlansTx(&tx, 1, nullptr);
}

// Puts the same question to two implementations: FindLastAdvancePlan searches the list read
// beforehand, GetLastAdvancePlan is given only the owner. Both must give the expected key for each
// month.
TEST_F(OwnerYearReaders, ThePlanOfAMonthFollowsTheRuleOfTheLastPlan)
{
    TTransaction tx;
    tx.StartTransaction();
    const TAdvancePlanRec crowns = Plan(tx, 1, D(2008, 1, 1), {1});
    const TAdvancePlanRec fifteenth = Plan(tx, 1, D(2008, 3, 15), {1});
    const TAdvancePlanRec sixteenth = Plan(tx, 1, D(2008, 5, 16), {1});
    // GetLastAdvancePlan is given no transaction, so it can see these plans only once they are
    // committed.
    tx.Commit();
    TAdvancePlanList plans;
    GetOwnerAdvancePlansTx(&tx, 1, &plans);
    struct TCase {
        TDateTime Month;
        bool EuroOnly;
        int32_t Expected;
    };
    // A month before the first plan gives NullId. With EuroOnly the month asked for matters as
    // well as the plan's date: December 2008 still gives the plan of May 2008, while January 2009,
    // when Slovakia took the euro, gives none.
    const TCase cases[] = {
        {D(2007, 12, 1), false, NullId},
        {D(2008, 2, 1), false, crowns.AdvancePlanId},
        {D(2008, 3, 1), false, fifteenth.AdvancePlanId}, // dated before the 16th: counts for its month
        {D(2008, 5, 1), false, fifteenth.AdvancePlanId}, // dated the 16th: from the next month
        {D(2008, 6, 1), false, sixteenth.AdvancePlanId},
        {D(2009, 1, 1), false, sixteenth.AdvancePlanId},
        {D(2009, 1, 1), true, NullId}, // no crown plan in the euro period
        {D(2008, 12, 1), true, sixteenth.AdvancePlanId},
    };
    for (const TCase &c : cases) {
        // Declared inside the loop, so that a key found for one month cannot linger and pass for
        // the answer to the next.
        TAdvancePlanRec found, read;
        FindLastAdvancePlan(plans, c.EuroOnly, c.Month, found);
        GetLastAdvancePlan(1, c.EuroOnly, c.Month, read);
        EXPECT_EQ(found.AdvancePlanId, c.Expected) << YearOf(c.Month) << "-" << MonthOf(c.Month);
        EXPECT_EQ(read.AdvancePlanId, c.Expected) << YearOf(c.Month) << "-" << MonthOf(c.Month);
    }
}

// Each row left out breaks just one condition of the query, and each payment is double the one
// before, so a wrong row in the list shows by its amount which condition let it in.
TEST_F(OwnerYearReaders, AdvancePaymentsOfARangeOfMonths)
{
    struct TCase {
        int32_t Owner;
        int32_t Purpose;
        // The range is judged by FromPeriod and not by EntryDate: the second row was entered on 20
        // June but counts for May, the third was entered on 20 March but counts for February.
        TDateTime EntryDate;
        TDateTime FromPeriod;
        double Payment;
    };
    // March to May 2011, owner 1.
    const TCase cases[] = {
        {1, 2, D(2011, 3, 5), D(2011, 3, 1), 10.0},   // the first day counts
        {1, 2, D(2011, 6, 20), D(2011, 5, 31), 20.0}, // the last day counts
        {1, 2, D(2011, 3, 20), D(2011, 2, 28), 40.0}, // before the range
        {1, 2, D(2011, 3, 20), D(2011, 6, 1), 80.0},  // after it
        {1, 3, D(2011, 3, 20), D(2011, 4, 1), 160.0}, // another purpose
        {2, 2, D(2011, 3, 20), D(2011, 4, 1), 320.0}, // another owner
        {1, 2, D(2011, 3, 6), D(2011, 4, 1), 640.0},  // the excluded entry
    };
    TTransaction tx;
    tx.StartTransaction();
    std::vector<int32_t> ids;
    for (const TCase &c : cases) {
        TBookEntryRec e;
        e.BookEntryId = NullId;
        e.IsIncome = true;
        e.EntryDate = c.EntryDate;
        e.VoucherNr = 110001;
        e.PurposeId = c.Purpose;
        e.PartnerId = e.LiabilityId = e.ReceivableId = NullId;
        e.OwnerId = c.Owner;
        e.FromPeriod = c.FromPeriod;
        e.Payment = c.Payment;
        InsertBookEntry(&tx, e);
        // The service payment needs the key that InsertBookEntry has just put in the entry; the
        // whole amount goes to service 4.
        InsertServicePayment(&tx, {e.BookEntryId, 4, c.Payment});
        ids.push_back(e.BookEntryId);
    }
    std::vector<TOwnerServicePaymentRec> list;
    // The last id stored is the entry to leave out: its 640.0 fits the owner, the purpose and the
    // months, and is missing only because of this argument.
    GetOwnerServicePaymentsInRange(&tx, ids.back(), 1, D(2011, 3, 1), D(2011, 5, 31), &list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].BookEntryId, ids[0]);
    EXPECT_EQ(list[0].ServiceId, 4);
    EXPECT_DOUBLE_EQ(list[0].Payment, 10.0);
    EXPECT_EQ(list[0].EntryDate, D(2011, 3, 5));
    EXPECT_EQ(list[0].FromPeriod, D(2011, 3, 1));
    EXPECT_EQ(list[1].BookEntryId, ids[1]);
    EXPECT_TRUE(tx.InTransaction());
    tx.Rollback();
}

} // namespace
