// The debts and payments that a run builds from the inputs.

#include "core/state/YearCurrency.h"
#include "tests/receivables/PenalFixture.h"

namespace {
// The helpers add owners, plans, rules and payments to inputs that stay for the whole test. Run
// computes them up to its date and leaves the outcome in Ok and P, so a test can change S or add
// inputs and run again. Unless ExactDueDates is called or another shift is set, a due date on a
// weekend moves to the next working day.
class PenalDebts : public TPenalFixture {};
} // namespace

TEST_F(PenalDebts, AMonthCountsWhenItsFirstDayLiesInTheOwnership)
{
    // 1 March lies before the 15th, so March gives no debt although it is partly owned.
    Owner(1, D(2025, 3, 15), D(2025, 6, 30));
    Plan(1, D(2025, 1, 1), 100);
    ExactDueDates();
    Run(D(2025, 12, 31));
    ASSERT_TRUE(Ok);
    EXPECT_EQ(DebtTexts(), QStringList({"01.04.2025 25.04.2025 100.00", "01.05.2025 25.05.2025 100.00",
                                        "01.06.2025 25.06.2025 100.00"}));
    // Months get ids counting down from -2, which keeps them clear of -1, the mark of a payment
    // without a debt.
    EXPECT_EQ(P->Debts[0].DebtId, -2);
    EXPECT_EQ(P->Debts[2].DebtId, -4);
    EXPECT_EQ(P->DebtCaption(P->Debts[0]), QStringLiteral("Predpis - 04 / 2025"));
}

TEST_F(PenalDebts, TheRuleAndTheShiftGiveTheDueDate)
{
    Owner(1, D(2025, 1, 1));
    Plan(1, D(2025, 1, 1), 100);
    // The false puts the due day into the month before, and day 31 is cut to the length of
    // February. A rule holds until the next one starts, so April needs its own.
    Rule(D(2025, 3, 1), 31, false); // March: 28 February
    Rule(D(2025, 4, 1), 25, true);
    Rule(D(2025, 5, 1), 1, true); // 1 May is a holiday, 2 May a Friday
    Rule(D(2025, 6, 1), 25, true);
    // Tolerated days are added to the unshifted date: 25 January gives the 30th, not five days
    // after Monday the 27th.
    struct TCase {
        int shift, days;
        QStringList dueDates; // January (25th a Saturday), March, May
    } cases[] = {
        {KShiftNextWorkday, 0, {"27.01.2025", "28.02.2025", "02.05.2025"}},
        {KShiftMonthEnd, 0, {"31.01.2025", "28.02.2025", "31.05.2025"}},
        {KShiftToleratedDays, 5, {"30.01.2025", "05.03.2025", "06.05.2025"}},
    };
    for (const auto &c : cases) {
        S.AdvMaturityShift = c.shift;
        S.AdvToleratedDays = c.days;
        Run(D(2025, 6, 30));
        ASSERT_TRUE(Ok);
        ASSERT_EQ(P->Debts.size(), 6u);
        EXPECT_EQ(
            QStringList({DateText(P->Debts[0].DueDate), DateText(P->Debts[2].DueDate), DateText(P->Debts[4].DueDate)}),
            c.dueDates)
            << "shift " << c.shift;
    }
}

TEST_F(PenalDebts, DayThirtyOneOfALeapFebruary)
{
    TOpenedYear leap(2024);
    Owner(1, D(2024, 1, 1));
    Plan(1, D(2024, 1, 1), 100);
    Rule(D(2024, 1, 1), 31, false);
    Run(D(2024, 3, 31));
    ASSERT_TRUE(Ok);
    // 31 March 2024 is a Sunday, yet April is included, because a month is taken in by its date
    // before the shift.
    ASSERT_EQ(P->Debts.size(), 4u); // April is due on 31 March
    EXPECT_EQ(P->Debts[2].DueDate, D(2024, 2, 29));
    EXPECT_EQ(P->Debts[1].DueDate, D(2024, 1, 31));
}

TEST_F(PenalDebts, MonthsOfTheNextYearFollowTheSetting)
{
    Owner(1, D(2020, 1, 1));
    Plan(1, D(2025, 1, 1), 100);
    Run(D(2026, 12, 31));
    ASSERT_TRUE(Ok);
    // These are the twelve months of 2025 and January to May of 2026; the later calculation date
    // brings no more.
    ASSERT_EQ(P->Debts.size(), 17u);
    EXPECT_EQ(P->Debts.back().Period, D(2026, 5, 1));
    EXPECT_DOUBLE_EQ(P->Debts.back().DebtAmount, 100);
    S.AdvDontPenalizeNextYear = true;
    Run(D(2026, 12, 31));
    ASSERT_EQ(P->Debts.size(), 12u);
    EXPECT_EQ(P->Debts.back().Period, D(2025, 12, 1));
}

