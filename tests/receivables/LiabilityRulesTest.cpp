// The rules of the liabilities without their screens: what is paid and
// listed, the totals, the order of the columns, the numbers drawn, the
// period, the checks of OK, and the unit of work that stores a liability
// with the entries that pay it.

#include "core/rules/DocNumbers.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "db/DbError.h"
#include "db/FixedRows.h"
#include "db/SqlQuery.h"
#include "db/tables/Accounts.h"
#include "db/tables/Purposes.h"
#include "receivables/liabilities/LiabilityForm.h"
#include "receivables/liabilities/LiabilityList.h"
#include "receivables/liabilities/LiabilityWriter.h"
#include "tests/receivables/LiabilityFixture.h"

namespace {

// 10 May 2011 (a function: a date computed at start-up could precede the
// calendar it needs).
TDateTime Today()
{
    // Lies between Owed's issue date, 1 May, and its default maturity, 31 May, so its records are
    // not overdue unless a case says otherwise.
    return EncodeDate(2011, 5, 10);
}

TLiabilityRec Owed(double payment, double paid, TDateTime maturity = EncodeDate(2011, 5, 31))
{
    TLiabilityRec l;
    l.Payment = payment;
    // The paid sum is written straight into the record, so the rules can be tested without
    // entries. NullAmount stands for no payment at all, which is not the same as a payment of 0.
    l.PaidAmount = paid;
    l.IssueDate = EncodeDate(2011, 5, 1);
    l.MaturityDate = maturity;
    return l;
}

} // namespace

using LiabilityList = TLiabilityRulesTest;
using StoredLiabilityList = TLiabilityTest;

TEST_F(LiabilityList, PaidUnpaidAndOverdueByWhatTheEntriesPaid)
{
    // Paid means a remainder of zero within a tiny tolerance, because sums such as 60.1 + 39.9
    // need not be exact in binary. An overpayment of 0,01 is therefore not paid and shows -0,01. A
    // liability is overdue from the day after its maturity, and one that is paid is not overdue.
    const struct {
        const char *Case;
        TLiabilityRec Liability;
        bool Paid, Overdue;
        const char *Remainder;
    } cases[] = {
        {"nothing paid", Owed(100, NullAmount), false, false, "100,00"},
        {"paid within 1e-9", Owed(100, 60.1 + 39.9), true, false, " "},
        {"paid 0,01 too much", Owed(100, 100.01), false, false, "-0,01"},
        {"maturing today", Owed(100, 50, Today()), false, false, "50,00"},
        {"matured yesterday", Owed(100, 50, Today() - 1), false, true, "50,00"},
        {"paid and matured", Owed(100, 100, Today() - 1), true, false, " "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Case);
        EXPECT_EQ(IsDocumentPaid(c.Liability), c.Paid);
        EXPECT_EQ(PassesDocumentFilter(c.Liability, {dfPaid}, Today()), c.Paid);
        // Paid and unpaid split the list with nothing left over, so an overpaid liability is
        // listed among the unpaid.
        EXPECT_EQ(PassesDocumentFilter(c.Liability, {dfUnpaid}, Today()), !c.Paid);
        EXPECT_EQ(PassesDocumentFilter(c.Liability, {dfOverdue}, Today()), c.Overdue);
        // A paid liability shows a single space as its remainder, not an empty text and not 0,00.
        EXPECT_EQ(DocumentCellText<TLiabilityRec>(c.Liability, TDocumentColumn::Remaining, Mode(), {}),
                  QString::fromUtf8(c.Remainder));
    }
}

