// The lines of the book of liabilities: the payments of the period on the
// lines of their liability, later ones only when asked, one document number
// shown once, the period's currency.

#include "receivables/liabilities/LiabilityBook.h"
#include "core/state/OpenedDatabase.h"
#include "tests/receivables/LiabilityFixture.h"

namespace {

// Checks the lines that LiabilityBookLines makes of liabilities, the entries paying them and a
// period. The records are built in memory and handed over directly, so no row is stored; the
// fixture supplies the mode and the opened year, whose currency the amounts take. Liabilities and
// payments are joined by the liability's id, and the partner's name comes from BookPartners, which
// holds partner 1 alone.
TLiabilityRec BookLiability(int32_t id, int32_t voucherNr, TDateTime issued, double payment)
{
    TLiabilityRec l;
    l.LiabilityId = id;
    l.PartnerId = 1;
    l.VoucherNr = voucherNr;
    l.InvoiceNr = QStringLiteral("F-%1").arg(id);
    l.IssueDate = issued;
    l.MaturityDate = issued + 14;
    l.Payment = payment;
    // Left null although some tests pass payments: the unpaid sum in the book comes from the
    // entries, while the paid and unpaid filters read this field.
    l.PaidAmount = NullAmount;
    l.Description = QStringLiteral("Teplo");
    return l;
}

TBookEntryRec BookPayment(int32_t liabilityId, TDateTime date, double payment, int32_t voucherNr)
{
    TBookEntryRec e;
    e.LiabilityId = liabilityId;
    e.EntryDate = date;
    e.Payment = payment;
    e.BankAccountId = 0;
    e.VoucherNr = voucherNr;
    return e;
}

TDateTime BookDay()
{
    // A day after the payments used in these tests.
    return EncodeDate(2011, 9, 1);
}

TDocumentBookPeriod FirstHalf(bool later = false)
{
    // The flag lets in payments made after the last day of the period.
    return {EncodeDate(2011, 1, 1), EncodeDate(2011, 6, 30), later};
}

std::vector<TPartnerRec> BookPartnersOf()
{
    TPartnerRec partner;
    partner.PartnerId = 1;
    partner.Name = QStringLiteral("Teplárne");
    return {partner};
}

const std::vector<TPartnerRec> BookPartners = BookPartnersOf();

} // namespace

using LiabilityBook = TLiabilityTest;

TEST_F(LiabilityBook, PaymentsOfThePeriodAndLaterOnesWhenAsked)
{
    const TLiabilityList list{BookLiability(1, 110001, EncodeDate(2011, 2, 1), 1000)};
    const std::vector<TBookEntryRec> entries{BookPayment(1, EncodeDate(2011, 3, 10), 600, 3),
                                             BookPayment(1, EncodeDate(2011, 7, 5), 400, 9)};
    // The payment of 5 July lies after 30 June and is left out, so 1000 - 600 leaves 400 unpaid.
    const auto within = LiabilityBookLines(list, entries, BookPartners, {}, Mode(), FirstHalf(), {}, BookDay());
    ASSERT_EQ(within.size(), 1u);
    EXPECT_EQ(within[0].EntryDate, EncodeDate(2011, 3, 10));
    EXPECT_EQ(within[0].EntryPayment, 600);
    EXPECT_EQ(within[0].EntryVoucherNr, QStringLiteral("V-003"));
    EXPECT_EQ(within[0].Unpaid, 400);

    const auto all = LiabilityBookLines(list, entries, BookPartners, {}, Mode(), FirstHalf(true), {}, BookDay());
    ASSERT_EQ(all.size(), 2u);
    // With the later payment let in, 1000 - 600 - 400 leaves nothing. The second line carries just
    // its payment; its own amount is 0, so the liability's 1000 is not counted twice.
    EXPECT_EQ(all[0].Unpaid, 0);
    EXPECT_TRUE(all[1].VoucherNr.isEmpty());
    EXPECT_EQ(all[1].Payment, 0);
    EXPECT_EQ(all[1].EntryDate, EncodeDate(2011, 7, 5));
    EXPECT_EQ(all[1].EntryPayment, 400);
}

