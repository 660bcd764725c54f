// The months of a report's period: the last month follows the first within
// its year.

#include "platform/report/ReportPeriod.h"

#include <gtest/gtest.h>

TEST(ReportPeriod, TheSecondMonthFollowsTheFirstWithinItsYear)
{
    const struct {
        TDateTime From, To, Adjusted;
    } cases[] = {
        {EncodeDate(2011, 3, 1), EncodeDate(2011, 5, 28), EncodeDate(2011, 5, 28)},    // after it: kept
        {EncodeDate(2011, 3, 1), EncodeDate(2011, 3, 28), EncodeDate(2011, 4, 28)},    // the same month
        {EncodeDate(2011, 6, 1), EncodeDate(2011, 4, 28), EncodeDate(2011, 7, 28)},    // before it
        {EncodeDate(2011, 3, 1), EncodeDate(2012, 5, 28), EncodeDate(2011, 4, 28)},    // another year
        {EncodeDate(2011, 12, 1), EncodeDate(2011, 12, 28), EncodeDate(2011, 12, 28)}, // December: itself
    };
    for (const auto &c : cases)
        EXPECT_EQ(AdjustedToMonth(c.From, c.To), c.Adjusted) << c.From << " " << c.To;
    EXPECT_EQ(TickedToMonth(EncodeDate(2011, 1, 1)), EncodeDate(2011, 12, 28));
    EXPECT_EQ(TickedToMonth(EncodeDate(2011, 5, 1)), EncodeDate(2011, 6, 28));
    EXPECT_EQ(TickedToMonth(EncodeDate(2011, 12, 1)), EncodeDate(2011, 12, 28));
}