TEST_F(StoredLiabilityList, TwoEntriesPayingTheWholeAmountMakeItPaid)
{
    const int32_t partner = StorePartner(QStringLiteral("Teplárne"));
    const TLiabilityRec paid = StoreLiabilityRec(ALiability(partner, 110001, EncodeDate(2011, 2, 1), 100));
    const TLiabilityRec over = StoreLiabilityRec(ALiability(partner, 110002, EncodeDate(2011, 2, 1), 100));
    // The third liability gets no payment, so the three cover paid in full, paid too much and not
    // paid.
    StoreLiabilityRec(ALiability(partner, 110003, EncodeDate(2011, 2, 1), 100));
    StorePayment(paid.LiabilityId, EncodeDate(2011, 2, 5), 60.1, -1);
    StorePayment(paid.LiabilityId, EncodeDate(2011, 2, 6), 39.9, -1);
    StorePayment(over.LiabilityId, EncodeDate(2011, 2, 6), 100.01, -1);

    TLiabilityList liabilities;
    std::vector<TBookEntryRec> entries;
    // The read brings the sums of the entries with the liabilities; the listings below are made
    // from the liabilities alone.
    ReadLiabilitiesWithPayments(Mode(), liabilities, entries);
    ASSERT_EQ(liabilities.size(), 3u);
    const TDocumentListing unpaid = ListDocuments(liabilities, {dfUnpaid}, Today());
    const TDocumentListing all = ListDocuments(liabilities, {}, Today());
    // Rows holds indexes into the list and not ids, so it is valid as long as the list keeps its
    // order.
    EXPECT_EQ(ListDocuments(liabilities, {dfPaid}, Today()).Rows, std::vector<int>{0});
    EXPECT_EQ(unpaid.Rows, (std::vector<int>{1, 2}));
    // The totals add up all three rows: 3 * 100 owed, 60.1 + 39.9 + 100.01 = 200.01 paid. The
    // overpaid 0.01 lowers the unpaid sum to 99.99, although 100 is still open on the third
    // liability.
    EXPECT_NEAR(all.Totals.Payment, 300, 1e-9);
    EXPECT_NEAR(all.Totals.Paid, 200.01, 1e-9);
    EXPECT_NEAR(all.Totals.Unpaid(), 99.99, 1e-9);
}

TEST_F(LiabilityList, PartnerAndServiceFiltersCombineWithTheType)
{
    TLiabilityRec a = Owed(10, NullAmount), b = Owed(10, 10), c = Owed(10, NullAmount);
    a.PartnerId = 1, b.PartnerId = 1, c.PartnerId = 2;
    a.ServiceId = 5, b.ServiceId = 6, c.ServiceId = 5;
    const TLiabilityList list{a, b, c};
    // A filter gives the type, the partner and the service, where 0 lets any partner or service
    // through, and a row has to pass all three. The last case is empty because the one paid
    // liability has service 6 and not 5.
    const struct {
        TDocumentFilter Filter;
        std::vector<int> Rows;
    } cases[] = {{{dfAll, 1, 0}, {0, 1}}, {{dfAll, 0, 5}, {0, 2}}, {{dfUnpaid, 1, 0}, {0}}, {{dfPaid, 0, 5}, {}}};
    for (const auto &c : cases)
        EXPECT_EQ(ListDocuments(list, c.Filter, Today()).Rows, c.Rows);
}

TEST_F(LiabilityList, TotalsAreInTheCurrencyOfTheOpenedYear)
{
    // The totals follow the opened year and not the issue date: 100 euros of 2009 count as 100 *
    // 30.126 = 3012.60 koruna in a database of 2008, and stay 100 in one of 2011.
    ResetOpenedDatabaseValues(2008);
    TLiabilityRec euro = Owed(100, NullAmount);
    euro.IssueDate = EncodeDate(2009, 1, 15);
    EXPECT_NEAR(ListDocuments<TLiabilityRec>({euro}, {}, Today()).Totals.Payment, 3012.60, 1e-9);
    // Used by the check below, and also puts the shared year back.
    ResetOpenedDatabaseValues(2011);
    EXPECT_NEAR(ListDocuments<TLiabilityRec>({euro}, {}, Today()).Totals.Payment, 100, 1e-9);
}

