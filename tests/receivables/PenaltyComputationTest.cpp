// The penalty and the minimum of every interval, the choice per debt and
// the totals per owner.

#include "tests/receivables/PenalFixture.h"

namespace {
// Starts every test with owner 1 and exact due dates; the tests then add debts, payments and one
// penalty method. Method and Minimum set the advances and the receivables alike, so a test need
// not care which kind of debt it uses.
class PenaltyComputation : public TPenalFixture {
protected:
    PenaltyComputation()
    {
        // The first owner added, so the tests reach it as In.Owners[0].
        Owner(1, D(2020, 1, 1));
        ExactDueDates(); // January due on the 25th
    }
    void Advances(double amount) { Plan(1, D(2025, 1, 1), amount); }
    // Rates are in thousandths: 50 is 0.05 %, and for a fixed penalty 1500 is 1.50.
    void Method(int method, int rate, int periodicity)
    {
        S.AdvPenaltyMethod = S.RecPenaltyMethod = method;
        S.AdvRate = S.RecRate = rate;
        S.AdvPeriodicity = S.RecPeriodicity = periodicity;
    }
    // Also switches the minimum on, and it stays on for later runs of the same test until a test
    // clears the switch.
    void Minimum(int rate, int periodicity)
    {
        S.AdvMinPenalty = S.RecMinPenalty = true;
        S.AdvMinRate = S.RecMinRate = rate;
        S.AdvMinPeriodicity = S.RecMinPeriodicity = periodicity;
    }
    // The event rows of January's debt.
    QStringList January() const { return RowTexts(P->TimeLine, -2); }
};
} // namespace

TEST_F(PenaltyComputation, DailyPercentOfTheOpenAmount)
{
    Advances(100);
    // From 25 January to 4 February there are 10 days: 100 at 0.05 % a day gives 0.50.
    Pay(1, D(2025, 2, 4), 100);
    Method(KMethodPercent, 50, KDaily); // 0,05 %
    RunEvents(D(2025, 2, 10));
    // A row shows the open amount after its event, the count n of days or months until the next
    // event, and the penalty p for that interval. The payment row leaves nothing open and so
    // charges nothing.
    EXPECT_EQ(January(), QStringList({"1/0 25.01.2025 100.00 open=100.00 n=10 p=0.50", //
                                      "0/1 04.02.2025 100.00 open=0.00 n=0 p=0.00"}));
    EXPECT_DOUBLE_EQ(P->TimeLine[0].RatePercent, 0.05);
    Method(KMethodInterest, 50, KDaily);
    RunEvents(D(2025, 2, 10));
    EXPECT_DOUBLE_EQ(P->TimeLine[0].Penalty, 0.50);
    // A fixed amount does not depend on the debt: 10 days at 1.50 give 15.00.
    Method(KMethodFixed, 1500, KDaily); // 1,50 a day
    RunEvents(D(2025, 2, 10));
    EXPECT_DOUBLE_EQ(P->TimeLine[0].Penalty, 15.00);
    Method(KMethodNone, 1500, KDaily);
    RunEvents(D(2025, 2, 10));
    EXPECT_DOUBLE_EQ(P->TimeLine[0].Penalty, 0);
}

