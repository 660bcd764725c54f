// The time line of each debt: its events with the open balance after each,
// the penalty of every interval, and the fold into intervals.

#include "core/rules/DocNumbering.h"
#include "tests/receivables/PenalFixture.h"

#include <set>

namespace {
// Enters debts and payments of one or two owners, runs the engine up to a day and compares its
// rows as text. The input and the settings in S must be complete before RunEvents, whose result in
// P ExpectTimeLine then checks. An event row holds the balance left after it, with the days n and
// the penalty p until the next event. The fold joins a row that leaves a debt open with the one
// ending that interval: balance, n and p come from the first, date and amount from the second.
class PenalTimeLine : public TPenalFixture {
protected:
    PenalTimeLine()
    {
        Owner(1, D(2020, 1, 1));
        // The expected days rest on this: in these tests a month's advance falls due on the 25th,
        // a receivable on its own date.
        ExactDueDates();
        S.AdvPenaltyMethod = KMethodPercent;
        S.AdvRate = 100; // 0,1 % a day
        S.RecPenaltyMethod = KMethodPercent;
        S.RecRate = 100;
    }
    // A plan of zero leaves the receivables' rows alone in the time line.
    void NoAdvances() { Plan(1, D(2025, 1, 1), 0); }
    // Checks the event rows, folds them and checks the intervals; what was
    // paid per debt and what is unpaid per owner stay the same.
    void ExpectTimeLine(const QStringList &events, const QStringList &folded)
    {
        // A failed ASSERT leaves this helper only; the test that called it goes on with its own
        // checks.
        ASSERT_TRUE(Ok);
        EXPECT_EQ(RowTexts(P->TimeLine), events);
        // A copy, because TidySegments rewrites P->TimeLine in place and the sums below need the
        // rows from before.
        const TPenalRows before = P->TimeLine;
        P->TidySegments();
        EXPECT_EQ(RowTexts(P->TimeLine), folded);
        std::set<int32_t> debts, owners;
        for (const auto &r : before) {
            debts.insert(r.DebtId);
            owners.insert(r.OwnerId);
        }
        for (int32_t id : debts) {
            EXPECT_NEAR(SumForId(id, P->TimeLine), SumForId(id, before), 1e-9) << "debt " << id;
            EXPECT_NEAR(SumForId2(id, P->TimeLine), SumForId2(id, before), 1e-9) << "debt " << id;
        }
        for (int32_t id : owners) {
            EXPECT_NEAR(OwnerUnpaidTotal(id, P->TimeLine), OwnerUnpaidTotal(id, before), 1e-9);
            // The rows must also agree with the owner's total that the engine keeps apart from
            // them.
            EXPECT_NEAR(OwnerUnpaidTotal(id, P->TimeLine), P->ValuesOf(id).UnpaidTotal, 1e-9);
            EXPECT_NEAR(OwnerPenaltyTotal(id, P->TimeLine, nullptr), OwnerPenaltyTotal(id, before, nullptr), 1e-9);
        }
    }
};
} // namespace

// On the same day the payment's row precedes the debt's, so the balance goes from -100 to 0 and no
// day counts. Such a payment row stays unjoined in the fold. February is open from the 25th to the
// 26th: 100 * 0,1 % * 1 day = 0,10.
TEST_F(PenalTimeLine, APaymentOnTheDueDateIsOnTimeADayLaterIsLate)
{
    Plan(1, D(2025, 1, 1), 100);
    Pay(1, D(2025, 1, 25), 100);
    Pay(1, D(2025, 2, 26), 100);
    RunEvents(D(2025, 2, 28));
    ExpectTimeLine({"0/1 25.01.2025 100.00 open=-100.00 n=0 p=0.00", //
                    "1/0 25.01.2025 100.00 open=0.00 n=0 p=0.00",
                    "1/0 25.02.2025 100.00 open=100.00 n=1 p=0.10", //
                    "0/1 26.02.2025 100.00 open=0.00 n=0 p=0.00"},
                   {"0/1 25.01.2025 100.00 open=-100.00 n=0 p=0.00", //
                    "1/0 25.01.2025 100.00 open=0.00 n=0 p=0.00", "1/1 26.02.2025 100.00 open=100.00 n=1 p=0.10"});
    EXPECT_DOUBLE_EQ(P->ValuesOf(1).PenaltyTotal, 0.10);
    EXPECT_DOUBLE_EQ(P->ValuesOf(1).UnpaidTotal, 0);
}