TEST_F(LiabilityList, ColumnsSortWithPaymentsFirstAndTiesByNumber)
{
    TLiabilityRec none = Owed(50, NullAmount), small = Owed(50, 5), paid = Owed(50, 50), zero = Owed(50, 0);
    // The last two numbers run against the order of the list, so a tie settled by position instead
    // of number would show.
    none.VoucherNr = 110001, small.VoucherNr = 110002, paid.VoucherNr = 110004, zero.VoucherNr = 110003;
    const TLiabilityList list{none, small, paid, zero};
    // Sorts a vector of indexes and leaves the list alone. By remainder the order is 45, then the
    // two of 50 by number, then the paid one. By amount all four are equal, so the numbers alone
    // decide: 1, 2, 3, 4 gives the indexes 0, 1, 3, 2.
    const auto sorted = [&](TDocumentColumn column) {
        std::vector<int> rows{0, 1, 2, 3};
        SortDocumentRows<TLiabilityRec>(rows, list, column, Mode(), {});
        return rows;
    };
    // Paid: the rows with payments (zero included) by amount, then the one without.
    EXPECT_EQ(sorted(TDocumentColumn::Paid), (std::vector<int>{3, 1, 2, 0}));
    // Left to pay: the unpaid ones by remainder, then the paid one.
    EXPECT_EQ(sorted(TDocumentColumn::Remaining), (std::vector<int>{1, 0, 3, 2}));
    // Equal amounts: by number.
    EXPECT_EQ(sorted(TDocumentColumn::Payment), (std::vector<int>{0, 1, 3, 2}));
}

using DLiabilityList = TDLiabilityRulesTest;

TEST_F(DLiabilityList, ReceivedInvoicesSortBeforeOtherLiabilitiesAndFilterByType)
{
    TLiabilityRec other = Owed(10, NullAmount), invoice = Owed(10, NullAmount);
    // The other liability has the lower number, so a sort by number alone would put it first.
    other.VoucherTypeId = vtOtherLiability, other.VoucherNr = 110001;
    invoice.VoucherTypeId = vtReceivedInvoice, invoice.VoucherNr = 110002;
    const TLiabilityList list{other, invoice};
    std::vector<int> rows{0, 1};
    // The number column sorts by the type before the number, so each type keeps its own run of
    // numbers together.
    SortDocumentRows<TLiabilityRec>(rows, list, TDocumentColumn::Number, Mode(), {});
    EXPECT_EQ(rows, (std::vector<int>{1, 0}));
    EXPECT_EQ(ListDocuments(list, {dfReceivedInvoices}, Today()).Rows, std::vector<int>{1});
    EXPECT_EQ(ListDocuments(list, {dfOtherLiabilities}, Today()).Rows, std::vector<int>{0});
    // The prefix of the text comes from the voucher type, while the stored numbers have the same
    // form for both.
    EXPECT_EQ(DocumentCellText<TLiabilityRec>(invoice, TDocumentColumn::Number, Mode(), {}), QStringLiteral("PF11-02"));
    EXPECT_EQ(DocumentCellText<TLiabilityRec>(other, TDocumentColumn::Number, Mode(), {}), QStringLiteral("ZV11-01"));
}

using LiabilityForm = TLiabilityTest;

