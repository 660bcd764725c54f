// The rules of the plans tab on the small house of the advance computation
// (AdvanceFixture.h, a 2008 database): a new plan computed and stored for
// an ownership, the refusal of missing inputs, the second plan of a month,
// and deleting all plans of a month.

#include "AdvanceFixture.h"
#include "db/DbError.h"
#include "services/AdvancePlansRules.h"

namespace {

using AdvancePlansRules = TAdvanceTest;

// Reads the plans from the database on each call, so a check sees what was stored and not the
// record the test holds.
TAdvancePlanList StoredPlans()
{
    TAdvancePlanList plans;
    GetAdvancePlans(&plans);
    return plans;
}

// Stores the plan in a transaction of its own. The plan is taken by reference because the write
// fills in its id and its total; a later call with the same record then changes that plan instead
// of adding one. If the write throws, the commit is not reached.
void Write(TAdvancePlanRec &plan, const TServiceAdvanceList &lines)
{
    TTransaction tx;
    tx.StartTransaction();
    WriteAdvancePlan(tx, plan, lines);
    tx.Commit();
}

TEST_F(AdvancePlansRules, ANewPlanIsComputedForTheOwnershipAndStored)
{
    AddPricelist(EncodeDate(2008, 1, 1),
                 {{Management, 150}, {Insurance, -1}, {Waste, 45.50}, {Heating, 12.40}, {HotWater, 18}});
    const TAdvancePlanRec plan = NewAdvancePlan(Owner1, EncodeDate(2008, 4, 1));
    EXPECT_EQ(plan.AdvancePlanId, NullId);
    EXPECT_EQ(plan.OwnerId, Owner1.OwnerId);
    EXPECT_EQ(plan.Payment, 0);
    const TPlanLines computed = ComputePlanLines(Owner1, plan.FromDate, ServiceRooms, MeasureTypes);
    EXPECT_FALSE(computed.HasMissingInput);
    ASSERT_EQ(computed.Lines.size(), 5u);

    // Individ and the estimated consumption are left to the user: no total.
    TAdvancePlanRec stored = plan;
    Write(stored, computed.Lines);
    EXPECT_GT(stored.AdvancePlanId, 0);
    // The new plan came with a payment of 0, but the write works out the total from the lines and
    // stores null while one of them still waits for the user.
    EXPECT_EQ(stored.Payment, NullAmount);

    // Filled in, the total is the sum of the lines: 75 + 500 + 137 + 800 + 18 x 10.
    TServiceAdvanceList lines = computed.Lines;
    for (TServiceAdvanceRec &line : lines) {
        if (line.ServiceId == Insurance) {
            line.Price = 500;
            line.Payment = 500;
        } else if (line.ServiceId == HotWater) {
            line.EstimatedAmount = 10;
            line.Payment = 180;
        }
    }
    // The record already has its id, so this is a change of the stored plan: there is still one
    // plan with five lines, not two plans or ten lines. The total is 1692.
    Write(stored, lines);
    const TAdvancePlanList plans = StoredPlans();
    ASSERT_EQ(plans.size(), 1u);
    EXPECT_DOUBLE_EQ(plans[0].Payment, 75 + 500 + 137 + 800 + 180);
    TServiceAdvanceList storedLines;
    GetServiceAdvances(stored.AdvancePlanId, &storedLines);
    EXPECT_EQ(storedLines.size(), 5u);
}

TEST_F(AdvancePlansRules, AMissingInputIsRefusedBeforeAnythingIsWritten)
{
    // No price list at all: every price is missing.
    const TPlanLines computed = ComputePlanLines(Owner2, EncodeDate(2008, 4, 1), ServiceRooms, MeasureTypes);
    EXPECT_TRUE(computed.HasMissingInput);
    // A check result that converts to true is a refusal with its reason, and an empty one lets the
    // plan pass. The argument says that an input is missing, so false is the good case.
    const TCheckResult refusal = CheckAdvancePlan(computed.HasMissingInput);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->Reason, QStringLiteral("Najprv opravte chýbajúce vstupné údaje:  \"? ? ?\""));
    EXPECT_FALSE(CheckAdvancePlan(false));
}

TEST_F(AdvancePlansRules, ASecondPlanOfTheOwnerForTheMonthIsRefused)
{
    AddPricelist(EncodeDate(2008, 1, 1), {{Heating, 12.40}, {HotWater, 18}});
    const TPlanLines computed = ComputePlanLines(Owner2, EncodeDate(2008, 4, 1), ServiceRooms, MeasureTypes);
    TAdvancePlanRec first = NewAdvancePlan(Owner2, EncodeDate(2008, 4, 1));
    Write(first, computed.Lines);
    TAdvancePlanRec second = NewAdvancePlan(Owner2, EncodeDate(2008, 4, 1));
    // The failing write has its own transaction here instead of going through Write, so the test
    // can roll it back itself. The refusal comes from the database's unique constraint on owner
    // and first day, not from a check made beforehand.
    TTransaction tx;
    tx.StartTransaction();
    try {
        WriteAdvancePlan(tx, second, computed.Lines);
        ADD_FAILURE() << "a second plan of the month was stored";
    } catch (const TDbError &error) {
        EXPECT_TRUE(error.Mentions(QStringLiteral("UN_ADVANCEPLANS_OWNERID_FROMDATE"))) << error.Text().toStdString();
    }
    tx.Rollback();
    EXPECT_EQ(StoredPlans().size(), 1u);
}

TEST_F(AdvancePlansRules, DeletingAllPlansOfAMonthLeavesTheOtherMonths)
{
    AddPlan(Owner1, EncodeDate(2008, 1, 1), {{Management, 150, 0.5, 75}});
    AddPlan(Owner2, EncodeDate(2008, 1, 1), {{Heating, 12, 60, 720}});
    AddPlan(Owner1, EncodeDate(2008, 2, 1), {{Management, 150, 0.5, 75}});
    {
        TTransaction tx;
        tx.StartTransaction();
        DeleteAdvancePlansOfMonth(tx, EncodeDate(2008, 1, 1));
        tx.Commit();
    }
    const TAdvancePlanList plans = StoredPlans();
    ASSERT_EQ(plans.size(), 1u);
    EXPECT_EQ(plans[0].FromDate, EncodeDate(2008, 2, 1));
    TServiceAdvanceList lines;
    // Reads the lines of all plans: the one left belongs to February, so the lines of the deleted
    // January plans went with them.
    GetAllServiceAdvances(&lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].AdvancePlanId, plans[0].AdvancePlanId);
}

TEST_F(AdvancePlansRules, ANewPlanIsDatedTheNextMonthWithinThePickersLimit)
{
    const TDateTime limit = EncodeDate(2009, 12, 1);
    // The result is the first day of the following month. For 20 December 2009 that would be
    // January 2010, past the limit, and the answer is then 1 January 2008 rather than the limit
    // itself.
    EXPECT_EQ(NewAdvancePlanDate(EncodeDate(2008, 3, 20), limit), EncodeDate(2008, 4, 1));
    EXPECT_EQ(NewAdvancePlanDate(EncodeDate(2009, 12, 20), limit), EncodeDate(2008, 1, 1));
    EXPECT_EQ(DeleteAllByDateCaption(EncodeDate(2009, 1, 1)), QStringLiteral("Vymazať predpisy platné od 01 / 2009"));
    // With no date chosen the caption shows the pattern of a month in place of a number.
    EXPECT_EQ(DeleteAllByDateCaption(NullDate), QStringLiteral("Vymazať všetky predpisy - MM/YYYY"));
}

} // namespace
