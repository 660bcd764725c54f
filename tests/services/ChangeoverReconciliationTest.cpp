// The first euro plan after a crown plan, on lines given by hand in a 2008
// database. December's plan of 1000 Sk: a room coefficient at 380 Sk, 10 m3
// at 11 Sk (110 Sk) and 20 m3 at 25.50 Sk (510 Sk). January's prices are
// those divided by 30.126 to 3 decimals (12.614, 0.365 and 0.846 €) and its
// payments 12.61 + 3.65 + 16.92 = 33.18 €, a cent short of
// 1000 / 30.126 = 33.19 €.

#include "services/ChangeoverReconciliation.h"
#include "core/rules/ServiceLookups.h"
#include "services/AdvanceComputation.h"
#include "tests/support/OpenedYearScope.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Builds one plan line with two decimal places. The expected amounts below are rounded the same
// way: 16.93 / 0.846 = 20.0118 is written as 20.01.
TServiceAdvanceRec Line(int32_t serviceId, int32_t criterion, double price, double amount, double payment)
{
    TServiceAdvanceRec line;
    line.ServiceId = serviceId;
    line.AdvanceMeasTypeId = criterion;
    line.Price = price;
    line.EstimatedAmount = amount;
    line.Payment = payment;
    line.DecimalPlaces = 2;
    return line;
}

// The defaults are a pair of plans that match line by line and differ by one cent in total. A case
// spoils or shifts just what it needs. Cases address lines by index, 0 for the room line and 1 and
// 2 for the consumption lines, so the order here must stay.
struct TPlans {
    TAdvancePlanRec Prev{7, 3, EncodeDate(2008, 12, 1), 1000};
    TServiceAdvanceList PrevLines{Line(1, acPerRoom, 380, 1, 380), Line(2, acConsumption, 11, 10, 110),
                                  Line(3, acConsumption, 25.50, 20, 510)};
    TDateTime Date = EncodeDate(2009, 1, 1);
    TServiceAdvanceList Lines{Line(1, acPerRoom, 12.614, 1, 12.61), Line(2, acConsumption, 0.365, 10, 3.65),
                              Line(3, acConsumption, 0.846, 20, 16.92)};
};