TEST_F(LiabilityForm, NewAndCopiedLiabilitiesStartFromTheLastIssueDate)
{
    // As long as this date is set and within reach, it is used instead of the day passed in.
    LastInvoiceDate = EncodeDate(2011, 3, 10);
    const TLiabilityRec fresh = PrepareNewLiability(Today(), 0);
    EXPECT_EQ(fresh.LiabilityId, -1);
    EXPECT_EQ(fresh.IssueDate, EncodeDate(2011, 3, 10));
    // Fourteen days after the issue date; the period below is the month before it.
    EXPECT_EQ(fresh.MaturityDate, EncodeDate(2011, 3, 24));
    EXPECT_EQ(fresh.FromPeriod, EncodeDate(2011, 2, 1));
    EXPECT_EQ(fresh.Payment, NullAmount);

    TLiabilityRec source = ALiability(4, 110007, EncodeDate(2011, 1, 5), 80);
    source.LiabilityId = 12;
    source.PaidAmount = 80;
    const TLiabilityRec copy = PrepareCopyOfLiability(source, Today());
    // The id of a copy is its source's id negated, less one: 12 gives -13. It is negative like the
    // -1 of a new liability, yet it still tells which one was copied.
    EXPECT_EQ(copy.LiabilityId, -13);
    // 0 means that no number has been drawn yet.
    EXPECT_EQ(copy.VoucherNr, 0);
    EXPECT_EQ(copy.IssueDate, EncodeDate(2011, 3, 10));
    // The payments belong to the source, so the copy starts without any.
    EXPECT_EQ(copy.PaidAmount, NullAmount);
    EXPECT_EQ(copy.InvoiceNr, source.InvoiceNr);
    EXPECT_EQ(copy.Payment, 80);

    // A date beyond the pickers' reach falls back to the year's first day.
    LastInvoiceDate = EncodeDate(2013, 6, 1);
    EXPECT_EQ(PrepareNewLiability(Today(), 0).IssueDate, YearStart);
    // Cleared because the date is shared with other tests.
    LastInvoiceDate = NullDate;
}

TEST_F(LiabilityForm, NumbersJoinTheSameInvoiceAndWidenTheDigits)
{
    TLiabilityList list;
    // Uses up the 99 numbers that fit into two digits. ALiability takes the number as the invoice
    // number too, so each line here has a different invoice.
    for (int i = 1; i <= 99; ++i)
        list.push_back(ALiability(1, 110000 + i, EncodeDate(2011, 2, 1), 10));
    list.push_back(ALiability(2, 90005, EncodeDate(2009, 12, 1), 10));

    TLiabilityRec sameDay = ALiability(1, 0, EncodeDate(2011, 2, 1), 10);
    // Partner, day and invoice match the 42nd line, so the liability joins that document and no
    // new number is drawn.
    sameDay.InvoiceNr = QStringLiteral("110042");
    EXPECT_EQ(DrawLiabilityNumber(sameDay, list, Mode()), 110042);

    // The year of the number is that of the issue date and not the opened one: an invoice of
    // January 2010 in a database of 2009 starts its own series with 100001.
    ResetOpenedDatabaseValues(2009);
    TLiabilityRec nextYear = ALiability(2, 0, EncodeDate(2010, 1, 15), 10);
    EXPECT_EQ(DrawLiabilityNumber(nextYear, list, Mode()), 100001);
    EXPECT_EQ(LiabilityNumberText(100001), QStringLiteral("DF10-01"));
    ResetOpenedDatabaseValues(2011);

    // Joining a document and starting a new series left the width alone, so the change checked
    // below comes from the hundredth number.
    EXPECT_EQ(DbSettings.LiabDigits, 2);
    TLiabilityRec hundredth = ALiability(3, 0, EncodeDate(2011, 6, 1), 10);
    // The next number after 110099 needs three digits, and drawing it widens the setting as a side
    // effect.
    EXPECT_EQ(DrawLiabilityNumber(hundredth, list, Mode()), 110100);
    EXPECT_EQ(DbSettings.LiabDigits, 3);
    // The new width is written to the database as well as to the setting in memory.
    EXPECT_EQ(Db->Dm().GetSysInteger(QStringLiteral("LiabDigits"), 2), 3);
    // The width applies to all numbers shown from now on, so an earlier 110005 reads DF11-005.
    EXPECT_EQ(LiabilityNumberText(110005), QStringLiteral("DF11-005"));
    // The setting is shared state, so the width is put back.
    DbSettings.LiabDigits = 2;
}

TEST_F(LiabilityForm, SamePartnerAndDayIsFoundForTheTakeover)
{
    TLiabilityList list{ALiability(1, 110001, EncodeDate(2011, 2, 1), 10),
                        ALiability(2, 110002, EncodeDate(2011, 2, 1), 10)};
    // The result points into the list passed in and is valid only while that list is neither
    // changed nor destroyed. It is null when the partner or the day has no line.
    EXPECT_EQ(FindLiabilityOfPartnerAtDate(2, EncodeDate(2011, 2, 1), 0, list, Mode()), &list[1]);
    EXPECT_EQ(FindLiabilityOfPartnerAtDate(2, EncodeDate(2011, 2, 2), 0, list, Mode()), nullptr);
    EXPECT_EQ(FindLiabilityOfPartnerAtDate(3, EncodeDate(2011, 2, 1), 0, list, Mode()), nullptr);
}

