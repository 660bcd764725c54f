/*
 * Checks the lookups that search vectors of records by key, date or account number, and the sums
 * and texts built on top of them. Small local records stand in for the table rows, and the tests
 * fill them by position. One table collects the results for things that are not found, and the
 * later tests cover hits, date limits, totals and formatted texts. The global YearStart and
 * DbSettings steer some of the results: tests that change DbSettings save it and put it back,
 * while YearStart stays as last set, so a test that depends on the year has to set it first.
 */
#include "core/rules/DocumentLookups.h"
#include "core/rules/ServiceLookups.h"
#include "core/rules/ServiceTexts.h"
#include "core/state/OpenedYear.h"
#include "tests/support/Dates.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Records with the fields the lookups read, laid out as the table readers
// fill them.
struct TServiceGroup {
    // The tests initialise these records by position, so the order of members matters in all of
    // them: swapping two numeric members would still compile and shift the values. Members left
    // out at the end of an initialiser take the defaults given here.
    int32_t ServiceGroupId = 0;
    double InitialBalance = 0;
};
struct TService {
    int32_t ServiceId = 0;
    int32_t ServiceGroupId = 0;
    bool IsAllocable = false;
    int32_t Sequence = 0;
};
struct TServicePart {
    int32_t ServicePartId = 0;
    int32_t ServiceId = 0;
    int32_t Sequence = 0;
};
struct TServiceRoom {
    int32_t ServiceId = 0;
    int32_t RoomId = 0;
    int32_t Coefficient = 0;
};
// A plan has no end date; it holds until a later plan of the same owner starts.
struct TPlan {
    int32_t AdvancePlanId = 0;
    int32_t OwnerId = 0;
    TDateTime FromDate = NullDate;
    double Payment = 0;
};
struct TAdvance {
    int32_t AdvancePlanId = 0;
    int32_t ServiceId = 0;
    double Price = 0;
    double EstimatedAmount = 0;
    double Payment = 0;
};
// The defaults are deliberately plain zeros here; the fallback rule of day 25 that the first test
// expects has to be written by the lookup itself.
struct TMaturity {
    int32_t AdvPlanMaturityId = 0;
    TDateTime FromDate = NullDate;
    int32_t MaturityDay = 0;
    bool InMonth = false;
};
// The four values belong to four consecutive years counted backwards, starting with the year after
// YearStart.
struct TConsumption {
    int32_t ServiceId = 0;
    int32_t OwnerId = 0;
    double Consumption0 = 0, Consumption1 = 0, Consumption2 = 0, Consumption3 = 0;
};
struct TStatement {
    int32_t StatementId = 0;
    int32_t OwnerId = 0;
};
struct TCost {
    int32_t CostId = 0;
    int32_t ServiceId = 0;
};
// Rows with an id of zero or below sit in the same list as the bank accounts but are not found by
// account number.
struct TLookupBank {
    int32_t BankAccountId = 0;
    QString AccountNr;
    QString BankCode;
    double InitialBalance = 0;
    bool IsRenewalFund = false;
    int32_t AccountId = 0;
    int32_t Sequence = 0;
};
// An entry can point to a liability or to a receivable; -1 means it does not pay that kind of
// document.
struct TLookupEntry {
    int32_t BookEntryId = 0;
    TDateTime EntryDate = NullDate;
    int32_t LiabilityId = -1;
    int32_t ReceivableId = -1;
    double Payment = 0;
};
// One record type serves the splits of entries, liabilities and receivables alike, with DocumentId
// as the key of whichever document is meant.
struct TLookupSplit {
    int32_t DocumentId = 0;
    int32_t ServiceId = 0;
    double Payment = 0;
};
// Used for two kinds of purpose lists: one is searched through AccountGroupId, the other through
// VoucherTypeId.
struct TPurpose {
    int32_t PurposeId = 0;
    int32_t AccountGroupId = 0;
    int32_t VoucherTypeId = 0;
    bool IsAdvancePayment = false;
    bool IsStatementPayment = false;
    int32_t Sequence = 0;
};
// A ServicePartId of -1 links the purpose to the whole service and not to one part of it.
struct TLink {
    int32_t PurposeId = 0;
    int32_t ServiceId = 0;
    int32_t ServicePartId = -1;
};
struct TGroup {
    int32_t AccountGroupId = 0;
    bool IsIncome = false;
};
struct TAccount {
    int32_t AccountId = 0;
    int32_t AccountType = 0;
    double InitialBalance = 0;
};
struct TVoucherType {
    int32_t VoucherTypeId = 0;
};
struct TPartner {
    int32_t PartnerId = 0;
    QString Name;
};
// Liabilities and receivables share this record, so a test fills the id it needs and leaves the
// other at zero.
struct TLookupDoc {
    int32_t LiabilityId = 0;
    int32_t ReceivableId = 0;
    int32_t VoucherTypeId = 0;
    int32_t PartnerId = -1;
    int32_t OwnerId = -1;
    int32_t VoucherNr = 0;
    TDateTime IssueDate = NullDate;
    QString Description = QString();
    int32_t ReminderId = -1;
    int32_t PenaltyId = -1;
    double PaidAmount = 0;
};
struct TReminder {
    int32_t ReminderId = 0;
    int32_t OwnerId = 0;
    TDateTime CalcToDate = NullDate;
};
struct TPenalty {
    int32_t PenaltyId = 0;
    int32_t OwnerId = 0;
};
struct TRate {
    TDateTime FromDate = NullDate;
    double InterestRate = 0;
};

} // namespace