TEST_F(PenalDebts, AMonthIsDroppedUntilItsNominalDueDate)
{
    Owner(1, D(2020, 1, 1));
    Plan(1, D(2025, 1, 1), 100);
    Run(D(2025, 1, 24));
    EXPECT_TRUE(P->Debts.empty());
    // 25 January is a Saturday: due on Monday 27th, but there from the 25th.
    Run(D(2025, 1, 25));
    ASSERT_EQ(P->Debts.size(), 1u);
    EXPECT_EQ(P->Debts[0].DueDate, D(2025, 1, 27));
}

TEST_F(PenalDebts, AZeroPlanGivesNoDebt)
{
    Owner(1, D(2020, 1, 1));
    // A plan of zero is still a plan: January gives no debt, but the run goes on to February
    // instead of stopping.
    Plan(1, D(2025, 1, 1), 0);
    Plan(1, D(2025, 2, 1), 50);
    Run(D(2025, 2, 28));
    EXPECT_EQ(DebtTexts(), QStringList({"01.02.2025 25.02.2025 50.00"}));
}

TEST_F(PenalDebts, TheLastNoticeAndTheFromDateRaiseTheDueDates)
{
    Owner(1, D(2020, 1, 1));
    Plan(1, D(2025, 1, 1), 100);
    Receivable(7, 1, D(2025, 2, 10), 40);
    PenaltyNotice(1, D(2025, 1, 31), false);
    PenaltyNotice(1, D(2025, 3, 31), true); // forgiven notices count too
    ExactDueDates();
    Run(D(2025, 4, 30));
    ASSERT_TRUE(Ok);
    // The latest notice decides, and the start is the day after it. Debts due earlier get the day
    // before the start, 31 March, as their due date, while 25 April stays.
    EXPECT_EQ(P->ValuesOf(1).PenalizeFrom, D(2025, 4, 1));
    EXPECT_EQ(DebtTexts(), QStringList({"01.01.2025 31.03.2025 100.00", "01.02.2025 31.03.2025 100.00",
                                        "01.03.2025 31.03.2025 100.00", "01.04.2025 25.04.2025 100.00",
                                        "01.02.2025 31.03.2025 40.00"}));
    // "Od" moves the start only later.
    Run(D(2025, 4, 30), D(2025, 2, 1));
    EXPECT_EQ(P->ValuesOf(1).PenalizeFrom, D(2025, 4, 1));
    Run(D(2025, 4, 30), D(2025, 4, 20));
    EXPECT_EQ(P->ValuesOf(1).PenalizeFrom, D(2025, 4, 20));
    EXPECT_EQ(P->Debts[3].DueDate, D(2025, 4, 25));
    EXPECT_EQ(P->Debts[2].DueDate, D(2025, 4, 19));
    EXPECT_EQ(P->Debts[4].DueDate, D(2025, 4, 19));
}

TEST_F(PenalDebts, AForgivenMonthIsMarked)
{
    Owner(1, D(2020, 1, 1));
    Plan(1, D(2025, 1, 1), 100);
    Stop(1, D(2025, 2, 1));
    Run(D(2025, 3, 31));
    ASSERT_EQ(P->Debts.size(), 3u);
    EXPECT_FALSE(P->Debts[0].IsPenaltyStop);
    EXPECT_TRUE(P->Debts[1].IsPenaltyStop);
    EXPECT_TRUE(P->IsPenaltyStopMonth(1, D(2025, 2, 1)));
    // The lookup needs the first day of the month; it does not round 2 February down.
    EXPECT_FALSE(P->IsPenaltyStopMonth(1, D(2025, 2, 2)));
}

TEST_F(PenalDebts, AMissingPlanStopsTheRunOnlyForADueMonth)
{
    Owner(1, D(2020, 1, 1));
    Plan(1, D(2025, 1, 1), 100);
    Owner(2, D(2020, 1, 1));
    Plan(2, D(2025, 2, 1), 100);
    Owner(3, D(2020, 1, 1));
    Plan(3, D(2025, 1, 1), 100);
    Pay(1, D(2025, 1, 10), 100);
    // January of owner 2 has no plan but is not due yet.
    Run(D(2025, 1, 24));
    EXPECT_TRUE(Ok);
    EXPECT_FALSE(P->MissingPlan);
    // Owners are handled in order. January of owner 2 is now due without a plan, and the run ends
    // there: payments are already loaded, but none is paired and Debts is incomplete. Results are
    // complete only when Ok is true.
    Run(D(2025, 1, 25));
    EXPECT_FALSE(Ok);
    EXPECT_TRUE(P->MissingPlan);
    EXPECT_EQ(P->MissingPlanOwnerId, 2);
    EXPECT_EQ(P->MissingPlanMessage, QStringLiteral("Penále nie je možné vypočítať.\r\n\nVlastník nemá na zvolené "
                                                    "obdobie vytvorený predpis:   \r\n\n    Byt 2 - Vlastník2"));
    EXPECT_TRUE(P->TimeLine.empty());
    EXPECT_DOUBLE_EQ(P->Payments[0].OpenAmount, 100); // nothing paired
    EXPECT_EQ(P->Debts.size(), 1u);                   // owner 3 never built
}