TEST_F(LiabilityForm, ThePeriodEndFollowsTheFromMonth)
{
    // The cases in turn: November proposes December; December leaves no room, so the box is
    // unticked and disabled and the end of January 2012 is pulled back to December; an end that
    // already follows the start is kept; an end before the start moves to the month after it, even
    // with the box not ticked.
    const struct {
        TDateTime From, To;
        bool Ticked;
        TDateTime ExpectedTo;
        bool ExpectedTicked, Enabled;
    } cases[] = {
        {EncodeDate(2011, 11, 1), NullDate, true, EncodeDate(2011, 12, 28), true, true},
        {EncodeDate(2011, 12, 1), EncodeDate(2012, 1, 28), true, EncodeDate(2011, 12, 28), false, false},
        {EncodeDate(2011, 3, 1), EncodeDate(2011, 6, 28), true, EncodeDate(2011, 6, 28), true, true},
        {EncodeDate(2011, 3, 1), EncodeDate(2011, 2, 28), false, EncodeDate(2011, 4, 28), false, true},
    };
    for (const auto &c : cases) {
        const TToPeriod to = UpdateToPeriod(c.From, c.To, c.Ticked);
        EXPECT_EQ(to.ToMonth, c.ExpectedTo);
        EXPECT_EQ(to.Ticked, c.ExpectedTicked);
        EXPECT_EQ(to.CheckEnabled, c.Enabled);
    }
    // One month gives 03/11 and a range 03-05/11 with the year written once. The dash and the
    // service's name are left out when there is no name.
    EXPECT_EQ(ProposedLiabilityDescription(EncodeDate(2011, 3, 1), NullDate, QStringLiteral("Teplo")),
              QStringLiteral("03/11 - Teplo"));
    EXPECT_EQ(ProposedLiabilityDescription(EncodeDate(2011, 3, 1), EncodeDate(2011, 5, 28), QString()),
              QStringLiteral("03-05/11"));
}

namespace {

TLiabilityInput GoodInput(int32_t serviceId)
{
    // An input that passes the checks, so each case below can spoil one thing and be sure what was
    // refused.
    TLiabilityInput in;
    in.PartnerId = 1;
    in.InvoiceNr = QStringLiteral("2011/77");
    // Also the earliest maturity allowed, which the message about the due date quotes.
    in.IssueDate = EncodeDate(2011, 4, 1);
    in.MaturityDate = EncodeDate(2011, 4, 15);
    in.PurposeId = 20;
    in.ServiceId = serviceId;
    // The month the service of the checks starts in, so one month earlier is already refused.
    in.FromMonth = EncodeDate(2011, 3, 1);
    in.ConsumptionEnabled = true;
    // One decimal more than money keeps: the checks accept it, and FillLiability rounds it.
    in.Payment = QStringLiteral("120,456");
    in.Description = QStringLiteral("03/11 - Teplo");
    return in;
}

} // namespace

