// Crown amounts of a year opened before the euro, computed to a date in
// the euro, and nothing converted from 2009 on.

#include "core/state/YearCurrency.h"
#include "tests/receivables/PenalFixture.h"

namespace {
// The crown amounts are chosen to come out round at 30.126 Sk for a euro. Rates are in
// thousandths, so 30126 is 30.126 Sk or 1.00 € a day and 60252 is 2.00 €, while MinPenalty is in
// crowns. Each test ends the ownership on 31 January 2008, which leaves January as the only month
// owed.
class PenalChangeover : public TPenalFixture {
protected:
    PenalChangeover() : TPenalFixture(2008)
    {
        Owner(1, D(2000, 1, 1));
        ExactDueDates();
        S.AdvDontPenalizeNextYear = true;
        S.AdvPenaltyMethod = S.RecPenaltyMethod = KMethodFixed;
        S.AdvRate = S.RecRate = 30126; // 30,126 Sk a day
        S.AdvMinPenalty = true;
        S.AdvMinRate = 60252; // 60,252 Sk once
        S.AdvMinPeriodicity = KOneOff;
        S.MinPenalty = 30; // Sk
    }
};
} // namespace

TEST_F(PenalChangeover, CrownsOfTheYearBecomeEuroAtTheCalculationDate)
{
    In.Owners[0].ToDate = D(2008, 1, 31);
    Plan(1, D(2008, 1, 1), 301.26);
    Pay(1, D(2008, 1, 20), 150.63);
    Receivable(5, 1, D(2008, 12, 1), 602.52);
    Run(D(2009, 1, 10));
    ASSERT_TRUE(Ok);
    EXPECT_DOUBLE_EQ(P->Debts[0].DebtAmount, ConvertAmountBetweenDates(D(2008, 1, 1), 301.26, D(2009, 1, 10)));
    EXPECT_DOUBLE_EQ(P->Debts[0].DebtAmount, 10.00);
    EXPECT_DOUBLE_EQ(P->Debts[1].DebtAmount, 20.00);
    EXPECT_DOUBLE_EQ(P->Payments[0].EventAmount, 5.00);
    const TPenalRow &january = P->TimeLine[1];
    // From the due date, 25 January 2008, to 10 January 2009 there are 351 days at 1.00 each. The
    // half paid on the 20th does not lower the fixed daily amount.
    EXPECT_EQ(RowText(january), "1/3 10.01.2009 5.00 open=5.00 n=351 p=351.00 m=351 min=2.00");
    EXPECT_DOUBLE_EQ(january.FixedAmount, 1.00);
    EXPECT_DOUBLE_EQ(january.MinAmount, ConvertAmountBetweenDates(D(2008, 1, 1), 60.252, D(2009, 1, 10)));
    // The receivable: due Tuesday 2 December (1 December is a working day).
    EXPECT_EQ(RowText(P->TimeLine[2]), "2/3 10.01.2009 20.00 open=20.00 n=40 p=40.00");
    // This is 351.00 for January plus 40.00 for the receivable. The minimum of 2.00 is not added
    // on top, as 351.00 already exceeds it.
    EXPECT_DOUBLE_EQ(P->ValuesOf(1).PenaltyTotal, 391.00);
}

TEST_F(PenalChangeover, TheOwnersMinimumIsConvertedToo)
{
    In.Owners[0].ToDate = D(2008, 1, 31);
    Plan(1, D(2008, 1, 1), 301.26);
    Pay(1, D(2008, 1, 25), 301.26);
    S.AdvMinPenalty = false;
    S.MinPenalty = 31; // 1,03 €: above one day's 1,00
    // Clearing drops the payment of the 25th, which was in time. The one added next is a single
    // day late and costs 1.00.
    In.BookEntries.clear();
    Pay(1, D(2008, 1, 26), 301.26);
    Run(D(2009, 1, 10));
    EXPECT_DOUBLE_EQ(P->TimeLine[0].Penalty, 1.00);
    // 31 / 30.126 is 1.03, so the owner's total of 1.00 is below the minimum and becomes zero,
    // while the row above keeps its penalty.
    EXPECT_DOUBLE_EQ(P->ValuesOf(1).PenaltyTotal, 0);
    S.MinPenalty = 30; // 1,00 €: kept
    Run(D(2009, 1, 10));
    EXPECT_DOUBLE_EQ(P->ValuesOf(1).PenaltyTotal, 1.00);
}

TEST(PenalEuroYear, NothingIsConvertedFrom2009)
{
    // The year must be opened before YearStart and YearEnd are read for the TPenalYear below.
    TOpenedYear year(2009);
    TPenalInputs in;
    TOwnerRec o;
    o.OwnerId = 1;
    o.FromDate = D(2000, 1, 1);
    o.ToDate = D(2009, 1, 31);
    in.Owners.push_back(o);
    TAdvancePlanRec plan;
    plan.AdvancePlanId = 1;
    plan.OwnerId = 1;
    plan.FromDate = D(2009, 1, 1);
    plan.Payment = 100;
    in.AdvancePlans.push_back(plan);
    TBookEntryRec e;
    e.OwnerId = 1;
    e.PurposeId = 2;
    e.ReceivableId = NullId;
    e.EntryDate = D(2009, 2, 3);
    e.FromPeriod = D(2009, 1, 1);
    e.Payment = 40;
    in.BookEntries.push_back(e);
    TPenalSettings s;
    s.AdvPenaltyMethod = KMethodFixed;
    s.AdvRate = 1500;
    s.AdvMaturityShift = KShiftToleratedDays;
    TPenalization p(in, s, TPenalYear{YearStart, YearEnd});
    TPenalRun run;
    run.CalcToDate = D(2009, 2, 10);
    ASSERT_TRUE(p.ComputeAll(run));
    EXPECT_DOUBLE_EQ(p.Debts[0].DebtAmount, 100);
    EXPECT_DOUBLE_EQ(p.Payments[0].EventAmount, 40);
    // The rate of 1500 thousandths stays 1.50 a day, with no division by 30.126.
    EXPECT_DOUBLE_EQ(p.TimeLine[0].FixedAmount, 1.50);
}
