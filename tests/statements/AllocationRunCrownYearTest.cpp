// The cost allocation run in 2008, the last crown year: the house of
// AllocationRunFixture.h with its amounts in crowns, a bill and an advance
// of the year paid in euro after the changeover, the costs of the owners
// with one decimal and the statements rounded to the crown steps.

#include "AllocationRunFixture.h"

#include "core/state/YearCurrency.h"
#include "db/tables/Messages.h"
#include "db/tables/Statements.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

class TAllocationRunCrownYearTest : public TAllocationRunTest {
protected:
    int Year() const override { return 2008; }
    void SetUp() override
    {
        TAllocationRunTest::SetUp();
        // Opening a database of a year after 2007 switches the weights of
        // "Teplo na vykurovanie" by "Vykurovaná plocha" on.
        UseUrsoHeatingCoeff = true;
        DbSettings.StatementRoundingPrecision = 10; // 0,10 Sk, the default of a crown year
        // Paid on 12 January 2009 in euro for December 2008: a water bill
        // of 10,00 € (301,26 Sk) and 5,00 € (150,63 Sk) of Varga's heating.
        TBookEntryRec bill = EntryOf(InvoicePurpose, false, 10, D(2008, 12, 1));
        bill.EntryDate = D(2009, 1, 12);
        StoreEntry(bill, Water);
        TBookEntryRec advance = EntryOf(2, true, 5, D(2008, 12, 1), NullId, Varga.OwnerId);
        advance.EntryDate = D(2009, 1, 12);
        StoreEntry(advance, Heating);
    }
    void TearDown() override
    {
        UseUrsoHeatingCoeff = false;
        TAllocationRunTest::TearDown();
    }
};

const TStatementRec *StatementOf(const TStatementList &statements, const TOwnerRec &owner)
{
    const auto found = std::find_if(statements.begin(), statements.end(),
                                    [&](const TStatementRec &s) { return s.OwnerId == owner.OwnerId; });
    return found == statements.end() ? nullptr : &*found;
}

} // namespace

TEST_F(TAllocationRunCrownYearTest, CostsInCrownsAllocatedWithOneDecimal)
{
    ASSERT_FALSE(IsEuroYear());
    const TAllocationRunResult result = Run();
    ASSERT_TRUE(result.Committed) << result.ErrorText.toStdString();
    EXPECT_TRUE(result.LockedYear);
    TMessageList protocol;
    GetMessages(AllocationProtocol, &protocol);
    ASSERT_FALSE(protocol.empty());
    EXPECT_EQ(protocol.front().Subject, QStringLiteral("20.01.2009  09:05"));
    EXPECT_EQ(GetMaxMessageRanking(AllocationProtocol), 0);

    // The water costs 290 + 330 - 20 Sk of 2008 and the euro bill
    // 10,00 × 30,126 = 301,26 Sk: 901,26 Sk. Per m3 901,26 / 145, the
    // owners' costs to one decimal: 30 → 186,4676 → 186,5; 15 → 93,2338 →
    // 93,2; 25 → 155,3897 → 155,4; 45 → 279,7014 → 279,7; together 901,30.
    // The lift (200 a flat) and the heating (7 a m2, weighted as in a euro
    // year: Horváth 48 m2, Kováč 32 m2; 225 a flat) divide exactly.
    ASSERT_EQ(result.Costs.size(), 4u);
    const double houseCosts[4][2] = {{700, 700}, {2100, 2100}, {900, 900}, {901.26, 901.3}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(result.Costs[i].Cost, houseCosts[i][0], 1e-9);
        EXPECT_NEAR(result.Costs[i].SumCost, houseCosts[i][1], 1e-9);
    }
    EXPECT_EQ(result.Costs[3].ServiceId, Water.ServiceId);

    struct TOwnerCosts {
        const TOwnerRec *Owner;
        double Lift, Heating70, Heating30, Water;
    };
    const TOwnerCosts expected[] = {
        {&Novak, 100, 350, 225, 186.5}, {&Horvath, 100, 336, 112.5, 93.2}, {&Kovac, 100, 224, 112.5, 155.4},
        {&Toth, 200, 490, 225, 186.5},  {&Varga, 200, 700, 225, 279.7},
    };
    for (const TOwnerCosts &e : expected) {
        SCOPED_TRACE(e.Owner->OwnerId);
        const double byCost[4] = {e.Lift, e.Heating70, e.Heating30, e.Water};
        for (size_t i = 0; i < 4; ++i) {
            const auto found =
                std::find_if(result.Allocations.begin(), result.Allocations.end(), [&](const TAllocationRec &a) {
                    return a.CostId == result.Costs[i].CostId && a.OwnerId == e.Owner->OwnerId;
                });
            ASSERT_NE(found, result.Allocations.end()) << i;
            EXPECT_NEAR(found->Cost, byCost[i], 1e-9) << i;
        }
    }
}

// Advances against costs: Novák 1 170 - (100 + 350 + 225 + 186,5) = 308,5;
// Horváth 540 - 641,7 = -101,7; Kováč 630 - 591,9 = 38,1; Tóth
// 1 170 - 1 101,5 = 68,5; Varga paid 990 and 5,00 € = 150,63 Sk for
// December, 1 140,63 - 1 404,7 = -264,07. Rounded half away from zero to
// 0,10 Sk and to 1,00 Sk.
TEST_F(TAllocationRunCrownYearTest, StatementsRoundedToTheCrownSteps)
{
    struct TExpected {
        const TOwnerRec *Owner;
        double ByTenHellers, ByCrown;
    };
    const TExpected expected[] = {
        {&Novak, 308.5, 309}, {&Horvath, -101.7, -102}, {&Kovac, 38.1, 38}, {&Toth, 68.5, 69}, {&Varga, -264.1, -264},
    };
    for (const int32_t step : {10, 100}) {
        SCOPED_TRACE(step);
        DbSettings.StatementRoundingPrecision = step;
        IsLockedYear = false;
        ASSERT_TRUE(Run().Committed);
        TStatementList statements;
        GetStatements(&statements);
        ASSERT_EQ(statements.size(), std::size(expected)); // Bielik has nothing
        for (const TExpected &e : expected) {
            const TStatementRec *statement = StatementOf(statements, *e.Owner);
            ASSERT_NE(statement, nullptr) << e.Owner->OwnerId;
            EXPECT_NEAR(statement->Difference, step == 10 ? e.ByTenHellers : e.ByCrown, 1e-9) << e.Owner->OwnerId;
        }
    }
    TStatementList statements;
    GetStatements(&statements);
    const TStatementRec *varga = StatementOf(statements, Varga);
    ASSERT_NE(varga, nullptr);
    TServiceStatementList lines;
    GetServiceStatementsOfStatement(varga->StatementId, &lines);
    const auto heating = std::find_if(lines.begin(), lines.end(),
                                      [&](const TServiceStatementRec &l) { return l.ServiceId == Heating.ServiceId; });
    ASSERT_NE(heating, lines.end());
    EXPECT_NEAR(heating->Advance, 750.63, 1e-9);
    EXPECT_NEAR(heating->Cost, 925, 1e-9);
}