TEST_F(LiabilityForm, ChecksRefuseInTheirOrder)
{
    // Closes 2010; the first two cases depend on it.
    DbSettings.IsFirstYear = false;
    TServiceRec heat;
    heat.ServiceId = 5;
    heat.FromDate = EncodeDate(2011, 3, 1);
    const TServiceList services{heat};
    using R = TLiabilityRec;
    // A case without a reason is to be accepted. The one with neither partner nor invoice shows
    // the order: both are wrong, and the partner is the one reported. An empty consumption passes
    // while an empty amount does not.
    const struct {
        const char *Case;
        std::function<void(TLiabilityInput &)> Change;
        TFieldRef Field;
        const char *Reason;
    } cases[] = {
        {"issued last year", [](auto &in) { in.IssueDate = EncodeDate(2010, 12, 31); }, &R::IssueDate,
         "Dátum patrí do uzavretého roku 2010."},
        {"period of last year", [](auto &in) { in.FromMonth = EncodeDate(2010, 12, 1); }, &R::FromPeriod,
         "Obdobie patrí do uzavretého roku 2010."},
        {"no partner and no invoice", [](auto &in) { in.PartnerId = -1, in.InvoiceNr = QStringLiteral(" "); },
         &R::PartnerId, "Zadajte nejaký údaj."},
        {"blank invoice", [](auto &in) { in.InvoiceNr = QStringLiteral("  "); }, &R::InvoiceNr, "Zadajte nejaký údaj."},
        {"due before issued", [](auto &in) { in.MaturityDate = EncodeDate(2011, 3, 31); }, &R::MaturityDate,
         "Zadajte dátum od 01.04.2011"},
        {"service not yet valid", [](auto &in) { in.FromMonth = EncodeDate(2011, 2, 1); }, &R::FromPeriod,
         "Služba nie je v tomto období evidovaná."},
        {"period end after it", [](auto &in) { in.ToMonth = EncodeDate(2011, 5, 28); }, {}, nullptr},
        {"letter in the consumption", [](auto &in) { in.Consumption = QStringLiteral("1x"); }, &R::Amount,
         "Zadajte číslo."},
        {"letter in the amount", [](auto &in) { in.Payment = QStringLiteral("12a"); }, &R::Payment, "Zadajte číslo."},
        {"empty amount", [](auto &in) { in.Payment.clear(); }, &R::Payment, "Zadajte číslo."},
        {"blank description", [](auto &in) { in.Description = QStringLiteral(" "); }, &R::Description,
         "Zadajte nejaký údaj."},
        {"empty consumption", [](auto &in) { in.Consumption.clear(); }, {}, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Case);
        // Each case starts from a fresh good input, so the changes do not add up.
        TLiabilityInput in = GoodInput(5);
        c.Change(in);
        const TCheckResult result = CheckLiability(in, services, Mode());
        if (!c.Reason) {
            EXPECT_FALSE(result.has_value());
            continue;
        }
        // Ends the test before the empty result would be followed below.
        ASSERT_TRUE(result.has_value());
        EXPECT_TRUE(result->Field == c.Field);
        EXPECT_EQ(result->Reason, QString::fromUtf8(c.Reason));
    }
    // The first year takes any date and period.
    DbSettings.IsFirstYear = true;
    TLiabilityInput early = GoodInput(5);
    early.IssueDate = EncodeDate(2010, 12, 1);
    // The service starts in March 2011, so in a first year a period before its start is accepted
    // as well.
    early.FromMonth = EncodeDate(2010, 11, 1);
    EXPECT_FALSE(CheckLiability(early, services, Mode()).has_value());

    TLiabilityRec stored;
    TLiabilityInput in = GoodInput(5);
    in.Consumption = QStringLiteral("12,34567");
    in.ToMonth = EncodeDate(2011, 5, 28);
    // Turns the typed texts into stored values: money is rounded to two decimals, 120,456 to
    // 120.46, and the consumption to three, 12,34567 to 12.346. The end month comes as the 28th
    // and is stored as the last day of May.
    FillLiability(in, stored);
    EXPECT_EQ(stored.Payment, 120.46);
    EXPECT_DOUBLE_EQ(stored.Amount, 12.346);
    EXPECT_EQ(stored.ToPeriod, EncodeDate(2011, 5, 31));
}

using DLiabilityForm = TDLiabilityTest;