// Every lookup asked for something that is not there, in one table: the value
// it gives (the key of the missing record, or the scalar result).
TEST(Lookups, NotFoundResults)
{
    // The lists hold one record apiece, so a miss comes from a key or date that does not fit and
    // not from an empty list. The few cases meant for an empty list create one on the spot.
    const std::vector<TServiceGroup> groups = {{1, 10}};
    const std::vector<TService> services = {{5, 1, true, 3}};
    const std::vector<TServicePart> parts = {{7, 5, 2}};
    const std::vector<TServiceRoom> serviceRooms = {{5, 4, 100}};
    // The plan starts on 1 March 2009 and the cases ask for 28 February, the last day on which it
    // must not be found.
    const std::vector<TPlan> plans = {{8, 3, D(2009, 3, 1), 50}};
    const std::vector<TMaturity> rules = {{2, D(2009, 1, 1), 15, false}};
    const std::vector<TConsumption> consumptions = {{5, 3, 1, 2, 3, 4}};
    const std::vector<TStatement> statements = {{9, 3}};
    const std::vector<TCost> costs = {{11, 5}};
    const std::vector<TLookupBank> banks = {{1, "123", "0900", 0, false, 221001, 1}};
    const std::vector<TLookupEntry> entries = {{12, D(2009, 1, 1)}};
    const std::vector<TLookupSplit> splits = {{12, 5, 30}};
    const std::vector<TPurpose> purposes = {{13, 6, 0, false, false, 1}};
    const std::vector<TLink> links = {{13, 5, -1}};
    const std::vector<TGroup> accountGroups = {{6, true}};
    const std::vector<TAccount> accounts = {{315100, 1, 0}};
    const std::vector<TVoucherType> voucherTypes = {{1}};
    const std::vector<TPartner> partners = {{14, "Voda a.s."}};
    const std::vector<TLookupDoc> docs = {{15, 16, 0, 14, -1, 90001, D(2009, 1, 1), "", 17, 18}};
    const std::vector<TReminder> reminders = {{17, 3, D(2009, 6, 30)}};
    const std::vector<TPenalty> penalties = {{18, 3}};
    const std::vector<TRate> rates = {{D(2009, 1, 1), 8}};
    // GetConsumptionOfYear picks its value by the distance from this year, so it has to be set
    // before the cases run.
    YearStart = D(2010, 1, 1);

    struct TCase {
        const char *Lookup;
        // Returning double lets ids, flags and amounts share one table: ids convert exactly and a
        // bool becomes 0 or 1. The lambdas refer to the vectors above, which outlive the loop that
        // calls them.
        std::function<double()> Run;
        // The answer for a miss differs between lookups: 0, -1, NullInt, NullAmount, or 1 for the
        // unassigned purpose. A caller has to test for the value of the lookup it uses; even
        // FindServiceRoom (NullInt) and GetServiceRoomCoefficient (0) disagree on the same missing
        // room.
        double Expected;
    };
    // clang-format off
    const TCase cases[] = {
        {"FindServiceGroupById", [&] { TServiceGroup r; FindServiceGroupById(99, groups, r); return r.ServiceGroupId; }, 0},
        {"FindServiceById", [&] { TService r; FindServiceById(99, services, r); return r.ServiceId; }, -1},
        {"FindServicePartById", [&] { TServicePart r; FindServicePartById(99, parts, r); return r.ServicePartId; }, 0},
        {"FindServiceRoom", [&] { TServiceRoom r; FindServiceRoom(5, 99, serviceRooms, r); return r.Coefficient; }, NullInt},
        {"GetServiceRoomCoefficient", [&] { return GetServiceRoomCoefficient(5, 99, serviceRooms); }, 0},
        {"MaxServiceSequence", [&] { return MaxServiceSequence(2, services); }, 0},
        {"MaxServicePartSequence", [&] { return MaxServicePartSequence(99, parts); }, 0},
        {"FindAdvancePlanAtDate", [&] { TPlan r; FindAdvancePlanAtDate(3, plans, r, D(2009, 2, 28)); return r.AdvancePlanId; }, -1},
        {"FindAdvancePlanInPeriod", [&] { TPlan r; FindAdvancePlanInPeriod(3, plans, r, D(2009, 5, 31), D(2009, 4, 1), D(2009, 6, 1)); return r.AdvancePlanId; }, -1},
        {"FindAdvPlanMaturityAtDate", [&] { TMaturity r; FindAdvPlanMaturityAtDate(rules, r, D(2008, 12, 31)); return r.AdvPlanMaturityId; }, -1},
        {"FindAdvancePlanIdAtDate", [&] { return FindAdvancePlanIdAtDate(3, plans, D(2009, 2, 28)); }, -1},
        {"GetAdvancePaymentAtDate", [&] { return GetAdvancePaymentAtDate(3, plans, D(2009, 2, 28), D(2009, 1, 1), NullDate); }, NullAmount},
        {"FindConsumption", [&] { TConsumption r; FindConsumption(5, 99, consumptions, r); return r.Consumption2; }, NullAmount},
        {"GetConsumptionOfYear", [&] { return GetConsumptionOfYear(5, 99, consumptions, D(2010, 5, 5)); }, NullAmount},
        {"FindStatementOfOwner", [&] { TStatement r; FindStatementOfOwner(99, statements, r); return r.StatementId; }, 0},
        {"FindCostById", [&] { TCost r; FindCostById(99, costs, r); return r.CostId; }, 0},
        {"FindBankAccountById", [&] { TLookupBank r; FindBankAccountById(99, banks, r); return r.BankAccountId; }, 0},
        {"GetBankAccountAccountId", [&] { return GetBankAccountAccountId(99, banks); }, 0},
        {"HasRenewalFundAccount", [&] { return HasRenewalFundAccount(banks); }, false},
        {"MaxBankAccountSequence", [&] { return MaxBankAccountSequence(std::vector<TLookupBank>{}); }, 0},
        {"FindBankAccountIdByNumber", [&] { return FindBankAccountIdByNumber("124", "0900", banks); }, -1},
        {"FindBookEntryById", [&] { TLookupEntry r; FindBookEntryById(99, entries, r); return r.BookEntryId; }, 0},
        {"GetSplitPayment", [&] { return GetSplitPayment(12, 99, splits); }, 0},
        {"GetServicePaymentAmount", [&] { return GetServicePaymentAmount(99, splits); }, 0},
        {"GetReceivablePaymentAmount", [&] { return GetReceivablePaymentAmount(99, splits); }, 0},
        {"FirstServiceIdOfSplits", [&] { return FirstServiceIdOfSplits(std::vector<TLookupSplit>{}); }, -1},
        {"FirstServiceIdOfReceivableSplits", [&] { return FirstServiceIdOfReceivableSplits(std::vector<TLookupSplit>{}); }, -1},
        {"GetEntryServiceId", [&] { return GetEntryServiceId(DbSettings.Bookkeeping(), 99, 13, splits); }, -1},
        {"FindPurposeById", [&] { TPurpose r; FindPurposeById(99, purposes, r); return r.PurposeId; }, -1},
        {"MaxPurposeSequence", [&] { return MaxPurposeSequence(99, purposes); }, 0},
        {"MaxDPurposeSequence", [&] { return MaxDPurposeSequence(99, purposes); }, 0},
        {"PurposeHasServiceLinks", [&] { return PurposeHasServiceLinks(99, links); }, 0},
        {"PurposeHasServices", [&] { return PurposeHasServices(99, links); }, false},
        {"HasPurposeService", [&] { return HasPurposeService(99, 13, links); }, false},
        {"HasPurposeServicePart", [&] { return HasPurposeServicePart(13, 5, 7, links); }, false},
        {"HasPurposeWholeService", [&] { return HasPurposeWholeService(13, 99, links); }, false},
        {"FindPurposeForService", [&] { return FindPurposeForService(99, true, accountGroups, links, purposes); }, 1},
        {"FindDPurposeForService", [&] { return FindDPurposeForService(5, 99, purposes, links); }, 1},
        {"FindAccountById", [&] { TAccount r; FindAccountById(99, accounts, r); return r.AccountId; }, 0},
        {"FindAccountGroupById", [&] { TGroup r; FindAccountGroupById(99, accountGroups, r); return r.AccountGroupId; }, 0},
        {"FindVoucherTypeById", [&] { TVoucherType r; FindVoucherTypeById(99, voucherTypes, r); return r.VoucherTypeId; }, 0},
        {"FindPartnerById", [&] { TPartner r; FindPartnerById(99, partners, r); return r.PartnerId; }, 0},
        {"FindPartnerByName", [&] { TPartner r; FindPartnerByName("voda a.s.", partners, r); return r.PartnerId; }, -1},
        {"FindLiabilityById", [&] { TLookupDoc r; FindLiabilityById(99, docs, r); return r.LiabilityId; }, 0},
        {"FindReceivableById", [&] { TLookupDoc r; FindReceivableById(99, docs, r); return r.ReceivableId; }, 0},
        {"FindReceivableByReminder", [&] { TLookupDoc r; FindReceivableByReminder(99, docs, r); return r.ReceivableId; }, -1},
        {"FindReceivableByPenalty", [&] { TLookupDoc r; FindReceivableByPenalty(99, docs, r); return r.ReceivableId; }, -1},
        {"FindLastReminderOfOwner", [&] { TReminder r; FindLastReminderOfOwner(3, reminders, r, D(2009, 6, 29)); return r.ReminderId; }, -1},
        {"FindLastPenaltyOfOwner", [&] { TPenalty r; FindLastPenaltyOfOwner(99, penalties, r); return r.PenaltyId; }, -1},
        {"GetInterestRateAtDate", [&] { return GetInterestRateAtDate(rates, D(2008, 12, 31)); }, 0},
    };
    // clang-format on
    for (const TCase &c : cases)
        EXPECT_EQ(c.Run(), c.Expected) << c.Lookup;

    TService missing;
    // The key -1 is also the ServiceId that a miss leaves in the record, so the other fields are
    // checked to show that they are neutral too.
    FindServiceById(-1, services, missing);
    EXPECT_EQ(missing.ServiceGroupId, 0);
    EXPECT_FALSE(missing.IsAllocable);
    TMaturity rule;
    FindAdvPlanMaturityAtDate(rules, rule, D(2008, 12, 31));
    // Without a rule in force the lookup supplies one of its own: day 25, within the month, with
    // no start date.
    EXPECT_EQ(rule.MaturityDay, 25);
    EXPECT_TRUE(rule.InMonth);
    EXPECT_EQ(rule.FromDate, NullDate);
}

