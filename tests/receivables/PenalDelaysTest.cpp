// Delays in days and in begun months.

#include "receivables/penalization/engine/PenalDelays.h"
#include "tests/receivables/PenalFixture.h"

// Checks the delay arithmetic on plain dates, independent of any computed run. One test covers
// days, one begun months, one the month step that cuts a day the target month lacks. The cases sit
// on the edges, where an off-by-one would show.
TEST(PenalDelays, DaysCountWholeDaysAfterTheStart)
{
    EXPECT_EQ(DelayDays(D(2025, 1, 27), D(2025, 1, 27)), 0);
    EXPECT_EQ(DelayDays(D(2025, 1, 27), D(2025, 1, 20)), 0);
    EXPECT_EQ(DelayDays(D(2025, 1, 27), D(2025, 1, 28)), 1);
    // 4 days left in January, 28 in February and 1 in March make 33.
    EXPECT_EQ(DelayDays(D(2025, 1, 27), D(2025, 3, 1)), 33);
}

TEST(PenalDelays, EveryBegunMonthCounts)
{
    struct TCase {
        // Months left out before counting. With 2 skipped after 25 January, counting starts at 25
        // March, so 20 April gives 1 and 25 March itself 0.
        int32_t skip;
        TDateTime anchor, end;
        int32_t months;
    } cases[] = {
        {0, D(2025, 1, 25), D(2025, 1, 25), 0},
        {0, D(2025, 1, 25), D(2025, 1, 26), 1},
        {0, D(2025, 1, 25), D(2025, 2, 25), 1},
        {0, D(2025, 1, 25), D(2025, 2, 26), 2},
        {0, D(2025, 1, 25), D(2025, 3, 10), 2},
        {2, D(2025, 1, 25), D(2025, 4, 20), 1},
        {2, D(2025, 1, 25), D(2025, 3, 25), 0},
        {3, D(2025, 1, 25), D(2025, 4, 20), 0},
        // An anchor on the 31st: 28 February, 31 March, 30 April.
        {0, D(2025, 1, 31), D(2025, 2, 28), 1},
        {0, D(2025, 1, 31), D(2025, 3, 1), 2},
        {1, D(2025, 1, 31), D(2025, 3, 31), 1},
        {1, D(2025, 1, 31), D(2025, 4, 1), 2},
        {0, D(2024, 1, 31), D(2024, 3, 1), 2},
        {0, D(2025, 1, 31), D(2025, 5, 1), 4},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DelayMonths(c.skip, c.anchor, c.end), c.months)
            << DateText(c.anchor).toStdString() << " skip " << c.skip << " to " << DateText(c.end).toStdString();
}

TEST(PenalDelays, MonthsKeepTheAnchorsDayWhereTheMonthHasIt)
{
    EXPECT_EQ(AddMonthsCut(D(2025, 1, 31), 1, 31), D(2025, 2, 28));
    EXPECT_EQ(AddMonthsCut(D(2024, 1, 31), 1, 31), D(2024, 2, 29));
    EXPECT_EQ(AddMonthsCut(D(2025, 1, 31), 2, 31), D(2025, 3, 31));
    // The wished day is passed separately, so 31 survives the shorter months in between, here
    // across a year end.
    EXPECT_EQ(AddMonthsCut(D(2025, 12, 31), 5, 31), D(2026, 5, 31));
    EXPECT_EQ(AddMonthsCut(D(2025, 3, 1), -1, 1), D(2025, 2, 1));
}
