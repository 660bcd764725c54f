/*
 * Checks that the payments of one receivable are summed by service group, through the splits of
 * its book entries, and converted to the currency of the opened year. The year is set through
 * shared globals before the calls and cleared afterwards.
 */
#include "core/rules/ReceivableTotals.h"
#include "core/state/OpenedYear.h"

#include <gtest/gtest.h>

namespace {
TServiceRec Service(int32_t id, int32_t group)
{
    TServiceRec s;
    s.ServiceId = id;
    s.ServiceGroupId = group;
    return s;
}

TBookEntryRec Paying(int32_t id, int32_t receivableId, TDateTime date, double payment)
{
    TBookEntryRec e;
    e.BookEntryId = id;
    e.ReceivableId = receivableId;
    e.EntryDate = date;
    e.Payment = payment;
    return e;
}
} // namespace

TEST(ReceivableTotals, SumsThePaymentsOfTheReceivableByGroupInTheOpenedYearsCurrency)
{
    YearStart = EncodeDate(2008, 1, 1); // a crown year
    YearEnd = EncodeDate(2008, 12, 31);
    const TServiceList services = {Service(1, 1), Service(2, 2), Service(3, 3)};
    const std::vector<TBookEntryRec> entries = {Paying(10, 5, EncodeDate(2008, 2, 1), 30),
                                                Paying(11, 5, EncodeDate(2009, 1, 5), 10), // euro
                                                Paying(12, 6, EncodeDate(2008, 2, 1), 999)};
    // Each split names its entry, service and payment; entry 12 belongs to receivable 6, so its
    // 999 must stay out.
    const std::vector<TServicePaymentRec> splits = {{10, 1, 20}, {10, 3, 10}, {11, 2, 10}, {12, 1, 999}};
    // The -1 values show that each total is really written.
    double g3 = -1, g2 = -1, g1 = -1, total = -1;
    ComputeServiceTotals(5, entries, splits, services, g3, g2, g1, total, true);
    // The total is 20 + 10 + 301.26.
    EXPECT_NEAR(total, 331.26, 1e-9);
    EXPECT_NEAR(g1, 20, 1e-9);
    EXPECT_NEAR(g2, 301.26, 1e-9); // 10 EUR at 30.126
    EXPECT_NEAR(g3, 10, 1e-9);

    ComputeServiceTotals(7, entries, splits, services, g3, g2, g1, total, false);
    EXPECT_NEAR(total, 331.26, 1e-9); // disabled: nothing changes
    // Receivable 7 has no payments, so the old totals must be reset to zero.
    ComputeServiceTotals(7, entries, splits, services, g3, g2, g1, total, true);
    EXPECT_EQ(total, 0);
    EXPECT_EQ(g1 + g2 + g3, 0);
    YearStart = YearEnd = NullDate;
}