TEST(Lookups, AdvancePlansAndConsumptions)
{
    // At 15 March 2009 the plan of owner 4 is the most recent in the list, so a search that
    // ignored the owner would return plan 2.
    const std::vector<TPlan> plans = {
        {1, 3, D(2008, 12, 1), 900}, {2, 4, D(2009, 1, 1), 40}, {3, 3, D(2009, 4, 1), 35}};
    TPlan plan;
    FindAdvancePlanAtDate(3, plans, plan, D(2009, 3, 15));
    EXPECT_EQ(plan.AdvancePlanId, 1);
    EXPECT_EQ(FindAdvancePlanIdAtDate(3, plans, D(2009, 3, 15)), -1); // crown plan passed over
    // Plan 1 is still valid for a date in 2008. It is passed over only once the date asked for
    // lies in 2009, when Slovakia had changed to the euro and a payment of 900 crowns would be
    // read as euros. FindAdvancePlanAtDate makes no such distinction.
    EXPECT_EQ(FindAdvancePlanIdAtDate(3, plans, D(2008, 12, 15)), 1);
    // The first day of a plan already belongs to it.
    EXPECT_EQ(FindAdvancePlanIdAtDate(3, plans, D(2009, 4, 1)), 3);
    EXPECT_DOUBLE_EQ(GetAdvancePaymentAtDate(3, plans, D(2009, 5, 1), D(2009, 1, 1), NullDate), 35);
    // The same question as above, but the period now ends on 30 April, a day before the date asked
    // for, so there is no payment. A null date as the end leaves the period open.
    EXPECT_EQ(GetAdvancePaymentAtDate(3, plans, D(2009, 5, 1), D(2009, 1, 1), D(2009, 4, 30)), NullAmount);
    // The end of the period comes before its start in this argument list, unlike in
    // GetAdvancePaymentAtDate. All three are dates, so a mix-up would still compile.
    FindAdvancePlanInPeriod(3, plans, plan, NullDate, D(2009, 1, 1), D(2009, 3, 15));
    EXPECT_EQ(plan.AdvancePlanId, 1);

    // The third line has a price of -1, which makes a sum that includes it unknown, whatever its
    // payment of 100 says.
    const std::vector<TAdvance> lines = {{1, 5, 1, 10, 7}, {1, 6, 1, 10, 3}, {1, 7, -1, 10, 100}};
    const std::vector<TService> services = {{5, 1}, {6, 2}, {7, 2}};
    EXPECT_EQ(SumServiceAdvances(lines), NullAmount);
    // Without the third line the payments add up: 7 + 3 = 10.
    EXPECT_DOUBLE_EQ(SumServiceAdvances(std::vector<TAdvance>(lines.begin(), lines.begin() + 2)), 10);
    // With false, services outside group 2 count, which leaves service 5 and its 7. With true,
    // services 6 and 7 count, and the unknown price of service 7 makes the whole sum NullAmount.
    EXPECT_DOUBLE_EQ(SumServiceAdvancesOfFund(false, lines, services), 7);
    EXPECT_EQ(SumServiceAdvancesOfFund(true, lines, services), NullAmount);

    YearStart = D(2010, 1, 1);
    const std::vector<TConsumption> consumptions = {{5, 3, 10, 11, 12, 13}};
    // With YearStart in 2010, the year 2011 reads Consumption0, 2010 reads Consumption1, and so on
    // back to 2008 with Consumption3. The year 2007 lies outside the four and gives NullAmount.
    const std::pair<int, double> years[] = {{2011, 10}, {2010, 11}, {2009, 12}, {2008, 13}, {2007, NullAmount}};
    for (const auto &[year, value] : years)
        EXPECT_EQ(GetConsumptionOfYear(5, 3, consumptions, D(year, 6, 1)), value) << year;

    std::vector<TLookupSplit> items = {{1, 5, 1}, {1, 6, 2}, {1, 7, 3}};
    // The vector is filtered in place: service 5 of group 1 drops out, and services 6 and 7 of
    // group 2 stay in their order.
    FilterItemsByFund(items, services, true, true, false);
    // ASSERT ends the test here on a wrong size, before the next line would index into a vector
    // that is too short.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].ServiceId, 6);
    // The remaining items belong to group 2, so a second flag of false contradicts them and true
    // agrees. With the first flag off no mismatch is reported at all.
    EXPECT_TRUE(SplitsMismatchFundGroup(true, false, services, items));
    EXPECT_FALSE(SplitsMismatchFundGroup(true, true, services, items));
    EXPECT_FALSE(SplitsMismatchFundGroup(false, false, services, items));
}