TEST_F(LiabilityBook, OneDocumentNumberIsShownOnceAndEarlierLiabilitiesAreLeftOut)
{
    // The first liability was issued before the period and gives no line, even though its payment
    // of 10 January falls inside it.
    const TLiabilityList list{BookLiability(1, 110001, EncodeDate(2010, 12, 20), 50),
                              BookLiability(2, 110002, EncodeDate(2011, 2, 1), 10),
                              BookLiability(3, 110002, EncodeDate(2011, 2, 1), 20)};
    const std::vector<TBookEntryRec> entries{BookPayment(1, EncodeDate(2011, 1, 10), 50, 1)};
    const auto lines = LiabilityBookLines(list, entries, BookPartners, {}, Mode(), FirstHalf(), {}, BookDay());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].VoucherNr, QStringLiteral("DF11-02"));
    EXPECT_EQ(lines[0].Partner, QStringLiteral("Teplárne"));
    EXPECT_EQ(lines[0].InvoiceNr, QStringLiteral("F-2"));
    EXPECT_TRUE(lines[0].NewVoucher);
    // The third liability shares number 110002 with the second, so its number, partner and invoice
    // stay blank, though its invoice is F-3. Its amount is still shown.
    EXPECT_TRUE(lines[1].VoucherNr.isEmpty());
    EXPECT_TRUE(lines[1].Partner.isEmpty());
    EXPECT_TRUE(lines[1].InvoiceNr.isEmpty());
    EXPECT_FALSE(lines[1].NewVoucher);
    EXPECT_EQ(lines[1].Payment, 20);
}

TEST_F(LiabilityBook, AmountsAreInTheCurrencyOfTheFirstMonth)
{
    // The period lies in 2008, before Slovakia took the euro, so the 10 euros paid in January 2009
    // are shown in koruna: 10 * 30.126 = 301.26.
    ResetOpenedDatabaseValues(2008);
    const TLiabilityList list{BookLiability(1, 80001, EncodeDate(2008, 11, 3), 1000)};
    const std::vector<TBookEntryRec> entries{BookPayment(1, EncodeDate(2009, 1, 12), 10, 1)};
    const TDocumentBookPeriod period{EncodeDate(2008, 1, 1), EncodeDate(2008, 12, 31), true};
    const auto lines = LiabilityBookLines(list, entries, BookPartners, {}, Mode(), period, {}, BookDay());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].EntryPayment, 301.26, 1e-9);
    EXPECT_NEAR(lines[0].Unpaid, 1000 - 301.26, 1e-9);
    // The opened year is shared state, so it is put back.
    ResetOpenedDatabaseValues(2011);
}

TEST_F(LiabilityBook, TheTypeFilterCountsEveryPayment)
{
    TLiabilityRec paid = BookLiability(1, 110001, EncodeDate(2011, 2, 1), 100);
    paid.PaidAmount = 100; // the second payment lies after the period
    const std::vector<TBookEntryRec> entries{BookPayment(1, EncodeDate(2011, 3, 1), 60, 1),
                                             BookPayment(1, EncodeDate(2011, 8, 1), 40, 2)};
    // The filter goes by PaidAmount, which is the full 100, so the liability counts as paid
    // although the period shows just 60 of it.
    EXPECT_TRUE(
        LiabilityBookLines({paid}, entries, BookPartners, {}, Mode(), FirstHalf(), {dfUnpaid}, BookDay()).empty());
    const auto lines = LiabilityBookLines({paid}, entries, BookPartners, {}, Mode(), FirstHalf(), {dfPaid}, BookDay());
    ASSERT_EQ(lines.size(), 1u);
    // The line itself counts the payments it lists: 100 - 60.
    EXPECT_EQ(lines[0].Unpaid, 40);
}