TEST_F(PenaltyComputation, TheRateTableGivesTheDailyRateOfTheFirstDayLate)
{
    Advances(1000);
    Pay(1, D(2025, 2, 4), 1000);
    InterestRate(D(2024, 1, 1), 8.0);
    // The rate in force on the first day late holds for the whole delay, so the 12 % from 1
    // February must not show.
    InterestRate(D(2025, 2, 1), 12.0);     // changes during the delay
    Method(KMethodRateTable, 0, KMonthly); // counts daily whatever the setting
    RunEvents(D(2025, 2, 10));
    // The daily rate is rounded to three decimals before it is used: 1000 at 0.022 % for 10 days
    // gives 2.20, where the unrounded rate would give 2.19.
    EXPECT_DOUBLE_EQ(P->TimeLine[0].RatePercent, 0.022); // 8 / 365 = 0,0219…
    EXPECT_EQ(January()[0], "1/0 25.01.2025 1000.00 open=1000.00 n=10 p=2.20");
    // The rate valid the day after the due date.
    InterestRate(D(2025, 1, 26), 10.0);
    RunEvents(D(2025, 2, 10));
    EXPECT_DOUBLE_EQ(P->TimeLine[0].RatePercent, 0.027); // 10 / 365 = 0,0273…
    // Without any rate the penalty is 0 and the run still goes through.
    In.InterestRates.clear();
    RunEvents(D(2025, 2, 10));
    EXPECT_DOUBLE_EQ(P->TimeLine[0].Penalty, 0);
}

TEST_F(PenaltyComputation, EveryBegunMonthIsChargedOnce)
{
    Advances(100);
    Method(KMethodPercent, 1000, KMonthly); // 1 % a month
    // The months begin on the 25th. One day late already counts as a month, payment on 25 February
    // is still within it, and 26 February begins the second.
    struct TCase {
        TDateTime paid;
        int32_t months;
    } cases[] = {{D(2025, 1, 26), 1}, {D(2025, 2, 25), 1}, {D(2025, 2, 26), 2}};
    for (const auto &c : cases) {
        // Removes the payment of the previous case, which would otherwise settle the debt earlier.
        In.BookEntries.clear();
        Pay(1, c.paid, 100);
        RunEvents(c.paid);
        EXPECT_EQ(P->TimeLine[0].DelayCount, c.months) << DateText(c.paid).toStdString();
        EXPECT_DOUBLE_EQ(P->TimeLine[0].Penalty, c.months * 1.0);
    }
    // Part paid on 10 March, the rest on 20 April: the second interval has
    // only the month begun on 25 March, at the reduced amount.
    In.BookEntries.clear();
    Pay(1, D(2025, 3, 10), 40);
    Pay(1, D(2025, 4, 20), 60);
    S.AdvDontPenalizeNextYear = true;
    // The owner ends with January, so no later advance adds rows or amounts.
    In.Owners[0].ToDate = D(2025, 1, 31);
    RunEvents(D(2025, 4, 30));
    // The first interval takes the months begun on 25 January and 25 February, 2 % of 100. By 20
    // April only the one from 25 March is new, 1 % of the remaining 60. Counting afresh from the
    // payment would charge two.
    EXPECT_EQ(January(),
              QStringList({"1/0 25.01.2025 100.00 open=100.00 n=2 p=2.00", "0/1 10.03.2025 40.00 open=60.00 n=1 p=0.60",
                           "0/1 20.04.2025 60.00 open=0.00 n=0 p=0.00"}));
}

// February has no 31st, so the second month begins on its last day, 28 February, and the third on
// 31 March.
TEST_F(PenaltyComputation, MonthsFromAnAnchorOnThe31st)
{
    Rule(D(2025, 1, 1), 31, true);
    Advances(100);
    Method(KMethodFixed, 1000, KMonthly); // 1,00 a month
    In.Owners[0].ToDate = D(2025, 1, 31);
    Pay(1, D(2025, 2, 28), 50);
    Pay(1, D(2025, 4, 1), 50);
    RunEvents(D(2025, 4, 30));
    // The payment on 28 February closes the first month. The second interval then holds the months
    // begun on 28 February and 31 March, so the payment on 1 April comes one day too late to avoid
    // the third charge.
    EXPECT_EQ(January(),
              QStringList({"1/0 31.01.2025 100.00 open=100.00 n=1 p=1.00", "0/1 28.02.2025 50.00 open=50.00 n=2 p=2.00",
                           "0/1 01.04.2025 50.00 open=0.00 n=0 p=0.00"}));
}

