// The due date of a month's advance by the due-date rules, the month a
// payment pays, and the wording of the rule valid at a date.

#include "core/rules/AdvanceDueDates.h"

#include <gtest/gtest.h>

namespace {

// The values fill the record by position, so they must keep the order of its fields: id, first day
// of validity, day of the month, and whether the due date lies in the advance's own month. With
// false it lies in the month before.
TAdvPlanMaturityRec Rule(int32_t id, TDateTime from, int day, bool inMonth)
{
    return {id, from, day, inMonth};
}

TEST(AdvanceDueDates, DueDateOfAMonthsAdvance)
{
    // The rule used is the one with the latest start not after the month: May 2011 still falls to
    // rule 1, and February 2012 falls to rule 3, whose day 30 is cut to 29. February 2011 precedes
    // them all and gets day 25 of its own month.
    const TAdvPlanMaturityList rules = {Rule(1, EncodeDate(2011, 3, 1), 31, false),
                                        Rule(2, EncodeDate(2011, 6, 1), 15, true),
                                        Rule(3, EncodeDate(2011, 9, 1), 30, true)};
    struct TCase {
        const char *What;
        TDateTime Month;
        TDateTime Due;
    } cases[] = {
        {"no rule yet: the 25th of the own month", EncodeDate(2011, 2, 1), EncodeDate(2011, 2, 25)},
        {"day 31 a month ahead for March: the last of February", EncodeDate(2011, 3, 1), EncodeDate(2011, 2, 28)},
        {"any day of the month counts as the month", EncodeDate(2011, 3, 20), EncodeDate(2011, 2, 28)},
        {"day 31 a month ahead for May: the 30th of April", EncodeDate(2011, 5, 1), EncodeDate(2011, 4, 30)},
        {"day 15 in the month", EncodeDate(2011, 6, 1), EncodeDate(2011, 6, 15)},
        {"day 30 in February of a leap year", EncodeDate(2012, 2, 1), EncodeDate(2012, 2, 29)},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.What);
        // Both sides are turned into calendar dates, so a failure shows up as a difference of
        // days.
        EXPECT_EQ(QDateFromDate(AdvanceDueDate(rules, c.Month)), QDateFromDate(c.Due));
    }
}

TEST(AdvanceDueDates, AMonthAheadCrossesTheYear)
{
    const TAdvPlanMaturityList rules = {Rule(1, EncodeDate(2011, 1, 1), 31, false)};
    // The due month is one before the month of the advance, so January 2012 steps back over the
    // year to December 2011, which has a day 31. March 2012 steps to February, where 31 is cut to
    // 29.
    EXPECT_EQ(QDateFromDate(AdvanceDueDate(rules, EncodeDate(2012, 1, 1))), QDate(2011, 12, 31));
    EXPECT_EQ(QDateFromDate(AdvanceDueDate(rules, EncodeDate(2012, 3, 1))), QDate(2012, 2, 29));
}

TEST(AdvanceDueDates, MonthPaidAndTheRuleInWords)
{
    const TAdvPlanMaturityList rules = {Rule(1, EncodeDate(2011, 4, 1), 15, false),
                                        Rule(2, EncodeDate(2011, 8, 1), 20, true)};
    // Without a rule the payment pays its own month, and nothing is worded.
    EXPECT_EQ(QDateFromDate(PaidAdvanceMonth(rules, EncodeDate(2011, 3, 12))), QDate(2011, 3, 1));
    EXPECT_EQ(DueDayTextAtDate(rules, EncodeDate(2011, 3, 12)), QString());
    // A month ahead: a payment of 12 May pays June; December pays January.
    EXPECT_EQ(QDateFromDate(PaidAdvanceMonth(rules, EncodeDate(2011, 5, 12))), QDate(2011, 6, 1));
    EXPECT_EQ(DueDayTextAtDate(rules, EncodeDate(2011, 5, 12)), QStringLiteral("do 15. dňa, mesiac vopred"));
    EXPECT_EQ(QDateFromDate(PaidAdvanceMonth({Rule(1, EncodeDate(2011, 1, 1), 15, false)}, EncodeDate(2011, 12, 2))),
              QDate(2012, 1, 1));
    // A rule holds from its first day on: on 1 August rule 2 is already in force and August pays
    // August, where rule 1 would have given September.
    EXPECT_EQ(QDateFromDate(PaidAdvanceMonth(rules, EncodeDate(2011, 8, 1))), QDate(2011, 8, 1));
    EXPECT_EQ(DueDayTextAtDate(rules, EncodeDate(2011, 8, 1)), QStringLiteral("do 20. dňa v mesiaci"));
}

TEST(AdvanceDueDates, TheMonthPaidByACollectionMonth)
{
    // A month ahead from 2010, in the month again from July 2010.
    const TAdvPlanMaturityList rules = {Rule(1, EncodeDate(2010, 1, 1), 15, false), Rule(2, EncodeDate(2010, 7, 1), 15, true)};
    // At the change of rule two collection months pay the same month: June 2010 pays July by rule
    // 1, and July 2010 pays July by rule 2. The rule is chosen by the collection month, not by the
    // month paid.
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
        // The values are compared as they are, without a conversion to calendar dates: 17 March
        // must give exactly the first of April, and NullDate must come back as NullDate.
        EXPECT_EQ(PaidAdvanceMonth(c.Rules, c.Collection), c.Expected);
    }
    // A month ahead over the new year.
    EXPECT_EQ(PaidAdvanceMonth({Rule(1, EncodeDate(2010, 1, 1), 15, false)}, EncodeDate(2010, 12, 1)),
              EncodeDate(2011, 1, 1));
}

} // namespace