TEST(Lookups, PurposesOfServices)
{
    const std::vector<TGroup> groups = {{6, true}, {7, false}};
    // Purposes 2, 10 and 11 sit in the income group 6, purpose 12 in the expense group 7, and
    // purpose 13 in group 8, which the group list does not contain.
    const std::vector<TPurpose> purposes = {{1, 1}, {2, 6, 0, true}, {10, 6}, {11, 6}, {12, 7}, {13, 8}};
    const std::vector<TPurpose> dpurposes = {{20, 0, 9}, {21, 0, 9}, {22, 0, 4}};
    // Both purpose lists draw on the same links, so a search has to ignore links to purposes that
    // are not in the list it was given.
    const std::vector<TLink> links = {{2, 5}, {10, 5}, {12, 5}, {13, 6}, {10, 8}, {11, 8}, {20, 5}, {21, 6}, {22, 6}};
    EXPECT_EQ(FindPurposeForService(5, true, groups, links, purposes), 10); // advance purpose 2 does not count
    // Service 5 is linked to purposes on both sides; the flag selects the expense one, 12, in
    // place of 10.
    EXPECT_EQ(FindPurposeForService(5, false, groups, links, purposes), 12);
    EXPECT_EQ(FindPurposeForService(6, false, groups, links, purposes), 13); // group not found: expense
    EXPECT_EQ(FindPurposeForService(8, true, groups, links, purposes), 1);   // two purposes: unassigned
    EXPECT_EQ(FindDPurposeForService(5, 9, dpurposes, links), 20);
    // Service 6 is linked to 21 and 22, but 22 has voucher type 4, so only one candidate is left
    // for type 9.
    EXPECT_EQ(FindDPurposeForService(6, 9, dpurposes, links), 21);
    EXPECT_TRUE(HasPurposeWholeService(10, 5, links));
    // Both numbers decide together whether the text is replaced: 4 with 1 and 5 with 4 give a
    // transfer text, while 4 with 2 keeps the text passed in.
    EXPECT_EQ(TransferPurposeText("Iné", 4, 1), "Prevod z pokladne (z iného účtu)");
    EXPECT_EQ(TransferPurposeText("Iné", 5, 4), "Prevod na bankový účet");
    EXPECT_EQ(TransferPurposeText("Iné", 4, 2), "Iné");

    const std::vector<TLookupSplit> splits = {{30, 5, 10}, {31, 6, 20}};
    // A copy of the whole settings record, put back at the end so that the switched bookkeeping
    // mode does not reach other tests.
    const TDbSettings saved = DbSettings;
    DbSettings.IsSingleEntry = true;
    // Which purposes carry a service depends on the bookkeeping mode: purpose 7 does in single
    // entry but not in double entry, where 11 does. Where the purpose fits, the service comes from
    // the split of document 31.
    EXPECT_EQ(GetEntryServiceId(DbSettings.Bookkeeping(), 31, 7, splits), 6);
    EXPECT_EQ(GetEntryServiceId(DbSettings.Bookkeeping(), 31, 3, splits), -1);
    DbSettings.IsSingleEntry = false;
    EXPECT_EQ(GetEntryServiceId(DbSettings.Bookkeeping(), 31, 7, splits), -1);
    EXPECT_EQ(GetEntryServiceId(DbSettings.Bookkeeping(), 31, 11, splits), 6);
    DbSettings = saved;
}

