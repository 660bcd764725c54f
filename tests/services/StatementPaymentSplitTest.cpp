// The split of a statement payment: the distribution over outstanding
// amounts, and the amounts loaded from the receivable and its other payers.

#include "services/StatementPaymentSplit.h"
#include "PaymentFixture.h"

namespace {

// Turns a map of service to amount into payment lines, in the map's own order. The first field of
// each line is 0 because these lines belong to no stored entry.
TServicePaymentList StatementLines(const TAmounts &amounts)
{
    TServicePaymentList lines;
    for (const auto &[serviceId, amount] : amounts)
        lines.push_back({0, serviceId, amount});
    return lines;
}

// In each row Split adds up to Amount, and Remainders is Outstanding less Split, service by
// service. A negative remainder means more was booked on the service than it owed.
struct TStatementCase {
    const char *Name;
    TAmounts Outstanding;
    double Amount;
    TAmounts Split;
    TAmounts Remainders;
    bool Result;
};

// A receivable of 100 owed on Teplo (1) and 30 overpaid on Výťah (2).
const TAmounts KOwed{{1, 100}, {2, -30}};
// An overpayment statement: 10 owed on Teplo, 50 overpaid on Fond opráv (3).
const TAmounts KOverpaid{{1, 10}, {3, -50}};

// Credits add to what the payment can cover. Paid in part: 50 plus the credit of 30 gives 80 for
// Teplo, leaving 20 of its 100. Overpaid: 90 + 30 = 120, so the surplus of 20 stays on Teplo as a
// remainder of -20. With no lines to distribute over, the whole amount goes to service -1 and the
// result is false.
const TStatementCase KStatementCases[] = {
    {"paid in full", KOwed, 70, {{1, 100}, {2, -30}}, {{1, 0}, {2, 0}}, true},
    {"paid in part", KOwed, 50, {{1, 80}, {2, -30}}, {{1, 20}, {2, 0}}, true},
    {"overpaid", KOwed, 90, {{1, 120}, {2, -30}}, {{1, -20}, {2, 0}}, true},
    {"an overpayment paid out", KOverpaid, -40, {{1, 10}, {3, -50}}, {{1, 0}, {3, 0}}, true},
    {"the wrong sign", KOverpaid, 40, {{1, 50}, {3, -10}}, {{1, -40}, {3, -40}}, true},
    {"a net amount of zero", {{1, 30}, {2, -30}}, 10, {{1, 40}, {2, -30}}, {{1, -10}, {2, 0}}, true},
    {"no lines", {}, 25, {{-1, 25}}, {}, false},
};

class StatementDistribution : public ::testing::TestWithParam<TStatementCase> {};

TEST_P(StatementDistribution, NetsTheCreditsThenCoversTheOwedServices)
{
    // This suite doesn't derive from TPaymentTest, so the test sets the opened year itself; 2011
    // is a euro year.
    ResetOpenedDatabaseValues(2011);
    const TServiceList services = FiveServices();
    const TStatementCase &c = GetParam();
    TStatementPaymentSplit split;
    split.ServiceList = &services;
    const TServicePaymentList outstanding = StatementLines(c.Outstanding);
    // Service 99 occurs in no case: if this line survived the call, the sum checked at the end
    // would be 1.0 too high.
    TServicePaymentList target{{7, 99, 1.0}}; // replaced
    EXPECT_EQ(split.DistributePayment(outstanding, target, c.Amount), c.Result);
    ExpectAmounts(c.Split, AmountsOf(target));
    // Starts from the outstanding lines, so a service found only in the target, such as -1, gets
    // no remainder. That is why the case without lines expects an empty map.
    TServicePaymentList remainders = outstanding;
    for (auto &line : remainders)
        line.Payment -= AmountOfService(target, line.ServiceId);
    ExpectAmounts(c.Remainders, AmountsOf(remainders));
    EXPECT_DOUBLE_EQ(TStatementPaymentSplit::SumAmounts(target), c.Amount);
}

// Googletest accepts only letters, digits and underscores in a parameter name, so "paid in full"
// becomes paid_in_full. Names must stay unique after this replacement.
INSTANTIATE_TEST_SUITE_P(Cases, StatementDistribution, ::testing::ValuesIn(KStatementCases), [](const auto &info) {
    std::string name = info.param.Name;
    for (char &ch : name)
        if (!isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
});

class StatementBalances : public TPaymentTest {
protected:
    // A member rather than a local of Split(), because the returned object keeps a pointer to it.
    std::vector<TBookEntryRec> Entries;

    // Entries are read at the time of the call, so a test has to store its receivable and payments
    // first. The period starts on 1 January of the issue year.
    TStatementPaymentSplit Split(int32_t receivableId, TDateTime issueDate, TDateTime entryDate)
    {
        GetBookEntries(&Entries);
        TStatementPaymentSplit split;
        split.ReceivableId = receivableId;
        split.IssueDate = issueDate;
        split.EntryDate = entryDate;
        split.FromPeriod = D(YearOf(issueDate), 1, 1);
        split.ServiceList = &Services;
        split.BookEntryList = &Entries;
        return split;
    }
};

TEST_F(StatementBalances, TheReceivablesLinesComeInServiceOrderLessWhatOthersPaid)
{
    // Stored with the administration first: the remainder still goes to the
    // first service of the service list.
    const int32_t id = AddStatementReceivable(D(2011, 3, 31), {{4, 20}, {3, -10}, {1, 100}});
    TTransaction tx;
    const TBookEntryRec other = AddEntry(tx, 3, 1, D(2011, 4, 10), D(2010, 1, 1), {{1, 50}}, id);
    const TBookEntryRec self = AddEntry(tx, 3, 1, D(2011, 4, 20), D(2010, 1, 1), {{1, 40}}, id);
    AddEntry(tx, 3, 1, D(2011, 4, 20), D(2010, 1, 1), {{4, 20}}); // pays nothing of it
    TStatementPaymentSplit split = Split(id, D(2011, 3, 31), D(2011, 4, 20));
    // Leaves the entry's own 40 out of the paid amounts. Counted in, Teplo would show 90 paid and
    // only 10 outstanding instead of 50.
    split.DocumentId = self.BookEntryId;
    TServicePaymentList outstanding;
    split.LoadBalances(outstanding, true);
    ExpectAmounts({{1, 100}, {3, -10}, {4, 20}}, AmountsOf(split.StatementAmounts));
    ExpectAmounts({{1, 50}}, AmountsOf(split.PaidAmounts));
    ExpectAmounts({{1, 50}, {3, -10}, {4, 20}}, AmountsOf(outstanding));
    EXPECT_DOUBLE_EQ(TStatementPaymentSplit::SumAmounts(outstanding), 60.0);

    TServicePaymentList target;
    EXPECT_TRUE(split.DistributePayment(outstanding, target, 70));
    ExpectAmounts({{1, 60}, {3, -10}, {4, 20}}, AmountsOf(target)); // the surplus of 10 on Teplo

    // The full amounts, for a caller that subtracts the re-split entries itself.
    split.LoadBalances(outstanding, false);
    // The list still held the reduced amounts of the first load, so this also shows that loading
    // replaces its content.
    ExpectAmounts({{1, 100}, {3, -10}, {4, 20}}, AmountsOf(outstanding));
    // Confirms that the 50 counted as paid came from an entry tied to this receivable.
    EXPECT_EQ(other.ReceivableId, id);
}

// Service 3 is the repair fund. The lines are divided only when HasRenewalFund is set and
// PaymentToAllServices is not; IsRenewalFundAccount then picks the fund or the rest.
TEST_F(StatementBalances, TheRepairFundIsKeptApartOnTheBankAccounts)
{
    const int32_t id = AddStatementReceivable(D(2011, 3, 31), {{1, 100}, {3, 40}});
    struct TCase {
        const char *Name;
        bool HasRenewalFund;
        bool IsRenewalFundAccount;
        bool AllServices;
        TAmounts Outstanding;
    };
    const TCase cases[] = {
        {"the renewal-fund account", true, true, false, {{3, 40}}},
        {"another bank account", true, false, false, {{1, 100}}},
        {"all services ticked", true, false, true, {{1, 100}, {3, 40}}},
        {"cash", false, false, false, {{1, 100}, {3, 40}}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        // A new object for each case, so no flag or loaded amount carries over from the one
        // before.
        TStatementPaymentSplit split = Split(id, D(2011, 3, 31), D(2011, 4, 20));
        split.HasRenewalFund = c.HasRenewalFund;
        split.IsRenewalFundAccount = c.IsRenewalFundAccount;
        split.PaymentToAllServices = c.AllServices;
        TServicePaymentList outstanding;
        split.LoadBalances(outstanding, true);
        ExpectAmounts(c.Outstanding, AmountsOf(outstanding));
    }
}

// A 2008 database: the statement of 2008 in crowns, paid in 2009 in euro.
class StatementChangeover : public StatementBalances {
protected:
    int Year() const override { return 2008; }
};

// At 30,126 crowns to the euro, 3 012,60 is 100, 602,52 is 20 and the 1 506,30 already paid is 50.
// Both sides have to be converted before the subtraction that leaves 50 on Teplo.
TEST_F(StatementChangeover, AmountsComeInTheCurrencyOfTheEntrysDate)
{
    const int32_t id = AddStatementReceivable(D(2008, 12, 31), {{1, 3012.60}, {3, 602.52}});
    TTransaction tx;
    AddEntry(tx, 3, 1, D(2008, 12, 31), D(2008, 1, 1), {{1, 1506.30}}, id); // crowns
    // The issue date stays in the crown year; only the entry date lies past the changeover of 1
    // January 2009.
    TStatementPaymentSplit split = Split(id, D(2008, 12, 31), D(2009, 1, 15));
    TServicePaymentList outstanding;
    split.LoadBalances(outstanding, true);
    ExpectAmounts({{1, 100}, {3, 20}}, AmountsOf(split.StatementAmounts));
    ExpectAmounts({{1, 50}}, AmountsOf(split.PaidAmounts));
    ExpectAmounts({{1, 50}, {3, 20}}, AmountsOf(outstanding));
}

} // namespace