TEST_F(PenaltyComputation, AOneOffPenaltyIsChargedOnce)
{
    Advances(100);
    In.Owners[0].ToDate = D(2025, 1, 31);
    Pay(1, D(2025, 2, 10), 30);
    Pay(1, D(2025, 3, 10), 70);
    Method(KMethodPercent, 2000, KOneOff); // 2 % of the debt
    RunEvents(D(2025, 3, 31));
    // The first row takes 2 % of the full 100 and later rows nothing, although their days are
    // still counted in n.
    EXPECT_EQ(January(), QStringList({"1/0 25.01.2025 100.00 open=100.00 n=16 p=2.00",
                                      "0/1 10.02.2025 30.00 open=70.00 n=28 p=0.00",
                                      "0/1 10.03.2025 70.00 open=0.00 n=0 p=0.00"}));
    EXPECT_DOUBLE_EQ(P->TimeLine[0].FixedAmount, 2.00);
    // The rate is cleared on the later rows, so the one-off charge cannot repeat on the 70 still
    // open.
    EXPECT_DOUBLE_EQ(P->TimeLine[1].RatePercent, 0);
    EXPECT_DOUBLE_EQ(P->ValuesOf(1).PenaltyTotal, 2.00);
    Method(KMethodFixed, 5000, KOneOff); // 5,00
    RunEvents(D(2025, 3, 31));
    EXPECT_DOUBLE_EQ(P->ValuesOf(1).PenaltyTotal, 5.00);
}

// A one-off charge does not depend on the number of days, so without this rule it would be taken
// even for an interval of no length. The same holds for the one-off minimum.
TEST_F(PenaltyComputation, NoOneOffChargeWithoutADayOfDelay)
{
    // The last notice reaches into January: December's due date lies
    // after its interval, which ends on 31 December.
    In.Owners[0].FromDate = D(2025, 12, 1);
    Advances(100);
    PenaltyNotice(1, D(2026, 1, 15));
    S.AdvPenalizeUntil = 12;
    S.AdvDontPenalizeNextYear = true;
    Method(KMethodFixed, 5000, KOneOff);
    Minimum(1000, KOneOff);
    RunEvents(D(2026, 1, 31));
    ASSERT_EQ(P->TimeLine.size(), 2u);
    // The row starts where the last notice ended, on 15 January, and not on the due date.
    EXPECT_EQ(RowText(P->TimeLine[0]), "1/0 15.01.2026 100.00 open=100.00 n=0 p=0.00");
    EXPECT_DOUBLE_EQ(P->ValuesOf(1).PenaltyTotal, 0);
    // The debt itself still counts as unpaid although it carries no penalty.
    EXPECT_DOUBLE_EQ(P->ValuesOf(1).UnpaidTotal, 100);
}

