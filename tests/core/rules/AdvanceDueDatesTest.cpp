// The advance collected in a collection month, by the due-date rules.
#include "core/rules/AdvanceDueDates.h"

#include <gtest/gtest.h>

namespace {

TAdvPlanMaturityRec Rule(int32_t id, TDateTime fromDate, bool inMonth)
{
    TAdvPlanMaturityRec rule;
    rule.AdvPlanMaturityId = id;
    rule.FromDate = fromDate;
    rule.MaturityDay = 15;
    rule.InMonth = inMonth;
    return rule;
}

} // namespace

TEST(AdvanceDueDates, TheMonthPaidByACollectionMonth)
{
    // A month ahead from 2010, in the month again from July 2010.
    const TAdvPlanMaturityList rules = {Rule(1, EncodeDate(2010, 1, 1), false), Rule(2, EncodeDate(2010, 7, 1), true)};
    const struct {
        const char *What;
        TAdvPlanMaturityList Rules;
        TDateTime Collection;
        TDateTime Expected;
    } cases[] = {
        {"no rule: day 25 in the month", {}, EncodeDate(2010, 3, 1), EncodeDate(2010, 3, 1)},
        {"before the first rule", rules, EncodeDate(2009, 12, 1), EncodeDate(2009, 12, 1)},
        {"a month ahead", rules, EncodeDate(2010, 3, 1), EncodeDate(2010, 4, 1)},
        {"a month ahead, any day of the month", rules, EncodeDate(2010, 3, 17), EncodeDate(2010, 4, 1)},
        {"in the month after July", rules, EncodeDate(2010, 12, 1), EncodeDate(2010, 12, 1)},
        {"the last month of a rule", rules, EncodeDate(2010, 6, 1), EncodeDate(2010, 7, 1)},
        {"the next rule, in the month", rules, EncodeDate(2010, 7, 1), EncodeDate(2010, 7, 1)},
        {"no date", rules, NullDate, NullDate},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(AdvanceMonthOfCollectionMonth(c.Rules, c.Collection), c.Expected);
    }
    // A month ahead over the new year.
    EXPECT_EQ(AdvanceMonthOfCollectionMonth({Rule(1, EncodeDate(2010, 1, 1), false)}, EncodeDate(2010, 12, 1)),
              EncodeDate(2011, 1, 1));
}