TEST(Lookups, MoneyAccountsAndBalances)
{
    // The row with id 0 has the same number and bank code as account 1, so a search that did not
    // skip it would return the wrong id.
    const std::vector<TLookupBank> banks = {
        {0, "0012345678", "0900", 100},
        {-1, "", "", 5},
        {-2, "", "", 1000},
        {1, "000000-0012345678", "0900", 50, false, 221001, 1},
        {2, "19-12345678", "1100", 7, true, 221002, 2},
    };
    EXPECT_EQ(FindBankAccountIdByNumber("12345678", "0900", banks), 1); // the cash desk row is skipped
    // Leading zeros do not count in either part of the number, and a prefix of zeros only equals
    // no prefix, as in the check above.
    EXPECT_EQ(FindBankAccountIdByNumber("0019-12345678", "1100", banks), 2);
    // The number alone is not enough; the bank code has to agree as well.
    EXPECT_EQ(FindBankAccountIdByNumber("12345678", "1100", banks), -1);
    // 100 + 5 + 50 + 7 = 162: rows 0 and -1 are included, while the 1000 of row -2 is left out.
    EXPECT_DOUBLE_EQ(SumBankAccountInitialBalances(banks), 162);
    EXPECT_TRUE(HasRenewalFundAccount(banks));
    EXPECT_EQ(GetBankAccountAccountId(2, banks), 221002);
    EXPECT_EQ(MaxBankAccountSequence(banks), 2);
    const std::vector<TAccount> accounts = {{211000, 1, 10}, {221001, 1, 5}, {321000, 2, 7}, {501000, 3, 99}};
    // Type 1 gives 10 + 5 = 15 and type 2 gives 7; the 99 of the type 3 account enters neither
    // sum.
    EXPECT_DOUBLE_EQ(SumInitialBalancesOfType1(accounts), 15);
    EXPECT_DOUBLE_EQ(SumInitialBalancesOfType2(accounts), 7);
    EXPECT_DOUBLE_EQ(SumServiceGroupInitialBalances(std::vector<TServiceGroup>{{1, 2.5}, {2, 4}}), 6.5);
}

