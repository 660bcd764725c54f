// The latest date of the opened year's pickers and the month a month
// picker reaches from it.

#include "core/base/Calendar.h"
#include "tests/support/OpenedYearScope.h"

#include <gtest/gtest.h>

TEST(UpperDateBound, LastDayOfTheOpenedYearAndTheMonthAYearLater)
{
    struct TCase {
        int Year;
        QDate Bound;
        QDate LastMonth;
    } cases[] = {
        {2008, QDate(2008, 12, 31), QDate(2009, 12, 1)}, // a leap year
        {2011, QDate(2011, 12, 31), QDate(2012, 12, 1)},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Year);
        const TOpenedYear year(c.Year);
        EXPECT_EQ(QDateFromDate(UpperDateBound()), c.Bound);
        EXPECT_EQ(QDateFromDate(LastPickableMonth()), c.LastMonth);
    }
}