TEST_F(PenaltyComputation, AHigherMinimumReplacesThePenaltyOnAllRows)
{
    Advances(100);
    In.Owners[0].ToDate = D(2025, 1, 31);
    Pay(1, D(2025, 3, 6), 100);         // 40 days, 2 begun months
    Method(KMethodPercent, 10, KDaily); // 0,01 % a day: 0,40
    Minimum(1000, KMonthly);            // 1,00 a month
    RunEvents(D(2025, 3, 31));
    // m and min are the count and the amount of the minimum, kept beside the penalty with its own
    // count: 40 days against 2 begun months.
    EXPECT_EQ(January(), QStringList({"1/0 25.01.2025 100.00 open=100.00 n=40 p=0.40 m=2 min=2.00",
                                      "0/1 06.03.2025 100.00 open=0.00 n=0 p=0.00"}));
    // The choice is made for the debt as a whole, so the payment row carries the flag too, though
    // its own amounts are 0.
    EXPECT_TRUE(P->TimeLine[0].UseMinimum);
    EXPECT_TRUE(P->TimeLine[1].UseMinimum);
    EXPECT_TRUE(P->Debts[0].UseMinimum);
    // Both amounts stay available after the choice; the owner's total takes the higher one, 2.00.
    EXPECT_DOUBLE_EQ(P->Debts[0].Penalty, 0.40);
    EXPECT_DOUBLE_EQ(P->Debts[0].Minimum, 2.00);
    EXPECT_DOUBLE_EQ(DebtMinimumSum(-2, P->TimeLine), 2.00);
    EXPECT_DOUBLE_EQ(P->ValuesOf(1).PenaltyTotal, 2.00);
    // A lower minimum leaves the penalty.
    Minimum(100, KMonthly);
    // Two months at 0.10 make 0.20, less than the penalty of 0.40, so the flag has to go back to
    // false.
    RunEvents(D(2025, 3, 31));
    EXPECT_FALSE(P->TimeLine[0].UseMinimum);
    EXPECT_DOUBLE_EQ(P->ValuesOf(1).PenaltyTotal, 0.40);
    // Daily and one-off minimums.
    Minimum(50, KDaily);
    // 40 days at 0.05 give 2.00.
    RunEvents(D(2025, 3, 31));
    EXPECT_DOUBLE_EQ(P->ValuesOf(1).PenaltyTotal, 2.00);
    Minimum(3000, KOneOff);
    RunEvents(D(2025, 3, 31));
    EXPECT_DOUBLE_EQ(P->ValuesOf(1).PenaltyTotal, 3.00);
    // Without the switch no minimum is counted.
    S.AdvMinPenalty = false;
    RunEvents(D(2025, 3, 31));
    EXPECT_DOUBLE_EQ(P->TimeLine[0].Minimum, 0);
    EXPECT_DOUBLE_EQ(P->ValuesOf(1).PenaltyTotal, 0.40);
}

TEST_F(PenaltyComputation, AnOwnersPenaltyBelowTheMinimumIsDropped)
{
    Advances(100);
    In.Owners[0].ToDate = D(2025, 1, 31);
    Method(KMethodPercent, 100, KDaily); // 0,10 a day
    // The limit is a whole amount, 1.00, unlike the rates in thousandths.
    S.MinPenalty = 1;
    // 8 days make 0.80, which is below the limit and becomes 0. Exactly 1.00 is kept, and above
    // the limit the full 1.10 is charged, not just the part over it.
    struct TCase {
        TDateTime paid;
        double total;
    } cases[] = {{D(2025, 2, 2), 0}, {D(2025, 2, 4), 1.00}, {D(2025, 2, 5), 1.10}};
    for (const auto &c : cases) {
        In.BookEntries.clear();
        Pay(1, c.paid, 100);
        Run(D(2025, 2, 28));
        EXPECT_DOUBLE_EQ(P->ValuesOf(1).PenaltyTotal, c.total) << DateText(c.paid).toStdString();
    }
}