TEST(Lookups, DocumentTextsAndPaidAmounts)
{
    const TDbSettings saved = DbSettings;
    DbSettings.IsSingleEntry = true;
    // The digit settings fix the width of the number in the text: voucher 90001 splits into year 9
    // and number 1, shown as "09-01".
    DbSettings.LiabDigits = 2;
    DbSettings.ReceivDigits = 2;
    const std::vector<TPartner> partners = {{14, "Voda a.s."}};
    TLookupDoc liability{1, 0, 0, 14, -1, 90001, D(2009, 1, 5), "Vodné", -1, -1, 0};
    EXPECT_EQ(LiabilityText(DbSettings.Bookkeeping(), liability, partners), "DF09-01 - Vodné (Voda a.s.)");
    // An unknown partner leaves the brackets empty but keeps them.
    liability.PartnerId = 99;
    EXPECT_EQ(LiabilityText(DbSettings.Bookkeeping(), liability, partners), "DF09-01 - Vodné ()");
    DbSettings.IsSingleEntry = false;
    // In double entry the prefix follows the voucher type, so the same liability changes from "DF"
    // to "ZV".
    liability.VoucherTypeId = 8;
    EXPECT_EQ(LiabilityText(DbSettings.Bookkeeping(), liability, partners), "ZV09-01 - Vodné ()");

    // The name in the brackets is reached in steps: the receivable names the owner, and the owner
    // names the room (for its number) and the person (for the last name). The ids of the three
    // records have to match for the text to be complete.
    TRoomRec room;
    room.RoomId = 4;
    room.Number = "12";
    TOwnerRec owner;
    owner.OwnerId = 3;
    owner.RoomId = 4;
    owner.PersonId = 6;
    TPersonRec person;
    person.PersonId = 6;
    person.LastName = "Novák";
    TLookupDoc receivable{0, 2, 10, -1, 3, 90002, D(2009, 1, 5), "Upomienka", -1, -1, 0};
    EXPECT_EQ(ReceivableText(DbSettings.Bookkeeping(), receivable, partners, {room}, {owner}, {person}),
              "PH09-02 - Upomienka (12 Novák)");
    DbSettings.IsSingleEntry = true;
    // With the owner removed and a partner set, the brackets show the partner's name instead.
    receivable.OwnerId = -1;
    receivable.PartnerId = 14;
    EXPECT_EQ(ReceivableText(DbSettings.Bookkeeping(), receivable, partners, {room}, {owner}, {person}),
              "VF09-02 - Upomienka (Voda a.s.)");
    EXPECT_EQ(PartnerOrOwnerText(-1, 3, partners, {owner}, {room}, {person}), "12 Novák");
    // With neither partner nor owner the text is empty, and no lookup result leaks into it.
    EXPECT_EQ(PartnerOrOwnerText(-1, -1, partners, {owner}, {room}, {person}), "");
    DbSettings = saved;

    // A 2008 database: a December liability paid by 100 euro in January 2009.
    YearStart = D(2008, 1, 1);
    std::vector<TLookupDoc> liabilities = {{1, 0, 0, 14, -1, 80001, D(2008, 12, 10)},
                                           {2, 0, 0, 14, -1, 80002, D(2008, 12, 11)},
                                           {3, 0, 0, 14, -1, 80003, D(2008, 12, 12)}};
    // Entry 3 pays receivable 2, whose id equals that of the unpaid liability 2, so matching on
    // the wrong id would show up as a payment of 30.
    const std::vector<TLookupEntry> entries = {
        {1, D(2009, 1, 20), 1, -1, 100}, {2, D(2008, 12, 20), 3, -1, 0}, {3, D(2008, 12, 21), -1, 2, 30}};
    SetLiabilityPaidAmounts(liabilities, entries);
    // The payment from 2009 is in euros and the database in crowns, so it is converted at the
    // fixed rate: 100 * 30.1260 = 3012.60.
    EXPECT_NEAR(liabilities[0].PaidAmount, 3012.60, 1e-9);
    // No entry at all gives NullAmount, whereas liability 3 has an entry of zero and therefore
    // counts as paid with 0.
    EXPECT_EQ(liabilities[1].PaidAmount, NullAmount);
    EXPECT_EQ(liabilities[2].PaidAmount, 0);

    std::vector<TLookupDoc> receivables = {{0, 2, 0, 14, -1, 80001, D(2008, 12, 1)}};
    SetReceivablePaidAmounts(receivables, entries);
    EXPECT_DOUBLE_EQ(receivables[0].PaidAmount, 30);
    // The entry is dated 21 December, a day after the limit, so the 30 set by the previous call
    // has to be reset to NullAmount.
    SetReceivablePaidAmountsAtDate(receivables, entries, D(2008, 12, 20));
    EXPECT_EQ(receivables[0].PaidAmount, NullAmount);
}