TEST_F(DLiabilityForm, TheAccountingItemIsCheckedAfterTheMaturity)
{
    TServiceRec heat;
    heat.ServiceId = 5;
    heat.FromDate = EncodeDate(2011, 1, 1);
    // No service, so the checks that depend on one cannot be what refuses this input.
    TLiabilityInput in = GoodInput(-1);
    in.PurposeId = -1;
    const TCheckResult item = CheckLiability(in, {heat}, Mode());
    ASSERT_TRUE(item.has_value());
    EXPECT_TRUE(item->Field == TFieldRef(&TLiabilityRec::PurposeId));
    // Now the maturity and the item are both wrong. The maturity is reported, which shows that it
    // is checked first.
    in.MaturityDate = EncodeDate(2011, 1, 1);
    EXPECT_TRUE(CheckLiability(in, {heat}, Mode())->Field == TFieldRef(&TLiabilityRec::MaturityDate));
}

namespace {

// Stores the liability with a new service in one unit of work; the
// entries paying it as read back.
template <class TFixture> struct TPropagationCase {
    // A static function of a template, so one body serves the fixtures of both modes. It calls the
    // fixture's public helpers from outside.
    static void Run(TFixture &t)
    {
        const int32_t partner = t.StorePartner(QStringLiteral("Teplárne Žilina"));
        const TServiceRec water = AService(1, QStringLiteral("Voda"), 1);
        const TServiceRec heat = AService(1, QStringLiteral("Teplo"), 2);
        TPurposeRec heatPurpose;
        heatPurpose.PurposeId = NullId;
        heatPurpose.Name = QStringLiteral("Platba za teplo");
        heatPurpose.Sequence = 1;
        // An item is tied to an account group in single entry and to a voucher type in double
        // entry, and each mode has its own table of items.
        if (DbSettings.IsSingleEntry) {
            heatPurpose.AccountGroupId = 12; // "Výdavky"
            heatPurpose.ServiceGroupId = NullId;
            InsertPurpose(TCommitted(), heatPurpose);
        } else {
            heatPurpose.VoucherTypeId = vtBankExpense;
            InsertDPurpose(TCommitted(), heatPurpose);
        }
        // The link makes this the item of the heating service. It needs the id filled in by the
        // insert above.
        TPurposeServiceRec link{NullId, heatPurpose.PurposeId, heat.ServiceId, NullId};
        InsertPurposeService(TCommitted(), link);

        TLiabilityRec l =
            t.StoreLiabilityRec(t.ALiability(partner, 110003, EncodeDate(2011, 2, 1), 300, water.ServiceId));
        // This entry pays for water under item 1, and gets a second split below, for heating with
        // the amount 0.
        const TBookEntryRec split = t.StorePayment(l.LiabilityId, EncodeDate(2011, 2, 10), 100, water.ServiceId, 1);
        // This one pays for heating already, so the new service changes nothing about its item or
        // its split.
        const TBookEntryRec kept = t.StorePayment(l.LiabilityId, EncodeDate(2011, 2, 11), 200, heat.ServiceId, 1);
        {
            TCommitted tx;
            InsertServicePayment(tx, {split.BookEntryId, heat.ServiceId, 0});
        }
        // The stored liability is still on water, so this change is what StoreLiability has to
        // carry over to the entries.
        l.ServiceId = heat.ServiceId;
        l.FromPeriod = EncodeDate(2011, 1, 1);
        l.Description = QStringLiteral("Teplo za január");
        std::vector<TPartnerRec> partners;
        GetPartners(&partners);
        {
            TCommitted tx;
            // Writes the liability and rewrites the entries paying it within the transaction
            // passed in.
            StoreLiability(tx, l, t.Mode(), partners);
        }
        const auto read = [](int32_t id) {
            TBookEntryRec e;
            DbSettings.IsSingleEntry ? GetBookEntry(id, e) : GetDBookEntry(id, e);
            std::vector<TServicePaymentRec> splits;
            GetServicePaymentsOfEntry(id, &splits);
            return std::pair{e, splits};
        };
        const QString prefix = DbSettings.IsSingleEntry ? QStringLiteral("DF") : QStringLiteral("PF");
        // The first entry moves to the item of heating, while the second keeps item 1, as its
        // service did not change. The amounts paid stay 100 and 200.
        for (const auto &[id, purpose, payment] :
             {std::tuple{split.BookEntryId, heatPurpose.PurposeId, 100.0}, std::tuple{kept.BookEntryId, 1, 200.0}}) {
            const auto [e, splits] = read(id);
            EXPECT_EQ(e.PurposeId, purpose);
            // The entries were stored without a partner; they take over the liability's, and with
            // it the period and a text made of the number, the description and the partner's name.
            EXPECT_EQ(e.PartnerId, partner);
            EXPECT_EQ(e.FromPeriod, EncodeDate(2011, 1, 1));
            EXPECT_EQ(e.Description, prefix + QStringLiteral("11-03 - Teplo za január (Teplárne Žilina)"));
            EXPECT_EQ(e.Payment, payment);
            // The first entry had two splits, water with 100 and heating with 0. Moved to heating
            // they become one with 100, so a service does not stand twice on an entry.
            ASSERT_EQ(splits.size(), 1u);
            EXPECT_EQ(splits[0].ServiceId, heat.ServiceId);
            EXPECT_EQ(splits[0].Payment, payment);
        }

        // A failing rewrite leaves the liability as it was.
        {
            // The exception has its own unit of work, so it is committed before the trigger that
            // raises it is created.
            TCommitted ddl;
            TSqlQuery(ddl).ExecDirect(QStringLiteral("create exception E_NO_REWRITE 'no rewrite'"));
        }
        {
            TCommitted ddl;
            // Every update of an entry in the mode's table fails from here on, so this has to come
            // after the checks of the successful rewrite.
            TSqlQuery(ddl).ExecDirect(
                QStringLiteral("create trigger T_NO_REWRITE for %1 before update as begin "
                               "exception E_NO_REWRITE; end")
                    .arg(DbSettings.IsSingleEntry ? QStringLiteral("BookEntries") : QStringLiteral("DBookEntries")));
        }
        TLiabilityRec changed = l;
        changed.Description = QStringLiteral("Zmenené");
        // A transaction run by hand, so the test decides how it ends and can roll it back after
        // the error.
        TTransaction tx;
        tx.StartTransaction();
        // The error has to reach the caller, as the rollback is the caller's to do.
        EXPECT_THROW(StoreLiability(tx, changed, t.Mode(), partners), TDbError);
        tx.Rollback();
        TLiabilityList stored;
        ReadLiabilitiesOfKind(stored, t.Mode());
        ASSERT_EQ(stored.size(), 1u);
        // The old text is still there, so StoreLiability did not commit the liability apart from
        // its entries.
        EXPECT_EQ(stored[0].Description, QStringLiteral("Teplo za január"));
    }
};

} // namespace

