// The numbering and lookups over the records of the money tables.
#include "core/rules/DocNumbering.h"
#include "core/rules/MoneyLookups.h"
#include "core/rules/RecordKeys.h"
#include "core/state/DbSettings.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Partners.h"
#include "db/tables/Purposes.h"

#include <gtest/gtest.h>

namespace {

// The bank code is the same for each account made here, so the lookup by number has to tell them
// apart by the number alone.
TBankAccountRec Bank(int32_t id, const QString &tag, int32_t frequency, const QString &number = QString())
{
    TBankAccountRec a;
    a.BankAccountId = id;
    a.AccountTag = tag;
    a.Frequency = frequency;
    a.AccountNr = number;
    a.BankCode = "0900";
    return a;
}

TBookEntryRec Entry(int32_t id, int32_t bankAccountId, TDateTime date, int32_t voucherNr)
{
    TBookEntryRec e;
    e.BookEntryId = id;
    e.BankAccountId = bankAccountId;
    e.EntryDate = date;
    e.VoucherNr = voucherNr;
    return e;
}

} // namespace

TEST(MoneyRecordLookups, VouchersOfABankAccount)
{
    // Without leading zeros both numbers read 12345678, yet the search below must answer id 1 and
    // not the first record's id 0.
    const std::vector<TBankAccountRec> banks = {Bank(0, "CASH", 0, "0012345678"), Bank(1, "B-1", 30, "12345678")};
    const std::vector<TBookEntryRec> entries = {Entry(1, 1, EncodeDate(2009, 3, 2), 30001),
                                                Entry(2, 1, EncodeDate(2009, 3, 9), 30002)};
    // The March vouchers 30001 and 30002 are taken, so the next is 30003, which the text below
    // splits into month 03 and number 003.
    EXPECT_EQ(NextVoucherNumber(1, true, banks, entries, EncodeDate(2009, 3, 15)), 30003);
    EXPECT_EQ(VoucherNumberText(banks, 30003, 1, true), "B-1/03/003");
    EXPECT_EQ(FindBankAccountIdByNumber("000000-12345678", "0900", banks), 1);
    EXPECT_EQ(IndexOfId(1, banks), 1);
    EXPECT_TRUE(ListHasId(2, entries));
    TBankAccountRec missing;
    // A failed search leaves id 0 and an empty tag. Id 0 is also the id of the first account
    // above, so the id alone does not tell that nothing was found.
    FindBankAccountById(7, banks, missing);
    EXPECT_EQ(missing.BankAccountId, 0);
    EXPECT_TRUE(missing.AccountTag.isEmpty());
}

TEST(MoneyRecordLookups, PurposesAndPartners)
{
    TAccountGroupRec income;
    income.AccountGroupId = 6;
    income.IsIncome = true;
    TPurposeRec a;
    a.PurposeId = 10;
    a.AccountGroupId = 6;
    // The copy keeps the income group, so the two purposes differ only in their ids and both can
    // serve an income.
    TPurposeRec b = a;
    b.PurposeId = 11;
    TPurposeServiceRec linkA;
    linkA.PurposeId = 10;
    linkA.ServiceId = 5;
    // With -1 the link stands for the service as a whole, which HasPurposeWholeService confirms
    // below.
    linkA.ServicePartId = -1;
    TPurposeServiceRec linkB = linkA;
    linkB.PurposeId = 11;
    const std::vector<TPurposeRec> purposes = {a, b};
    EXPECT_EQ(FindPurposeForService(5, true, std::vector<TAccountGroupRec>{income}, std::vector{linkA}, purposes), 10);
    // Purposes 10 and 11 now fit service 5 equally well, and the answer is 1, neither of the two.
    EXPECT_EQ(
        FindPurposeForService(5, true, std::vector<TAccountGroupRec>{income}, std::vector{linkA, linkB}, purposes), 1);
    EXPECT_TRUE(HasPurposeWholeService(10, 5, std::vector{linkA}));

    TServicePaymentRec split;
    split.DocumentId = 3;
    split.ServiceId = 5;
    split.Payment = 12;
    // The expected value follows the mode held in the shared settings: the split's service 5 in
    // single entry, -1 otherwise.
    EXPECT_EQ(GetEntryServiceId(DbSettings.Bookkeeping(), 3, 7, std::vector{split}), DbSettings.IsSingleEntry ? 5 : -1);
    EXPECT_DOUBLE_EQ(GetSplitPayment(3, 5, std::vector{split}), 12);

    TPartnerRec partner;
    partner.PartnerId = 4;
    partner.Name = "Voda a.s.";
    TPartnerRec found;
    FindPartnerByName("Voda a.s.", std::vector{partner}, found);
    EXPECT_EQ(found.PartnerId, 4);
    // The record still holds partner 4 from the search before, so -1 shows that a failed search
    // overwrites it. Names must match in letter case.
    FindPartnerByName("VODA A.S.", std::vector{partner}, found);
    EXPECT_EQ(found.PartnerId, -1);
}

TEST(MoneyRecordLookups, InvoiceRecordsAreFoundByTheirKeys)
{
    std::vector<TLiabilityRec> liabilities(2);
    liabilities[0].LiabilityId = 4;
    liabilities[1].LiabilityId = 9;
    std::vector<TReceivableRec> receivables(1);
    receivables[0].ReceivableId = 9;
    std::vector<TReminderLineRec> lines(1);
    lines[0].ReminderLineId = 3;
    lines[0].ReminderId = 9;
    EXPECT_EQ(IndexOfId(9, liabilities), 1);
    // Id 4 belongs to a liability only, so among the receivables the position is -1.
    EXPECT_EQ(IndexOfId(4, receivables), -1);
    EXPECT_TRUE(ListHasId(9, receivables));
    EXPECT_FALSE(ListHasId(9, lines)); // the line's own key, not its reminder's
    EXPECT_TRUE(ListHasId(3, lines));
}