namespace {

// Consumption and Cost feed the texts with "Foc" in their names, SumConsumption and SumCost those
// with "Alloc".
struct TCostRow {
    int32_t CostId = 0;
    int32_t ServiceId = 0;
    QString ConsumptionUnit;
    int32_t ConsumDecPlaces = 0;
    double Consumption = 0;
    double Cost = 0;
    double SumConsumption = 0;
    double SumCost = 0;
};

} // namespace

TEST(Lookups, CostTotalsOfAService)
{
    // The caption of the unit price depends on this date, so the year has to be set before the
    // texts are built.
    YearStart = D(2010, 1, 1);
    const TDbSettings saved = DbSettings;
    DbSettings.StatementPriceDecPlaces = 3;
    // Service 5 has two rows with another service between them, so the sums cannot rely on its
    // rows being adjacent. Its decimals differ, 1 and then 2, to show which row decides.
    const std::vector<TCostRow> costs = {
        {1, 5, "m3", 1, 100, 250, 90, 240},    {2, 6, "kWh", 0, 7, 7, 7, 7},
        {3, 5, "m3", 2, 50.5, 120.5, 50, 120}, {4, 8, "", 0, 0, 30, 0, 0},
        {5, 9, "GJ", 2, 12, 25000, 12, 25000},
    };
    // Sums over the service's rows; unit and decimals of its last row.
    EXPECT_EQ(TotalFocConsumText(5, costs), FormatAmountF(2, 150.5) + " m3");
    // 90 + 50 = 140, shown with the two decimals of row 3.
    EXPECT_EQ(TotalAllocConsumText(5, costs), FormatAmountF(2, 140) + " m3");
    EXPECT_EQ(TotalFocCostText(5, costs), FormatAmountN(2, 370.5) + " " + GetCurrencySymbol());
    EXPECT_EQ(TotalAllocCostText(5, costs), FormatAmountN(2, 360) + " " + GetCurrencySymbol());
    // The difference is taken between the two totals: 370.5 - 360 = 10.5.
    EXPECT_EQ(TotalCostDifferenceText(5, costs), FormatAmountN(2, 10.5) + " " + GetCurrencySymbol());
    // The price is total cost over total consumption, not an average of the row prices, with the
    // three decimals set above.
    EXPECT_EQ(FocUnitPriceText(5, costs),
              FormatAmountF(3, 370.5 / 150.5) + " " + UnitPriceCaptionForDate("m3", YearStart));
    // A price of a thousand and more with the thousands space, as every amount.
    EXPECT_EQ(FocUnitPriceText(9, costs), "2\u00a0083,333 " + UnitPriceCaptionForDate("GJ", YearStart));
    // No consumption and no unit: a single blank.
    EXPECT_EQ(TotalFocConsumText(8, costs), " ");
    // The cost of 30 has no consumption to be divided by, so no price is formed.
    EXPECT_EQ(FocUnitPriceText(8, costs), " ");
    DbSettings = saved;
}

