// The split of an owner's advance payment: the distribution over given
// balances and dues, and the balances loaded from plans and earlier entries.

#include "services/AdvancePaymentSplit.h"
#include "PaymentFixture.h"
#include "core/base/Calendar.h"

namespace {

// Builds payment lines in the order of the amounts given, with 0 as the first field of each.
TServicePaymentList Lines(const TAmounts &amounts)
{
    TServicePaymentList lines;
    for (const auto &[serviceId, amount] : amounts)
        lines.push_back({0, serviceId, amount});
    return lines;
}

// In Balances and PeriodDues a negative amount is owed and a positive one is a credit, while in
// Split a positive amount is paid to the service.
struct TDistributionCase {
    const char *Name;
    TAmounts Balances;
    TAmounts PeriodDues;
    double Amount;
    TAmounts Split; // in service order: 1, 2, 5, 3, 4
    // What DistributePayment returns: true also when the payment covers only a part of what is
    // owed, false when a surplus remains, the amount is negative or there is no service to pay.
    bool Result;
};

// Dues of March: Teplo 30 (allocable), Výťah 10, Fond opráv 20, Správa 5.
const TAmounts KMarch{{1, -30}, {2, -10}, {3, -20}, {4, -5}};
// Arrears of earlier months: Teplo 30, Výťah 10, Fond opráv 20.
const TAmounts KArrears{{1, -30}, {2, -10}, {3, -20}};

// In each row the split adds up to the amount. With 50, the March dues of services 2, 3 and 4 take
// 35 and the remaining 15 goes to the arrears of service 3, giving 20 + 15 = 35. With 80, those
// dues and arrears take 35 + 30 = 65 and service 1 gets 15. In the credit row 30 + 15 = 45 is
// available for dues of 45, and service 2 ends at 10 - 15 = -5. An overpayment of 50 against 35
// leaves 15, so service 1 gets 30 + 15 = 45. With no service at all the amount lands on service
// -1.
const TDistributionCase KDistributionCases[] = {
    {"exact dues", {}, KMarch, 65, {{1, 30}, {2, 10}, {3, 20}, {4, 5}}, true},
    // Period dues of the non-allocable services (groups 2, 3, 1) come first ...
    {"non-allocable period dues", KArrears, KMarch, 30, {{1, 0}, {2, 5}, {3, 20}, {4, 5}}, true},
    // ... then their arrears (the repair fund's first) ...
    {"non-allocable arrears", KArrears, KMarch, 50, {{1, 0}, {2, 10}, {3, 35}, {4, 5}}, true},
    // ... then the allocable period dues, then the allocable arrears.
    {"allocable period dues", KArrears, KMarch, 80, {{1, 15}, {2, 20}, {3, 40}, {4, 5}}, true},
    {"allocable arrears", KArrears, KMarch, 110, {{1, 45}, {2, 20}, {3, 40}, {4, 5}}, true},
    {"everything owed", KArrears, KMarch, 125, {{1, 60}, {2, 20}, {3, 40}, {4, 5}}, true},
    // Within one group and list the smallest amount is covered first.
    {"smallest first", {}, {{1, -30}, {5, -10}}, 15, {{1, 5}, {5, 10}}, true},
    // Equal amounts: the service list's order, whatever the lines' order.
    {"ties in service order", {}, {{5, -10}, {1, -10}}, 10, {{1, 10}, {5, 0}}, true},
    // A credit is taken out of its service and spent on the dues.
    {"credit", {{2, 15}}, {{1, -30}, {2, -10}, {4, -5}}, 30, {{1, 30}, {2, -5}, {4, 5}}, true},
    // Noise of adding amounts is no credit.
    {"noise is no credit", {{2, 1e-12}}, {{2, -10}}, 10, {{2, 10}}, true},
    // A surplus lands on the first service of the split (group 1 comes first).
    {"overpayment", {}, {{4, -5}, {1, -30}}, 50, {{1, 45}, {4, 5}}, false},
    {"negative amount", {}, {{1, -30}}, -10, {{1, -10}}, false},
    {"nothing to split", {}, {}, 20, {{-1, 20}}, false},
};

class AdvanceDistribution : public ::testing::TestWithParam<TDistributionCase> {};

// Balances and dues are set by hand and LoadBalances is not called, so a row tests the
// distribution alone, without plans or entries.
TEST_P(AdvanceDistribution, SplitsThePaymentOverDuesAndArrears)
{
    ResetOpenedDatabaseValues(2011);
    const TServiceList services = FiveServices();
    const TDistributionCase &c = GetParam();
    TAdvancePaymentSplit split;
    // The split keeps only a pointer, so the list has to live as long as the split is used.
    split.ServiceList = &services;
    // Period and entry both lie in 2011, so no amount is converted between currencies.
    split.FromPeriod = split.EntryDate = D(2011, 3, 1);
    split.Balances = Lines(c.Balances);
    split.PeriodDues = Lines(c.PeriodDues);
    // The target starts with a line of service 99; if the distribution appended instead of
    // replacing, that line would show up in the comparison.
    TServicePaymentList target{{7, 99, 1.0}}; // replaced
    EXPECT_EQ(split.DistributePayment(target, c.Amount), c.Result);
    ExpectAmounts(c.Split, AmountsOf(target));
}

// gtest accepts only letters, digits and underscores in the name of a case and needs each name to
// be unique, so "exact dues" becomes "exact_dues" and two row names must not differ in punctuation
// alone.
INSTANTIATE_TEST_SUITE_P(Cases, AdvanceDistribution, ::testing::ValuesIn(KDistributionCases), [](const auto &info) {
    std::string name = info.param.Name;
    // isalnum is undefined for negative values, which a plain char can have for non-ASCII bytes,
    // hence the cast.
    for (char &ch : name)
        if (!isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
});

// Plans of ownership 1 for the whole year: Teplo 30, Výťah 10, Fond opráv
// 20, Správa 5 a month.
class AdvanceBalances : public TPaymentTest {
protected:
    void SetUp() override
    {
        // The base has to run first, as AddPlan writes into the database it prepares.
        TPaymentTest::SetUp();
        AddPlan(1, D(2011, 1, 1), {{1, 30}, {2, 10}, {3, 20}, {4, 5}});
    }

    // Gives a split for one entry, not loaded yet. Without toPeriod the period is the single month
    // of fromPeriod. A test sets DocumentId or the renewal-fund flags on the result before it
    // calls LoadBalances.
    TAdvancePaymentSplit Split(int32_t ownerId, TDateTime entryDate, TDateTime fromPeriod,
                               TDateTime toPeriod = NullDate) const
    {
        TAdvancePaymentSplit split;
        split.OwnerId = ownerId;
        split.EntryDate = entryDate;
        split.FromPeriod = fromPeriod;
        split.ToPeriod = toPeriod;
        // Points at the fixture's list, so a change of Owners in memory reaches the split without
        // going through the database.
        split.OwnerList = &Owners;
        split.ServiceList = &Services;
        return split;
    }
};

TEST_F(AdvanceBalances, DuesOfEarlierMonthsAndOfThePeriodLessWhatWasPaid)
{
    AddAdvance(1, D(2011, 1, 20), D(2011, 1, 1), {{1, 30}, {2, 10}, {3, 20}, {4, 5}}); // January paid
    // February pays 60 of 65 and spreads it differently from the plan: Teplo is short by 10, Výťah
    // and Správa get nothing and Fond opráv gets 20 too much.
    AddAdvance(1, D(2011, 2, 20), D(2011, 2, 1), {{1, 20}, {3, 40}});                  // February in part
    TAdvancePaymentSplit split = Split(1, D(2011, 3, 15), D(2011, 3, 1));
    ASSERT_TRUE(split.LoadBalances(nullptr));
    ExpectAmounts({{1, -60}, {2, -20}, {3, -40}, {4, -10}}, AmountsOf(split.OlderDues));
    ExpectAmounts({{1, 50}, {2, 10}, {3, 60}, {4, 5}}, AmountsOf(split.PaidAmounts));
    // Each balance is the older due plus what was paid: Teplo -60 + 50 = -10, Fond opráv -40 + 60
    // = 20, which is a credit.
    ExpectAmounts({{1, -10}, {2, -10}, {3, 20}, {4, -5}}, AmountsOf(split.Balances));
    ExpectAmounts({{1, -30}, {2, -10}, {3, -20}, {4, -5}}, AmountsOf(split.PeriodDues));
    // The balances come to -10 - 10 + 20 - 5 = -5 and March adds 65, so 70 is outstanding; the
    // credit lowers the total.
    EXPECT_DOUBLE_EQ(split.GetOutstandingAdvance(), 70.0);

    // The repair fund's credit pays the other dues: 70 settles everything.
    TServicePaymentList target;
    EXPECT_TRUE(split.DistributePayment(target, 70));
    // Teplo gets its arrears of 10 and March's 30; the credit of 20 on Fond opráv meets its March
    // due of 20, so its line stays with 0.
    ExpectAmounts({{1, 40}, {2, 20}, {3, 0}, {4, 10}}, AmountsOf(target));
    // The rule behind an exact payment: balance, period due and payment cancel out on each
    // service, not only in total.
    for (const auto &line : target) // nothing remains on any service
        EXPECT_DOUBLE_EQ(AmountOfService(split.Balances, line.ServiceId) +
                             AmountOfService(split.PeriodDues, line.ServiceId) + line.Payment,
                         0.0);
}

TEST_F(AdvanceBalances, APeriodGivenByAnotherDayOfItsMonthCountsTheSameMonths)
{
    AddAdvance(1, D(2011, 1, 20), D(2011, 1, 1), {{1, 30}});
    AddAdvance(1, D(2011, 3, 2), D(2011, 3, 1), {{3, 20}});
    // The middle and the last day of March must neither turn March itself into an older due nor
    // lose the entry made for 1 March. The entry date stays on the 31st, so the entry of 2 March
    // is dated before it in each round.
    for (const int day : {1, 15, 31}) {
        SCOPED_TRACE(day);
        TAdvancePaymentSplit split = Split(1, D(2011, 3, 31), D(2011, 3, day));
        ASSERT_TRUE(split.LoadBalances(nullptr));
        ExpectAmounts({{1, -60}, {2, -20}, {3, -40}, {4, -10}}, AmountsOf(split.OlderDues));
        ExpectAmounts({{1, 30}, {3, 20}}, AmountsOf(split.PaidAmounts));
        ExpectAmounts(KMarch, AmountsOf(split.PeriodDues));
    }
}

// An entry for the paid month counts up to and including this entry's date, one for an earlier
// month counts whatever its date, and one for a later month does not count even when dated before.
TEST_F(AdvanceBalances, EntriesOfThePeriodCountUpToThisEntrysDate)
{
    struct TCase {
        const char *Name;
        TDateTime EntryDate;
        TDateTime FromPeriod;
        bool Counts;
    };
    const TCase cases[] = {
        {"the period, dated before", D(2011, 3, 10), D(2011, 3, 1), true},
        {"the period, the same day", D(2011, 3, 15), D(2011, 3, 1), true},
        {"the period, dated after", D(2011, 3, 20), D(2011, 3, 1), false},
        {"an earlier month, dated after", D(2011, 3, 25), D(2011, 2, 1), true},
        {"a later month", D(2011, 3, 10), D(2011, 4, 1), false},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case writes its entry in a transaction that is rolled back, so the 7 of one case is
        // not added to the next.
        TTransaction tx;
        tx.StartTransaction();
        AddEntry(tx, 2, 1, c.EntryDate, c.FromPeriod, {{1, 7}});
        TAdvancePaymentSplit split = Split(1, D(2011, 3, 15), D(2011, 3, 1));
        // The entry is not committed, so the balances must be read through the same transaction to
        // find it.
        ASSERT_TRUE(split.LoadBalances(&tx));
        EXPECT_DOUBLE_EQ(AmountOfService(split.PaidAmounts, 1), c.Counts ? 7.0 : 0.0);
        tx.Rollback();
    }
}

TEST_F(AdvanceBalances, TheEntryItselfAndOtherOwnersNeverCount)
{
    const TBookEntryRec self = AddAdvance(1, D(2011, 3, 1), D(2011, 3, 1), {{1, 30}});
    AddAdvance(2, D(2011, 3, 1), D(2011, 3, 1), {{1, 11}});
    TAdvancePaymentSplit split = Split(1, D(2011, 3, 15), D(2011, 3, 1));
    // Naming the entry's own id leaves it out, as when a stored entry is opened again and its
    // payment must not lower its own dues.
    split.DocumentId = self.BookEntryId;
    ASSERT_TRUE(split.LoadBalances(nullptr));
    EXPECT_TRUE(split.PaidAmounts.empty());
    // With -1 no stored entry is left out, so the same 30 now counts, while the 11 of the other
    // owner stays out in both loads.
    split.DocumentId = -1;
    ASSERT_TRUE(split.LoadBalances(nullptr));
    ExpectAmounts({{1, 30}}, AmountsOf(split.PaidAmounts));
}

TEST_F(AdvanceBalances, ReadsInTheCallersTransactionWithoutStartingOrEndingIt)
{
    TTransaction tx;
    TAdvancePaymentSplit split = Split(1, D(2011, 3, 15), D(2011, 3, 1));
    // The transaction has not been started here, and loading must leave it so.
    ASSERT_TRUE(split.LoadBalances(&tx));
    EXPECT_FALSE(tx.InTransaction());

    // An entry written earlier in the same unit of work counts.
    tx.StartTransaction();
    AddEntry(tx, 2, 1, D(2011, 3, 2), D(2011, 3, 1), {{4, 5}});
    ASSERT_TRUE(split.LoadBalances(&tx));
    // The caller's transaction must still be open after loading, or its later writes would fall
    // outside the unit of work.
    EXPECT_TRUE(tx.InTransaction());
    ExpectAmounts({{4, 5}}, AmountsOf(split.PaidAmounts));
    tx.Rollback();
}

TEST_F(AdvanceBalances, SeveralMonthsArePaidTogether)
{
    AddAdvance(1, D(2011, 4, 2), D(2011, 4, 1), {{3, 20}});
    TAdvancePaymentSplit split = Split(1, D(2011, 4, 5), D(2011, 3, 1), D(2011, 5, 31));
    ASSERT_TRUE(split.LoadBalances(nullptr));
    // Three months at 30, 10, 20 and 5. The 20 already paid for April does not reduce these dues;
    // it appears in PaidAmounts and is taken off through the balances.
    ExpectAmounts({{1, -90}, {2, -30}, {3, -60}, {4, -15}}, AmountsOf(split.PeriodDues));
    ExpectAmounts({{3, 20}}, AmountsOf(split.PaidAmounts)); // April's entry is part of the period
    EXPECT_DOUBLE_EQ(split.GetOutstandingAdvance(), 305.0); // 130 of January and February, 195 less 20 of the period
}

// Service 3 is the repair fund. Where a renewal fund exists, its account takes service 3 alone and
// another account takes the rest; ticking all services, or having no renewal fund, lifts the
// division.
TEST_F(AdvanceBalances, TheRepairFundIsKeptApartOnTheBankAccounts)
{
    struct TCase {
        const char *Name;
        bool HasRenewalFund;
        bool IsRenewalFundAccount;
        bool AllServices;
        std::vector<int32_t> Services;
    };
    const TCase cases[] = {
        {"the renewal-fund account", true, true, false, {3}},
        {"another bank account", true, false, false, {1, 2, 4}},
        {"all services ticked", true, true, true, {1, 2, 3, 4}},
        {"cash", false, false, false, {1, 2, 3, 4}},
    };
    // Pays both service 1 and service 3, so the filter has something to remove from PaidAmounts on
    // either kind of account.
    AddAdvance(1, D(2011, 1, 20), D(2011, 1, 1), {{1, 30}, {3, 20}});
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TAdvancePaymentSplit split = Split(1, D(2011, 3, 15), D(2011, 3, 1));
        split.HasRenewalFund = c.HasRenewalFund;
        split.IsRenewalFundAccount = c.IsRenewalFundAccount;
        split.PaymentToAllServices = c.AllServices;
        ASSERT_TRUE(split.LoadBalances(nullptr));
        TServicePaymentList target;
        // 1000 exceeds anything owed here: three months at 65 less the 50 paid make 145 at most.
        // The surplus must not bring in a service the account does not take. The result is ignored
        // because a surplus returns false.
        split.DistributePayment(target, 1000);
        std::vector<int32_t> services;
        for (const auto &line : target)
            services.push_back(line.ServiceId);
        EXPECT_EQ(services, c.Services);
        // The division already applies when the balances are loaded, so no list may hold a service
        // that the distribution leaves out.
        for (const TServicePaymentList *list : {&split.OlderDues, &split.PaidAmounts, &split.PeriodDues})
            for (const auto &line : *list)
                EXPECT_NE(std::find(c.Services.begin(), c.Services.end(), line.ServiceId), c.Services.end());
    }
}

// LoadBalances succeeds only if each month from the ownership's start to the paid one has a plan;
// here March and April are needed. A plan of 16 March covers April but leaves March without one,
// so loading fails.
TEST_F(AdvanceBalances, EveryMonthFromTheOwnershipsStartNeedsAPlan)
{
    struct TCase {
        const char *Name;
        TDateTime PlanFrom;
        bool Found;
    };
    const TCase cases[] = {
        {"plans from 1 March", D(2011, 3, 1), true},
        {"a plan of the 15th counts for its month", D(2011, 3, 15), true},
        {"a plan of the 16th counts from the next month", D(2011, 3, 16), false},
        {"plans only from 1 April", D(2011, 4, 1), false},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        // Removes the plan of the previous case, which could otherwise cover March for this one.
        Db->Exec(QStringLiteral("delete from AdvancePlans where OwnerId = 2"));
        AddPlan(2, c.PlanFrom, {{1, 25}});
        // Ownership 2 begins on 10 March; the payment is for April.
        TAdvancePaymentSplit split = Split(2, D(2011, 4, 10), D(2011, 4, 1));
        EXPECT_EQ(split.LoadBalances(nullptr), c.Found);
        EXPECT_EQ(split.PlansFound(), c.Found);
        if (c.Found) {
            // The whole 25 is due although the ownership begins on the 10th: a month is not
            // divided by days.
            ExpectAmounts({{1, -25}}, AmountsOf(split.OlderDues)); // March is due
            ExpectAmounts({{1, -25}}, AmountsOf(split.PeriodDues));
            EXPECT_FALSE(split.CheckAccept(25).has_value());
        } else {
            // The check has to hold a value before the lines below look into it; ASSERT stops the
            // test here if it does not.
            ASSERT_TRUE(split.CheckAccept(25).has_value());
            EXPECT_EQ(split.CheckAccept(25)->Reason, QStringLiteral("Pre toto obdobie neexistuje Predpis záloh"));
            EXPECT_TRUE(split.CheckAccept(25)->Field == TFieldRef(&TAdvancePaymentSplit::FromPeriod));
        }
    }
}

// The plans exist and the balances are loaded, so the amount is the only ground for refusal. Zero
// itself is refused.
TEST_F(AdvanceBalances, AnAmountNotAboveZeroIsRefusedOnAccepting)
{
    TAdvancePaymentSplit split = Split(1, D(2011, 3, 15), D(2011, 3, 1));
    ASSERT_TRUE(split.LoadBalances(nullptr));
    for (const double amount : {0.0, -5.0}) {
        const TCheckResult refusal = split.CheckAccept(amount);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_TRUE(refusal->Field == TFieldRef(KPaymentField));
        EXPECT_EQ(refusal->Reason, QStringLiteral("Zadajte kladné číslo."));
    }
}

TEST_F(AdvanceBalances, AnEndedOwnershipOwesOnlyUntilItsEnd)
{
    Db->Exec(QStringLiteral("update Owners set ToDate = '30.4.2011' where OwnerId = 1"));
    // The split takes the ownership's dates from this list and not from the table, so the list is
    // read again after the update.
    GetOwners(&Owners);
    TAdvancePaymentSplit split = Split(1, D(2011, 6, 15), D(2011, 3, 1), D(2011, 6, 30));
    ASSERT_TRUE(split.LoadBalances(nullptr));
    // The period runs to June, but only two of its four months fall within the ownership: 2 x 30 =
    // 60 for Teplo.
    ExpectAmounts({{1, -60}, {2, -20}, {3, -40}, {4, -10}}, AmountsOf(split.PeriodDues)); // March, April
}

// Ownership 1 starting on a day of a month (every day of 2011 where the
// month has it) owes every month from its first to the paid one once: 65 a
// month, which a payment of exactly that settles.
TEST_F(AdvanceBalances, EveryMonthFromTheOwnershipsFirstToThePaidOneIsDueOnce)
{
    // Days 28 to 31 are those where stepping month by month can go wrong: a month after 31 January
    // there is no 31 February, so a date carried on could skip a month or count one twice.
    for (const int day : {1, 28, 29, 30, 31})
        for (int startMonth = 1; startMonth <= 12; ++startMonth) {
            // February 2011 has 28 days, so the days 29 to 31 are left out for it.
            if (day > DaysInMonth(2011, startMonth))
                continue;
            // Changes only the list in memory, which the split reads; the row in the database
            // keeps its date.
            Owners[0].FromDate = D(2011, startMonth, day);
            for (int paidMonth = startMonth; paidMonth <= 12; ++paidMonth) {
                SCOPED_TRACE(
                    QStringLiteral("from %1.%2.2011, paying %3").arg(day).arg(startMonth).arg(paidMonth).toStdString());
                TAdvancePaymentSplit split = Split(1, D(2011, paidMonth, 15), D(2011, paidMonth, 1));
                ASSERT_TRUE(split.LoadBalances(nullptr));
                // Whole months before the paid one: from 31 January, paying March, it is 2, so
                // Teplo owes 60 in older dues and 195 is owed in all.
                const double older = 1.0 * (paidMonth - startMonth);
                // When the first month is the paid one, OlderDues has to be empty, not filled with
                // zero lines.
                ExpectAmounts(paidMonth > startMonth
                                  ? TAmounts{{1, -30 * older}, {2, -10 * older}, {3, -20 * older}, {4, -5 * older}}
                                  : TAmounts{},
                              AmountsOf(split.OlderDues));
                ExpectAmounts(KMarch, AmountsOf(split.PeriodDues));
                const double owed = 65.0 * (paidMonth - startMonth + 1);
                EXPECT_DOUBLE_EQ(split.GetOutstandingAdvance(), owed);
                TServicePaymentList target;
                // A true result shows that the payment left no surplus, so no month was missed in
                // the dues.
                EXPECT_TRUE(split.DistributePayment(target, owed)); // no surplus
            }
        }
}

// A 2008 database: plans in crowns, an entry of January 2009 pays December
// 2008 in euro.
class AdvanceChangeover : public AdvanceBalances {
protected:
    // Puts the base fixture into the last crown year, so the period's amounts and the entry's
    // amounts are in different currencies.
    int Year() const override { return 2008; }
    void SetUp() override
    {
        // Calls the base directly and skips AdvanceBalances::SetUp, which would add the 2011 plan
        // with its own amounts.
        TPaymentTest::SetUp();
        // At the fixed rate of 30.1260 crowns to the euro, 3012.60 is exactly 100 euro and 602.52
        // exactly 20, so the expected splits have no rounding.
        AddPlan(1, D(2008, 1, 1), {{1, 3012.60}, {3, 602.52}});
    }
};

TEST_F(AdvanceChangeover, TheSplitIsInTheCurrencyOfTheEntrysDate)
{
    // January to November are paid in full, which leaves December's 3012.60 + 602.52 = 3615.12 as
    // the only due.
    for (int month = 1; month <= 11; ++month)
        AddAdvance(1, D(2008, month, 20), D(2008, month, 1), {{1, 3012.60}, {3, 602.52}});
    TAdvancePaymentSplit split = Split(1, D(2009, 1, 15), D(2008, 12, 1));
    ASSERT_TRUE(split.LoadBalances(nullptr));
    EXPECT_DOUBLE_EQ(split.GetOutstandingAdvance(), 3615.12); // crowns, the period's currency
    // EntryPeriodDues gives the dues in the currency of the entry's date, here euro; PeriodDues
    // itself stays in crowns.
    ExpectAmounts({{1, -100}, {3, -20}}, AmountsOf(split.EntryPeriodDues()));
    TServicePaymentList target;
    // The payment is given in euro: 100 + 20 = 120 settles December without a surplus.
    EXPECT_TRUE(split.DistributePayment(target, 120));
    ExpectAmounts({{1, 100}, {3, 20}}, AmountsOf(target));
    // A second distribution converts nothing twice.
    EXPECT_TRUE(split.DistributePayment(target, 120));
    ExpectAmounts({{1, 100}, {3, 20}}, AmountsOf(target));
    // Distributing leaves the loaded amounts in crowns, so the outstanding sum is the same as
    // before both calls.
    EXPECT_DOUBLE_EQ(split.GetOutstandingAdvance(), 3615.12);
}

// An ownership from 31 October 2008 pays December 2008 in January 2009:
// October, November and December are due in crowns and split in euro.
TEST_F(AdvanceChangeover, AnOwnershipFromTheLastDayOfAMonthOwesThatMonth)
{
    Owners[0].FromDate = D(2008, 10, 31);
    TAdvancePaymentSplit split = Split(1, D(2009, 1, 15), D(2008, 12, 1));
    ASSERT_TRUE(split.LoadBalances(nullptr));
    // October and November, two full months: 2 x 3012.60 and 2 x 602.52. October counts whole
    // although the ownership has only its last day.
    ExpectAmounts({{1, -6025.20}, {3, -1205.04}}, AmountsOf(split.OlderDues));
    EXPECT_DOUBLE_EQ(split.GetOutstandingAdvance(), 3 * 3615.12);
    // The same older dues in euro, 6025.20 / 30.1260 = 200 and 1205.04 / 30.1260 = 40.
    ExpectAmounts({{1, -200}, {3, -40}}, AmountsOf(split.EntryBalances()));
    TServicePaymentList target;
    EXPECT_TRUE(split.DistributePayment(target, 360));
    // Older dues of 200 and 40 plus December's 100 and 20 give 300 and 60, which uses up the 360.
    ExpectAmounts({{1, 300}, {3, 60}}, AmountsOf(target));
}

} // namespace