TEST_F(LiabilityForm, StoringAnotherServiceRewritesThePayingEntriesInOneUnit)
{
    TPropagationCase<LiabilityForm>::Run(*this);
}

TEST_F(DLiabilityForm, StoringAnotherServiceRewritesThePayingEntriesInOneUnit)
{
    TPropagationCase<DLiabilityForm>::Run(*this);
}

TEST_F(LiabilityForm, ADeletionRefusedByThePayingEntriesNamesTheJournal)
{
    // The error is made by hand: the message is chosen by the name of the constraint found in the
    // text, so no database has to fail.
    const TDbError error(QStringLiteral("violation of FOREIGN KEY constraint \"FK_LIABILITIES_BOOKENTRIES\""));
    EXPECT_TRUE(DocumentInUseMessage(error, SingleEntryLiabilities()).contains(QStringLiteral("Peňažný denník")));
    // Each kind of document knows the constraint of its own tables. Another one gives an empty
    // text, which tells the caller that this is not the case of a document in use.
    EXPECT_TRUE(DocumentInUseMessage(error, DoubleEntryLiabilities()).isEmpty());
    const TDbError twin(QStringLiteral("violation of FOREIGN KEY constraint \"FK_DLIABILITIES_DBOOKENTRIES\""));
    EXPECT_TRUE(DocumentInUseMessage(twin, DoubleEntryLiabilities()).contains(QStringLiteral("Účtovné doklady")));
}