TEST(Lookups, AdvanceAmounts)
{
    // Two measure types that differ in category, so that the category alone decides between the
    // two ways of formatting below.
    TMeasureTypeRec parameter;
    parameter.MeasureTypeId = 20;
    parameter.Category = 1;
    TMeasureTypeRec meter;
    meter.MeasureTypeId = 21;
    meter.Category = 2;
    const std::vector<TMeasureTypeRec> types = {parameter, meter};
    // Room parameters with more than one decimal and the criteria other than
    // 1 and 3 are shown with their decimals; the rest show extra decimals.
    EXPECT_EQ(FormatAdvanceAmount(false, 20, 2, types, "m2", 1.23456), FormatAmountF(2, 1.23456));
    // The first argument adds the unit after a blank; the previous case passes "m2" as well but
    // false, and shows no unit. With one decimal place this room parameter gets the extra
    // decimals.
    EXPECT_EQ(FormatAdvanceAmount(true, 20, 1, types, "m2", 1.23456),
              FormatAmountShowExtraDecimals(1, 1.23456) + " m2");
    // The same one decimal place as above, but a type of category 2, so the decimals stay fixed.
    EXPECT_EQ(FormatAdvanceAmount(false, 21, 1, types, "", 1.23456), FormatAmountF(1, 1.23456));
    EXPECT_EQ(FormatAdvanceAmount(false, 1, 1, types, "", 1.23456), FormatAmountShowExtraDecimals(1, 1.23456));
    EXPECT_EQ(FormatAdvanceAmount(true, 3, 0, types, "os.", 2), FormatAmountShowExtraDecimals(0, 2) + " os.");
    // The two formats must differ for this value, otherwise the cases above would pass whichever
    // one was used.
    EXPECT_NE(FormatAmountF(1, 1.23456), FormatAmountShowExtraDecimals(1, 1.23456));
}
