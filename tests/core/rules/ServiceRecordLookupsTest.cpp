// The lookups over the records of the services tables.
#include "core/rules/RecordKeys.h"
#include "core/rules/ServiceLookups.h"
#include "core/state/OpenedYear.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/Consumptions.h"
#include "db/tables/Services.h"

#include <gtest/gtest.h>

// A failed lookup does not leave the output record alone: it comes back with an id of -1 and
// default values, so callers test the id.
TEST(ServiceRecordLookups, MissingRecordsOfTheServiceTables)
{
    TServiceRec service;
    service.ServiceId = 5;
    service.ServiceGroupId = 1;
    service.IsAllocable = true;
    TServiceRec found;
    FindServiceById(-1, std::vector<TServiceRec>{service}, found);
    EXPECT_EQ(found.ServiceId, -1);
    EXPECT_EQ(found.ServiceGroupId, 0);
    EXPECT_FALSE(found.IsAllocable);
    // Gives the position in the list, here 0, and not the id.
    EXPECT_EQ(IndexOfId(5, std::vector<TServiceRec>{service}), 0);

    TAdvPlanMaturityRec rule;
    rule.AdvPlanMaturityId = 3;
    rule.FromDate = EncodeDate(2009, 1, 1);
    rule.MaturityDay = 15;
    TAdvPlanMaturityRec at;
    // One day before the first rule starts there is none to apply, so the default holds: day 25
    // within the month. On 1 January 2009 itself the rule already applies.
    FindAdvPlanMaturityAtDate(std::vector<TAdvPlanMaturityRec>{rule}, at, EncodeDate(2008, 12, 31));
    EXPECT_EQ(at.AdvPlanMaturityId, -1);
    EXPECT_EQ(at.MaturityDay, 25);
    EXPECT_TRUE(at.InMonth);
    FindAdvPlanMaturityAtDate(std::vector<TAdvPlanMaturityRec>{rule}, at, EncodeDate(2009, 1, 1));
    EXPECT_EQ(at.MaturityDay, 15);
}

TEST(ServiceRecordLookups, PlansBeforeTheEuroAndConsumptionsOfYears)
{
    TAdvancePlanRec crowns;
    crowns.AdvancePlanId = 1;
    crowns.OwnerId = 3;
    crowns.FromDate = EncodeDate(2008, 12, 1);
    crowns.Payment = 900;
    const std::vector<TAdvancePlanRec> plans = {crowns};
    TAdvancePlanRec plan;
    FindAdvancePlanAtDate(3, plans, plan, EncodeDate(2009, 3, 15));
    EXPECT_EQ(plan.AdvancePlanId, 1);
    // The two lookups differ on purpose of the test: the record of a plan from December 2008 is
    // found for March 2009, but its id is not, because the plan dates from before the euro.
    EXPECT_EQ(FindAdvancePlanIdAtDate(3, plans, EncodeDate(2009, 3, 15)), -1);

    TServiceAdvanceRec line;
    line.Price = -1; // not filled yet
    line.EstimatedAmount = 4;
    line.Payment = 10;
    // A single line without a price makes the whole sum null, even though its payment is filled
    // in.
    EXPECT_EQ(SumServiceAdvances(std::vector<TServiceAdvanceRec>{line}), NullAmount);
    line.Price = 1.5;
    line.EstimatedAmount = 2;
    // The payments are added, 10 + 10; price times amount would give 3 for each line.
    EXPECT_DOUBLE_EQ(SumServiceAdvances(std::vector<TServiceAdvanceRec>{line, line}), 20);

    // The columns count back from the year after the opened one: with 2010 open, 2011 reads
    // Consumption0 and 2008 reads Consumption3.
    YearStart = EncodeDate(2010, 1, 1);
    TConsumptionRec c;
    c.ServiceId = 5;
    c.OwnerId = 3;
    c.Consumption0 = 10;
    c.Consumption3 = 13;
    const std::vector<TConsumptionRec> consumptions = {c};
    EXPECT_EQ(GetConsumptionOfYear(5, 3, consumptions, EncodeDate(2008, 6, 1)), 13);
    EXPECT_EQ(GetConsumptionOfYear(5, 3, consumptions, EncodeDate(2011, 6, 1)), 10);
    TConsumptionRec missing;
    // With no record for owner 4, the result still carries the owner asked for, and its
    // consumption is null rather than zero.
    FindConsumption(5, 4, consumptions, missing);
    EXPECT_EQ(missing.OwnerId, 4);
    EXPECT_EQ(missing.Consumption1, NullAmount);
}