// The 150 is split: 100 covers January, and the other 50 gets a second row under February with the
// same payment date. February keeps 50 open from the 25th to the 28th: 50 * 0,1 % * 3 days = 0,15.
// Rows run debt by debt, so 20.01. can follow 25.01.
TEST_F(PenalTimeLine, OneAndAHalfMonthsPaidForTwoDebts)
{
    Plan(1, D(2025, 1, 1), 100);
    Pay(1, D(2025, 1, 20), 150);
    RunEvents(D(2025, 2, 28));
    ExpectTimeLine({"0/1 20.01.2025 100.00 open=-100.00 n=0 p=0.00", //
                    "1/0 25.01.2025 100.00 open=0.00 n=0 p=0.00",
                    "0/1 20.01.2025 50.00 open=-50.00 n=0 p=0.00", //
                    "1/0 25.02.2025 100.00 open=50.00 n=3 p=0.15", "0/3 28.02.2025 50.00 open=0.00 n=0 p=0.00"},
                   {"0/1 20.01.2025 100.00 open=-100.00 n=0 p=0.00", //
                    "1/0 25.01.2025 100.00 open=0.00 n=0 p=0.00",
                    "0/1 20.01.2025 50.00 open=-50.00 n=0 p=0.00", //
                    "1/3 28.02.2025 50.00 open=50.00 n=3 p=0.15"});
    EXPECT_DOUBLE_EQ(P->ValuesOf(1).UnpaidTotal, 50);
}

TEST_F(PenalTimeLine, TheYearsAdvancesEndOn31DecemberWhenSoSet)
{
    // The plan starts in January 2025, but an owner from December has a single debt in that year.
    In.Owners[0].FromDate = D(2025, 12, 1);
    Plan(1, D(2025, 1, 1), 100);
    Pay(1, D(2026, 1, 10), 100, D(2025, 12, 1));
    // With 12, December's debt ends on 31.12. with 100 unpaid after 6 days. The payment of 10
    // January then goes to January's debt, although it names December.
    S.AdvPenalizeUntil = 12;
    // Without a method p stays 0, yet the days n are still counted.
    S.AdvPenaltyMethod = KMethodNone;
    RunEvents(D(2026, 1, 31));
    ExpectTimeLine({"1/0 25.12.2025 100.00 open=100.00 n=6 p=0.00", //
                    "0/3 31.12.2025 100.00 open=0.00 n=0 p=0.00",
                    "0/1 10.01.2026 100.00 open=-100.00 n=0 p=0.00", //
                    "1/0 25.01.2026 100.00 open=0.00 n=0 p=0.00"},
                   {"1/3 31.12.2025 100.00 open=100.00 n=6 p=0.00", //
                    "0/1 10.01.2026 100.00 open=-100.00 n=0 p=0.00", "1/0 25.01.2026 100.00 open=0.00 n=0 p=0.00"});
    // The second run must start afresh from the same input, with no rows left from the first. With
    // 5 the December debt stays open past the year's end: 25.12. to 10.01. is 16 days, and the
    // payment closes it. January is then unpaid for 6 days.
    S.AdvPenalizeUntil = 5;
    RunEvents(D(2026, 1, 31));
    ExpectTimeLine({"1/0 25.12.2025 100.00 open=100.00 n=16 p=0.00", //
                    "0/1 10.01.2026 100.00 open=0.00 n=0 p=0.00",
                    "1/0 25.01.2026 100.00 open=100.00 n=6 p=0.00", //
                    "0/3 31.01.2026 100.00 open=0.00 n=0 p=0.00"},
                   {"1/1 10.01.2026 100.00 open=100.00 n=16 p=0.00", //
                    "1/3 31.01.2026 100.00 open=100.00 n=6 p=0.00"});
}

// Each interval is penalized on its own balance: 100 for 10 days gives 1,00, then 40 for 5 days
// gives 0,20. The second 60 leaves -20, which bears no penalty and is closed by a row of its own
// on the last day.
TEST_F(PenalTimeLine, AReceivablePaidTwiceInExcessEndsOverpaid)
{
    NoAdvances();
    Receivable(10, 1, D(2025, 3, 10), 100);
    PayReceivable(1, 10, D(2025, 3, 20), 60);
    PayReceivable(1, 10, D(2025, 3, 25), 60);
    RunEvents(D(2025, 3, 31));
    ExpectTimeLine({"2/0 10.03.2025 100.00 open=100.00 n=10 p=1.00", //
                    "0/2 20.03.2025 60.00 open=40.00 n=5 p=0.20",
                    "0/2 25.03.2025 60.00 open=-20.00 n=0 p=0.00", //
                    "0/4 31.03.2025 -20.00 open=0.00 n=0 p=0.00"},
                   {"2/2 20.03.2025 60.00 open=100.00 n=10 p=1.00", //
                    "0/2 25.03.2025 60.00 open=40.00 n=5 p=0.20", "0/4 31.03.2025 -20.00 open=-20.00 n=0 p=0.00"});
    EXPECT_DOUBLE_EQ(P->ValuesOf(1).UnpaidTotal, -20);
    // What was paid is 60 + 60; the closing row of -20 does not count as a payment.
    EXPECT_DOUBLE_EQ(SumForId(10, P->TimeLine), 120);
}