// Compares three ways a debt can be left uncharged. A debt that is not penalizable gets no penalty
// at all, while a forgiven one, by a stop or by its own flag, has its penalty counted but kept out
// of the owner's total.
TEST_F(PenaltyComputation, NotPenalizableAndForgivenDebts)
{
    Advances(100);
    In.Owners[0].ToDate = D(2025, 2, 28);
    Stop(1, D(2025, 2, 1));
    // Receivable returns the stored record by reference, so the flag is set directly on the input.
    Receivable(5, 1, D(2025, 3, 3), 100).IsPenalizable = false;
    Receivable(6, 1, D(2025, 3, 3), 100).IsPenaltyStop = true;
    Receivable(7, 1, D(2025, 3, 3), 100);
    Method(KMethodPercent, 100, KDaily);
    Minimum(5000, KOneOff);
    Run(D(2025, 3, 13));
    ASSERT_TRUE(Ok);
    // January 100 for 47 days, receivable 7 for 10 days: the minimums 5,00 each.
    EXPECT_DOUBLE_EQ(P->ValuesOf(1).UnpaidTotal, 500);
    EXPECT_DOUBLE_EQ(P->ValuesOf(1).PenaltyTotal, 10.00);
    EXPECT_TRUE(P->ValuesOf(1).HasForgivenPenalty);
    const auto &notPenalizable = P->TimeLine[2];
    EXPECT_EQ(notPenalizable.DebtId, 5);
    // The delay is still counted for this debt, but rate, penalty and minimum stay 0.
    EXPECT_EQ(notPenalizable.DelayCount, 10);
    EXPECT_DOUBLE_EQ(notPenalizable.Penalty, 0);
    EXPECT_DOUBLE_EQ(notPenalizable.Minimum, 0);
    EXPECT_DOUBLE_EQ(notPenalizable.RatePercent, 0);
    EXPECT_DOUBLE_EQ(P->TimeLine[1].Penalty, 1.60); // forgiven February, 16 days,, counted but not charged
    // Without the forgiven debts nothing is forgiven.
    In.PenaltyStops.clear();
    In.Receivables[1].IsPenaltyStop = false;
    // February and receivable 6 are now charged as well: four debts at the minimum of 5.00 make
    // 20.00. Receivable 5 stays out.
    Run(D(2025, 3, 13));
    EXPECT_FALSE(P->ValuesOf(1).HasForgivenPenalty);
    EXPECT_DOUBLE_EQ(P->ValuesOf(1).PenaltyTotal, 20.00);
}

TEST_F(PenaltyComputation, TheMonthAnchorCarriesOverToADebtWithoutItsOwnProcessedRow)
{
    Advances(0);
    Method(KMethodFixed, 1000, KMonthly);
    // Has to come before receivable 6, as it sets the anchor that is carried over.
    Receivable(5, 1, D(2025, 1, 10), 100);
    PayReceivable(1, 5, D(2025, 1, 13), 100);
    // A receivable of nothing paid out: its debt row stays at 0, its payment
    // row opens 10,00, counted from the anchor of receivable 5.
    Receivable(6, 1, D(2025, 3, 3), 0);
    PayReceivable(1, 6, D(2025, 3, 20), -10);
    RunEvents(D(2025, 4, 30));
    // Four months begin by 30 April when counted from 10 January. Counted from 3 or 20 March there
    // would be two, so p=4.00 shows the carried anchor.
    EXPECT_EQ(RowTexts(P->TimeLine, 6),
              QStringList({"2/0 03.03.2025 0.00 open=0.00 n=0 p=0.00", "0/2 20.03.2025 -10.00 open=10.00 n=4 p=4.00",
                           "0/3 30.04.2025 10.00 open=0.00 n=0 p=0.00"}));
}

TEST_F(PenaltyComputation, PerOwnerValuesStartAgainWithEveryRun)
{
    Advances(100);
    In.Owners[0].ToDate = D(2025, 1, 31);
    Method(KMethodPercent, 100, KDaily);
    Run(D(2025, 2, 4));
    EXPECT_DOUBLE_EQ(P->ValuesOf(1).PenaltyTotal, 1.00);
    EXPECT_DOUBLE_EQ(P->ValuesOf(1).UnpaidTotal, 100);
    // Paid before the due date, so the second run must find neither a debt nor a penalty.
    Pay(1, D(2025, 1, 20), 100);
    TPenalRun run;
    run.CalcToDate = D(2025, 2, 4);
    // ComputeAll is called on the same P, so totals kept from the first run would show up below as
    // 1.00 and 100.
    ASSERT_TRUE(P->ComputeAll(run));
    EXPECT_DOUBLE_EQ(P->ValuesOf(1).PenaltyTotal, 0);
    EXPECT_DOUBLE_EQ(P->ValuesOf(1).UnpaidTotal, 0);
    // The paid debt is still listed; just its amounts are gone.
    EXPECT_EQ(P->Debts[0].DebtId, -2);
}