TEST(ChangeoverReconciliation, TheLastConsumptionLineTakesTheDifference)
{
    // The scope is a named variable so that the year stays open until the end of the test; a
    // temporary would be gone before the first case runs.
    TOpenedYear year(2008);
    struct TCase {
        const char *What;
        // Works on the plans in place, after the defaults are set and before the reconciliation is
        // called.
        std::function<void(TPlans &)> Change;
        TServiceAdvanceList Expected; // the lines after the reconciliation; empty: unchanged
    } cases[] = {
        // 16.92 + 0.01 = 16.93 €, 16.93 / 0.846 = 20.01 m3.
        {"a cent short",
         [](TPlans &) {},
         {Line(1, acPerRoom, 12.614, 1, 12.61), Line(2, acConsumption, 0.365, 10, 3.65),
          Line(3, acConsumption, 0.846, 20.01, 16.93)}},
        // 990 Sk = 32.86 €: 16.92 - 0.32 = 16.60 €, 16.60 / 0.846 = 19.62 m3.
        {"a total above the converted one",
         [](TPlans &p) { p.Prev.Payment = 990; },
         {Line(1, acPerRoom, 12.614, 1, 12.61), Line(2, acConsumption, 0.365, 10, 3.65),
          Line(3, acConsumption, 0.846, 19.62, 16.60)}},
        // 480 Sk = 15.93 € against 12.61 + 3.65 + 0.30 = 16.56 €: the last line
        // would not stay positive, the one before pays 3.65 - 0.63 = 3.02 €
        // for 3.02 / 0.365 = 8.27 m3.
        {"the last line would drop to zero or below",
         [](TPlans &p) {
             // The excess is 16.56 - 15.93 = 0.63 €, and a last line of 0.30 € would end at -0.33
             // €, so the choice has to move one line up.
             p.Prev.Payment = 480;
             p.Lines[2].Payment = 0.30;
         },
         {Line(1, acPerRoom, 12.614, 1, 12.61), Line(2, acConsumption, 0.365, 8.27, 3.02),
          Line(3, acConsumption, 0.846, 20, 0.30)}},
        // A price 0 is never divided by: the 10 m3 line takes the cent,
        // 3.66 / 0.365 = 10.03 m3.
        {"the last line priced 0",
         [](TPlans &p) {
             // Both months get the price 0, since 0 Sk converts to 0 €. Zeroing January's alone
             // would be a changed price, which leaves the lines as they are and would hide the
             // case meant here.
             p.PrevLines[2].Price = 0;
             p.Lines[2].Price = 0;
         },
         {Line(1, acPerRoom, 12.614, 1, 12.61), Line(2, acConsumption, 0.365, 10.03, 3.66),
          Line(3, acConsumption, 0, 20, 16.92)}},
        {"no consumption line with a payment",
         [](TPlans &p) {
             // The totals still differ, 390 / 30.126 = 12.95 € against 12.61 €, so the lines stay
             // unchanged for want of a line to take the 0.34 €, not because there is nothing to
             // reconcile.
             p.Lines[1].Payment = 0;
             p.Lines[2].Payment = 0;
             p.Prev.Payment = 390;
         },
         {}},
        {"a line more than December", [](TPlans &p) { p.Lines.push_back(Line(4, acPerRoom, 1, 1, 1)); }, {}},
        {"an amount changed", [](TPlans &p) { p.Lines[2].EstimatedAmount = 21; }, {}},
        {"a price changed", [](TPlans &p) { p.Lines[1].Price = 0.366; }, {}},
        {"December's total missing", [](TPlans &p) { p.Prev.Payment = NullAmount; }, {}},
        {"January's total missing (an Individ line)",
         [](TPlans &p) {
             // The line is replaced in both months alike, so the two lists still pair up and the
             // missing total is what stops the reconciliation.
             p.PrevLines[0] = Line(1, acIndividualPrice, -1, 1, 0);
             p.Lines[0] = Line(1, acIndividualPrice, -1, 1, 0);
         },
         {}},
        {"totals equal", [](TPlans &p) { p.Lines[2].Payment = 16.93; }, {}},
        {"a crown month", [](TPlans &p) { p.Date = EncodeDate(2008, 12, 1); }, {}},
        {"a euro plan before", [](TPlans &p) { p.Prev.FromDate = EncodeDate(2009, 1, 1); }, {}},
        {"no plan before", [](TPlans &p) { p.Prev.AdvancePlanId = -1; }, {}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.What);
        // Built anew for each case, so that one case's changes don't leak into the next.
        TPlans plans;
        c.Change(plans);
        // This has to be a copy taken after the change and before the call. The reconciliation
        // writes into plans.Lines, and a reference would compare the result with itself.
        const TServiceAdvanceList expected = c.Expected.empty() ? plans.Lines : c.Expected;
        ReconcileChangeover(plans.Prev, plans.PrevLines, plans.Date, plans.Lines);
        // A wrong size ends the whole test here, the remaining cases included, so the loop below
        // can't index past the end.
        ASSERT_EQ(plans.Lines.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            // The comparison allows only a few units in the last binary place, so an amount left
            // unrounded, such as 20.0118 for 20.01, fails.
            EXPECT_DOUBLE_EQ(plans.Lines[i].Price, expected[i].Price);
            EXPECT_DOUBLE_EQ(plans.Lines[i].EstimatedAmount, expected[i].EstimatedAmount);
            EXPECT_DOUBLE_EQ(plans.Lines[i].Payment, expected[i].Payment);
        }
    }
}

} // namespace