// Both receivables have the same date and amount, so the row order tells them apart: the first has
// its payment ahead of the debt, the second after it with one day open.
TEST_F(PenalTimeLine, AReceivablePaidOnItsDueDateOrADayLater)
{
    NoAdvances();
    Receivable(12, 1, D(2025, 3, 10), 100);
    PayReceivable(1, 12, D(2025, 3, 10), 100);
    Receivable(13, 1, D(2025, 3, 10), 100);
    PayReceivable(1, 13, D(2025, 3, 11), 100);
    RunEvents(D(2025, 3, 31));
    ExpectTimeLine({"0/2 10.03.2025 100.00 open=-100.00 n=0 p=0.00", //
                    "2/0 10.03.2025 100.00 open=0.00 n=0 p=0.00",
                    "2/0 10.03.2025 100.00 open=100.00 n=1 p=0.10", //
                    "0/2 11.03.2025 100.00 open=0.00 n=0 p=0.00"},
                   {"0/2 10.03.2025 100.00 open=-100.00 n=0 p=0.00", //
                    "2/0 10.03.2025 100.00 open=0.00 n=0 p=0.00", "2/2 11.03.2025 100.00 open=100.00 n=1 p=0.10"});
}

// Paying -80 on a debt of -50 would leave +30, but the balance shows 0 and no days run. The 30
// appears as the amount of the closing row instead, so the total still includes it.
TEST_F(PenalTimeLine, ACreditReceivableNeverShowsAPositiveBalance)
{
    NoAdvances();
    Receivable(11, 1, D(2025, 3, 10), -50);
    Receivable(14, 1, D(2025, 3, 10), -50);
    PayReceivable(1, 14, D(2025, 3, 20), -80);
    RunEvents(D(2025, 3, 31));
    ExpectTimeLine({"2/0 10.03.2025 -50.00 open=-50.00 n=0 p=0.00", //
                    "0/4 31.03.2025 -50.00 open=0.00 n=0 p=0.00",
                    "2/0 10.03.2025 -50.00 open=-50.00 n=0 p=0.00", //
                    "0/2 20.03.2025 -80.00 open=0.00 n=0 p=0.00", "0/3 31.03.2025 30.00 open=0.00 n=0 p=0.00"},
                   {"2/4 31.03.2025 -50.00 open=-50.00 n=0 p=0.00", //
                    "2/2 20.03.2025 -80.00 open=-50.00 n=0 p=0.00", "0/3 31.03.2025 30.00 open=0.00 n=0 p=0.00"});
    // The untouched credit of -50 and the 30 overdrawn on the other one: -50 + 30 = -20.
    EXPECT_DOUBLE_EQ(P->ValuesOf(1).UnpaidTotal, -20);
}

// The payment of 3 February names February but closes January, the oldest open debt: 25.01. to
// 03.02. is 9 days, so 0,90. February itself is due after the run's last day and has no row. Owner
// 2's early payment stays with owner 2, whose rows follow those of owner 1.
TEST_F(PenalTimeLine, AdvancesTakeTheEarliestPaymentWhateverMonthItNames)
{
    Owner(2, D(2020, 1, 1));
    Plan(1, D(2025, 1, 1), 100);
    Plan(2, D(2025, 1, 1), 30);
    Pay(2, D(2025, 1, 5), 30);
    Pay(1, D(2025, 2, 3), 100, D(2025, 2, 1));
    Pay(1, D(2025, 2, 4), 100, D(2025, 1, 1));
    RunEvents(D(2025, 2, 10));
    ExpectTimeLine({"1/0 25.01.2025 100.00 open=100.00 n=9 p=0.90", //
                    "0/1 03.02.2025 100.00 open=0.00 n=0 p=0.00",
                    "0/1 05.01.2025 30.00 open=-30.00 n=0 p=0.00", //
                    "1/0 25.01.2025 30.00 open=0.00 n=0 p=0.00"},
                   {"1/1 03.02.2025 100.00 open=100.00 n=9 p=0.90", //
                    "0/1 05.01.2025 30.00 open=-30.00 n=0 p=0.00", "1/0 25.01.2025 30.00 open=0.00 n=0 p=0.00"});
    // Index 1 is the payment of 4 February, though it was entered third: P->Payments does not keep
    // the order of the Pay calls.
    EXPECT_DOUBLE_EQ(P->Payments[1].OpenAmount, 100); // left for February
}