TEST_F(PenalDebts, TheYearsPaymentsUpToTheCalculationDate)
{
    Owner(1, D(2020, 1, 1));
    Owner(2, D(2020, 1, 1));
    Plan(1, D(2025, 1, 1), 100);
    Plan(2, D(2025, 1, 1), 100);
    Pay(1, D(2025, 1, 5), 100);
    Pay(2, D(2025, 1, 6), 70);
    Pay(1, D(2025, 1, 7), 10, D(2024, 12, 1)); // last year's month
    Pay(1, D(2025, 1, 8), 20, D(2026, 5, 1));  // the last month still counted
    Pay(1, D(2025, 1, 9), 30, D(2026, 6, 1));
    Entry(1, D(2025, 1, 10), 40, D(2025, 1, 1)); // another purpose
    Pay(1, D(2025, 2, 1), 50);                   // after the calculation date
    Run(D(2025, 1, 31));
    ASSERT_EQ(P->Payments.size(), 3u);
    EXPECT_EQ(RowText(P->Payments[0]), "0/1 05.01.2025 100.00 open=0.00 n=0 p=0.00");
    EXPECT_EQ(RowText(P->Payments[1]), "0/1 08.01.2025 20.00 open=20.00 n=0 p=0.00");
    EXPECT_EQ(P->Payments[1].DebtId, -1);
    // Payments are grouped by owner, not by date: the one of 6 January comes after that of the
    // 8th.
    EXPECT_EQ(P->Payments[2].OwnerId, 2);
}

TEST_F(PenalDebts, ReceivablesAreDueTheNextWorkingDay)
{
    Owner(1, D(2020, 1, 1));
    // The zero plan keeps the months out of Debts without stopping the run for a missing plan.
    Plan(1, D(2025, 1, 1), 0);
    Receivable(5, 1, D(2025, 3, 1), 80).IsPenalizable = false; // a Saturday
    Receivable(6, 1, D(2025, 3, 3), 0);
    Receivable(8, 1, D(2025, 4, 1), 10); // not due
    Receivable(9, 2, D(2025, 3, 3), 10); // another owner
    PayReceivable(1, 5, D(2025, 3, 10), 80);
    PayReceivable(1, 8, D(2025, 3, 11), 10);
    PayReceivable(1, 8, D(2025, 4, 11), 10);
    Run(D(2025, 3, 31));
    // Receivable 5 moves from Saturday to Monday the 3rd, while receivable 6 is due on its own
    // date. Unlike a zero plan, a zero receivable stays in the list.
    ASSERT_EQ(DebtTexts(), QStringList({"01.03.2025 03.03.2025 80.00", "01.03.2025 03.03.2025 0.00"}));
    EXPECT_FALSE(P->Debts[0].IsPenalizable);
    EXPECT_EQ(P->Debts[0].DebtKind, KReceivableDebt);
    EXPECT_EQ(P->DebtCaption(P->Debts[0]), QStringLiteral("Pohľadávka 5"));
    ASSERT_EQ(P->Payments.size(), 2u);
    // Receivable 8 has no debt in this run, but its payment of 11 March is kept and still carries
    // its id.
    EXPECT_EQ(P->Payments[1].DebtId, 8);
    EXPECT_EQ(P->Payments[1].EventKind, KReceivablePaid);
}

TEST_F(PenalDebts, PlansInCrownsDoNotCarryIntoTheEuro)
{
    TOpenedYear euro(2009);
    Owner(1, D(2000, 1, 1));
    // A plan normally carries on into later months; this one would give January 2009 a debt of
    // 3000 if its crowns were taken over.
    Plan(1, D(2008, 12, 1), 3000);
    Run(D(2009, 1, 31));
    EXPECT_FALSE(Ok);
    EXPECT_TRUE(P->MissingPlan);
    Plan(1, D(2009, 1, 1), 100);
    Run(D(2009, 1, 31));
    ASSERT_TRUE(Ok);
    EXPECT_EQ(DebtTexts(), QStringList({"01.01.2009 26.01.2009 100.00"}));
}
