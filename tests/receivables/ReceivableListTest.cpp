// The receivables as their tab lists them, in both bookkeeping modes: what
// is paid, the filters, the totals, the order of the columns, the actions a
// selection allows and the refused deletions.

#include "ReceivableFixture.h"

#include "core/base/SlovakCollation.h"
#include "core/state/ClosingAccounts.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "db/DbError.h"
#include "db/FixedRows.h"
#include "receivables/receivables/ReceivableList.h"
#include "tests/support/OpenedYearScope.h"

namespace {

// The tests pass this fixed day as today instead of reading the clock, so what counts as overdue
// does not depend on the day they run.
TDateTime ListToday()
{
    return EncodeDate(2011, 5, 10);
}

// Builds a receivable in memory with no partner, owner, reminder or penalty (all -1); voucher
// number and type stay unset, so a test that sorts or groups by them must fill them in. The
// default maturity of 31 May lies after ListToday, so a claim is overdue only when a test passes
// an earlier maturity. A paid amount of NullAmount means that no entry paid it, which is kept
// apart from a paid amount of 0.
TReceivableRec Claim(double payment, double paid, TDateTime maturity = EncodeDate(2011, 5, 31))
{
    TReceivableRec r;
    r.PartnerId = -1;
    r.OwnerId = -1;
    r.ReminderId = -1;
    r.PenaltyId = -1;
    r.Payment = payment;
    r.PaidAmount = paid;
    r.IssueDate = EncodeDate(2011, 5, 1);
    r.FromPeriod = EncodeDate(2011, 5, 1);
    r.MaturityDate = maturity;
    return r;
}

// The result holds indexes into the list, not receivable ids, so the expected numbers in the tests
// are positions in the list each test builds.
std::vector<int> ListedRows(const TReceivableList &list, const TDocumentFilter &filter)
{
    return ListDocuments(list, filter, ListToday()).Rows;
}

} // namespace

// The rules of the list over records made by the tests: no database.
using ReceivableListing = TReceivableKindRulesTest;
// The receivables and their payments read from the database.
using StoredReceivableListing = TReceivableKindTest;

// Paid means paid exactly: 100.01 against 100 is listed as unpaid with a remainder of -0,01. The
// paid amount made of 60.1 + 39.9 checks that a sum of decimal fractions still counts as equal to
// 100. Maturity matters only while something is unpaid, so the claim paid in full but matured
// yesterday is not overdue.
TEST_P(ReceivableListing, PaidUnpaidAndOverdueByWhatTheEntriesPaid)
{
    const struct {
        const char *Case;
        TReceivableRec Receivable;
        bool Paid, Overdue;
        const char *PaidText, *Remainder;
    } cases[] = {
        {"no payment", Claim(100, NullAmount), false, false, "", "100,00"},
        {"paid exactly", Claim(100, 60.1 + 39.9), true, false, "100,00", " "},
        {"overpaid", Claim(100, 100.01), false, false, "100,01", "-0,01"},
        {"due today", Claim(100, 50, ListToday()), false, false, "50,00", "50,00"},
        {"due yesterday", Claim(100, NullAmount, ListToday() - 1), false, true, "", "100,00"},
        {"paid and matured", Claim(100, 100, ListToday() - 1), true, false, "100,00", " "},
    };
    // Empty lists are enough here, because the claims name no partner or owner and only the amount
    // columns are asked for.
    const TReceivableLists lists;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Case);
        const TReceivableList list{c.Receivable};
        // Each case has to be in exactly one of the paid and unpaid filters, so both expectations
        // come from the same flag. Overdue is checked on its own, as a narrower choice among the
        // unpaid.
        EXPECT_EQ(ListedRows(list, {dfPaid}).size(), c.Paid ? 1u : 0u);
        EXPECT_EQ(ListedRows(list, {dfUnpaid}).size(), c.Paid ? 0u : 1u);
        EXPECT_EQ(ListedRows(list, {dfOverdue}).size(), c.Overdue ? 1u : 0u);
        EXPECT_EQ(ListedRows(list, {dfAll}).size(), 1u);
        // Without any payment the cell is empty, not "0,00".
        EXPECT_EQ(
            DocumentCellText<TReceivableRec>(c.Receivable, TDocumentColumn::Paid, *Kind, ReceivablePartnerText(lists)),
            QString::fromUtf8(c.PaidText));
        // A receivable paid exactly shows a single space here, not an empty text, and the
        // comparison is exact, so a change of either would fail.
        EXPECT_EQ(DocumentCellText<TReceivableRec>(c.Receivable, TDocumentColumn::Remaining, *Kind,
                                                   ReceivablePartnerText(lists)),
                  QString::fromUtf8(c.Remainder));
    }
}

// Days are compared, not moments: a maturity of 31 January with today at 31 January + 0.75, which
// is 18:00, is not yet overdue. The change comes with the next calendar day, also when that day is
// in another month or year.
TEST_P(ReceivableListing, OverdueFromTheDayAfterMaturityAcrossMonthAndYearEnds)
{
    const struct {
        TDateTime Maturity, Today;
        bool Overdue;
    } cases[] = {
        {D(2011, 2, 28), D(2011, 2, 28), false},
        {D(2011, 2, 28), D(2011, 3, 1), true},
        {D(2011, 4, 30), D(2011, 5, 1), true},
        {D(2011, 1, 31), D(2011, 1, 31) + 0.75, false},
        {D(2010, 12, 31), D(2010, 12, 31) + 0.99, false},
        {D(2010, 12, 31), D(2011, 1, 1), true},
        {D(2008, 12, 31), D(2009, 1, 1), true},
    };
    for (const auto &c : cases) {
        // The cases have no names, so a failure is identified by its maturity and today.
        SCOPED_TRACE(QDateFromDate(c.Maturity).toString().toStdString() + " " +
                     QDateFromDate(c.Today).toString().toStdString());
        // With 40 of 100 paid the claim stays unpaid in every case, so only the dates can change
        // the overdue result.
        const TReceivableList list{Claim(100, 40, c.Maturity)};
        EXPECT_EQ(ListDocuments(list, {dfOverdue}, c.Today).Rows.size(), c.Overdue ? 1u : 0u);
        EXPECT_EQ(ListDocuments(list, {dfUnpaid}, c.Today).Rows.size(), 1u);
    }
}

// Three receivables of 100 get two payments, one payment and none. The first is paid only if its
// two entries are added together, the second is overpaid by 0.01, and the third must still be
// listed although no entry refers to it.
TEST_P(StoredReceivableListing, EntriesPayingAReceivableAreSummedFromTheDatabase)
{
    // The record goes in with ReceivableId -1, so the returned copy has to be kept: the entries
    // below refer to the receivable by its stored id.
    const TReceivableRec paid =
        StoreReceivable(OwnerReceivable(1101, D(2011, 2, 1), 100, false), {{0, Admin.ServiceId, 100}});
    const TReceivableRec over =
        StoreReceivable(OwnerReceivable(1102, D(2011, 2, 1), 100, false), {{0, Admin.ServiceId, 100}});
    StoreReceivable(OwnerReceivable(1103, D(2011, 2, 1), 100, false), {{0, Admin.ServiceId, 100}});
    PayingEntry(paid.ReceivableId, 0, D(2011, 2, 5), 60.1);
    PayingEntry(paid.ReceivableId, 0, D(2011, 2, 6), 39.9);
    PayingEntry(over.ReceivableId, 0, D(2011, 2, 6), 100.01);

    TReceivableList list;
    std::vector<TBookEntryRec> entries;
    // The row indexes expected below rely on the list coming in the order of storing, which is
    // also the order of the voucher numbers 1101 to 1103.
    ReadReceivablesWithPayments(*Kind, list, entries);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(entries.size(), 3u);
    EXPECT_EQ(ListedRows(list, {dfPaid}), std::vector<int>{0});
    EXPECT_EQ(ListedRows(list, {dfUnpaid}), (std::vector<int>{1, 2}));
    const TDocumentTotals totals = ListDocuments(list, {}, ListToday()).Totals;
    // Payments add up to 60.1 + 39.9 + 100.01 = 200.01 of 300. The overpaid cent lowers the unpaid
    // total, so it is 99.99 and not the 100 still owed on the third receivable.
    EXPECT_NEAR(totals.Payment, 300, 1e-9);
    EXPECT_NEAR(totals.Paid, 200.01, 1e-9);
    EXPECT_NEAR(totals.Unpaid(), 99.99, 1e-9);
}

// Zero means that no partner or owner is chosen. Choosing one sets the other back to zero, so the
// two are never combined; the test chooses in both orders because each method has to clear the
// other's field.
TEST_P(ReceivableListing, PartnerAndOwnerFiltersClearEachOther)
{
    TDocumentFilter filter;
    EXPECT_FALSE(filter.IsActive());
    filter.ChoosePartner(7);
    filter.ChooseThird(3);
    EXPECT_EQ(filter.PartnerId, 0);
    EXPECT_EQ(filter.ThirdId, 3);
    filter.ChoosePartner(7);
    EXPECT_EQ(filter.PartnerId, 7);
    EXPECT_EQ(filter.ThirdId, 0);
    EXPECT_TRUE(filter.IsActive());

    // Claims a and b belong to partner 7 and c to owner 3, and only b is paid. The state filter
    // and the partner or owner filter must both hold: unpaid with partner 7 leaves a alone, and
    // paid with owner 3 leaves nothing.
    TReceivableRec a = Claim(10, NullAmount), b = Claim(10, 10), c = Claim(10, NullAmount);
    a.PartnerId = 7, b.PartnerId = 7, c.OwnerId = 3;
    const TReceivableList list{a, b, c};
    const struct {
        TDocumentFilter Filter;
        std::vector<int> Rows;
    } cases[] = {{{dfAll, 7, 0}, {0, 1}}, {{dfAll, 0, 3}, {2}}, {{dfUnpaid, 7, 0}, {0}}, {{dfPaid, 0, 3}, {}}};
    for (const auto &k : cases)
        EXPECT_EQ(ListedRows(list, k.Filter), k.Rows);
}

// The issue date tells the currency of a receivable, and the opened year tells the currency of the
// totals. In a database of 2008 the euro claim issued in 2009 is converted at 30.1260 crowns:
// 3012.60 + 100 × 30.1260 = 6025.20. The paid total stays 1506.30, since the euro claim's missing
// payment adds nothing.
TEST_P(ReceivableListing, CrownAndEuroReceivablesAreTotalledInTheCurrencyOfTheYearStart)
{
    TReceivableRec crown = Claim(3012.60, 1506.30), euro = Claim(100, NullAmount);
    crown.IssueDate = D(2008, 11, 3);
    euro.IssueDate = D(2009, 1, 15);
    // The list call takes no year, so the year has to be set here before the totals are made, and
    // again below for 2009.
    ResetOpenedDatabaseValues(2008);
    const TDocumentTotals in2008 = ListDocuments<TReceivableRec>({crown, euro}, {}, ListToday()).Totals;
    EXPECT_NEAR(in2008.Payment, 6025.20, 1e-9);
    EXPECT_NEAR(in2008.Paid, 1506.30, 1e-9);
    // The database of 2009 holds euro only (its amounts of 2008 were carried
    // over in euro): nothing is converted there.
    crown.Payment = 100, crown.PaidAmount = 50;
    // Although the first claim is still dated 2008, its 100 is now added as it stands: 100 + 100 =
    // 200, with 50 paid.
    ResetOpenedDatabaseValues(2009);
    const TDocumentTotals in2009 = ListDocuments<TReceivableRec>({crown, euro}, {}, ListToday()).Totals;
    EXPECT_NEAR(in2009.Payment, 200, 1e-9);
    EXPECT_NEAR(in2009.Paid, 50, 1e-9);
}

// A text column sorts in the order of the Slovak alphabet, whatever the
// process locale: "Č" after "C", "Ch" after "H"; equal texts by number.
TEST(DocumentListSorting, TextsSortInSlovakOrder)
{
    const std::vector<QString> keys{QStringLiteral("Dudek"),  QStringLiteral("Čierny"), QStringLiteral("Chalupa"),
                                    QStringLiteral("Cibula"), QStringLiteral("Hruška"), QStringLiteral("Čierny")};
    // These numbers decide between the two Čierny: row 5 with number 5 comes before row 1 with
    // number 7, although row 1 is earlier in the input. The whole order is Cibula, Čierny, Čierny,
    // Dudek, Hruška, Chalupa.
    const std::vector<int32_t> numbers{1, 7, 2, 3, 4, 5};
    std::vector<int> rows{0, 1, 2, 3, 4, 5};
    SortByTexts(rows, keys, numbers);
    EXPECT_EQ(rows, (std::vector<int>{3, 5, 1, 0, 4, 2}));
}

// The claims are not stored themselves, but they refer to the fixture's stored owners and partner,
// whose names the partner column needs.
TEST_P(StoredReceivableListing, ColumnsSortWithPaymentsFirstAndTiesByNumber)
{
    TReceivableRec none = Claim(50, NullAmount), small = Claim(50, 5), paid = Claim(50, 50), zero = Claim(50, 0);
    // The last two numbers run against the list order (row 2 has 1104, row 3 has 1103), so a tie
    // left in list order would be told from a tie settled by number.
    none.VoucherNr = 1101, small.VoucherNr = 1102, paid.VoucherNr = 1104, zero.VoucherNr = 1103;
    none.OwnerId = Novak.OwnerId, small.PartnerId = Partner.PartnerId;
    paid.OwnerId = Kovacova.OwnerId, zero.PartnerId = Partner.PartnerId;
    const TReceivableList list{none, small, paid, zero};
    const TReceivableLists lists = Lists();
    // Each call starts again from the rows in list order, so no result depends on the column
    // sorted before it.
    const auto sorted = [&](TDocumentColumn column) {
        std::vector<int> rows{0, 1, 2, 3};
        SortDocumentRows<TReceivableRec>(rows, list, column, *Kind, ReceivablePartnerText(lists));
        return rows;
    };
    // Ascending by the amount paid: 0, 5, 50, and then the claim without any payment. A payment of
    // 0 therefore sorts first and a missing one last.
    EXPECT_EQ(sorted(TDocumentColumn::Paid), (std::vector<int>{3, 1, 2, 0}));
    // The remainders are 45 for row 1 and 50 for rows 0 and 3, which are ordered by number. The
    // claim paid in full comes last, although a remainder of 0 would be the smallest number.
    EXPECT_EQ(sorted(TDocumentColumn::Remaining), (std::vector<int>{1, 0, 3, 2}));
    // All four payments are 50, so this order comes from the numbers alone and equals that of the
    // number column.
    EXPECT_EQ(sorted(TDocumentColumn::Payment), (std::vector<int>{0, 1, 3, 2}));
    EXPECT_EQ(sorted(TDocumentColumn::Number), (std::vector<int>{0, 1, 3, 2}));
    // The partner column sorts the shown texts: the partner's name or the owner's room and name.
    std::vector<int> rows{0, 1, 2, 3};
    SortDocumentRows<TReceivableRec>(rows, list, TDocumentColumn::Partner, *Kind, ReceivablePartnerText(lists));
    QStringList texts;
    for (int row : rows)
        texts << DocumentCellText<TReceivableRec>(list[row], TDocumentColumn::Partner, *Kind,
                                                  ReceivablePartnerText(lists));
    QStringList expected = texts;
    // Sorting the shown texts again must change nothing. This checks the order without writing out
    // the owners' texts, which come from the fixture's house.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const QString &a, const QString &b) { return CompareSlovak(a, b) < 0; });
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(texts.count(Partner.Name), 2);
    EXPECT_EQ(rows[texts.indexOf(Partner.Name)], 1); // of the two, the lower number first
}

// Rows a and c are one kind of document and b and d the other, with numbers rising from a to d.
// Issue dates tie only within a kind, so both modes expect the same order there; only the number
// column differs, where double entry puts b and d first despite their higher numbers.
TEST_P(ReceivableListing, DatesSortByDayAndTheTwinsNumbersPutIssuedInvoicesFirst)
{
    TReceivableRec a = Claim(10, NullAmount, D(2011, 3, 1)), b = Claim(10, NullAmount, D(2011, 2, 28)),
                   c = Claim(10, NullAmount, D(2011, 2, 28)), d = Claim(10, NullAmount, D(2011, 1, 31));
    a.VoucherNr = 110001, b.VoucherNr = 110002, c.VoucherNr = 110003, d.VoucherNr = 110004;
    a.IssueDate = D(2011, 1, 1), b.IssueDate = D(2010, 12, 31), c.IssueDate = D(2011, 1, 1),
    d.IssueDate = D(2010, 12, 31);
    a.VoucherTypeId = c.VoucherTypeId = Double() ? vtOtherReceivable : 0;
    b.VoucherTypeId = d.VoucherTypeId = Double() ? vtIssuedInvoice : 0;
    const TReceivableList list{a, b, c, d};
    const TReceivableLists lists;
    const auto sorted = [&](TDocumentColumn column) {
        std::vector<int> rows{0, 1, 2, 3};
        SortDocumentRows<TReceivableRec>(rows, list, column, *Kind, ReceivablePartnerText(lists));
        return rows;
    };
    // Equal dates by number.
    EXPECT_EQ(sorted(TDocumentColumn::IssueDate), (std::vector<int>{1, 3, 0, 2}));
    // Rows 1 and 2 both mature on 28 February and follow their numbers, 110002 before 110003.
    EXPECT_EQ(sorted(TDocumentColumn::MaturityDate), (std::vector<int>{3, 1, 2, 0}));
    EXPECT_EQ(sorted(TDocumentColumn::Number),
              Double() ? (std::vector<int>{1, 3, 0, 2}) : (std::vector<int>{0, 1, 2, 3}));
}

// A statement may be deleted but not copied. A receivable for a period before the opened year may
// be copied but not deleted, except in a database's first year. A locked year leaves only editing,
// and takes away even the new document and the functions, which need no selection.
TEST_P(ReceivableListing, ActionsFollowTheYearAndTheSelection)
{
    TReceivableRec plain = Claim(10, NullAmount), statement = Claim(10, NullAmount), earlier = Claim(10, NullAmount);
    statement.IsStatement = true;
    earlier.FromPeriod = D(2010, 12, 1);
    const struct {
        const char *Case;
        // A null pointer stands for no selection; the other cases point at the three records
        // above, which must outlive the table.
        const TReceivableRec *Selected;
        bool Locked, FirstYear;
        TDocumentActions Expected; // New, Copy, Edit, Delete, Penalizable, Functions
    } cases[] = {
        {"nothing selected", nullptr, false, false, {true, false, false, false, false, true}},
        {"plain", &plain, false, false, {true, true, true, true, true, true}},
        {"statement: no copy", &statement, false, false, {true, false, true, true, true, true}},
        {"period before the year", &earlier, false, false, {true, true, true, false, true, true}},
        {"period before the first year", &earlier, false, true, {true, true, true, true, true, true}},
        {"locked year: only edit", &plain, true, false, {false, false, true, false, false, false}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Case);
        const TDocumentActions a = DocumentActionsFor(c.Selected, c.Locked, c.FirstYear);
        EXPECT_EQ(a.New, c.Expected.New);
        EXPECT_EQ(a.Copy, c.Expected.Copy);
        EXPECT_EQ(a.Edit, c.Expected.Edit);
        EXPECT_EQ(a.Delete, c.Expected.Delete);
        EXPECT_EQ(a.Penalizable, c.Expected.Penalizable);
        EXPECT_EQ(a.Functions, c.Expected.Functions);
    }
}

// The dates of a new receivable and of a copy: the last issue date saved
// (else today), at most one year after the opened year (else YearStart) and
// not before it, due in 14 days, for the month before the issue month; that
// month lies before the opened year only in a database's first year, where
// December's documents of the year before are entered.
TEST_P(ReceivableListing, NewAndCopiedReceivablesTakeTheDatesOfANewDocument)
{
    // In "today" the time part 0.625 is dropped from the issue date. 31 December 2012 is still
    // accepted for the opened year 2011, while 1 January 2013 is too late and gives 1 January
    // 2011. An issue on 5 January 2011 is for January, or for December 2010 if the database is in
    // its first year.
    const struct {
        const char *Case;
        int Year;
        bool FirstYear;
        TDateTime LastIssue, Today, Issue, Maturity, From;
    } cases[] = {
        {"today", 2011, false, NullDate, D(2011, 5, 10) + 0.625, D(2011, 5, 10), D(2011, 5, 24), D(2011, 4, 1)},
        {"month end", 2011, false, D(2011, 3, 31), D(2011, 5, 10), D(2011, 3, 31), D(2011, 4, 14), D(2011, 2, 1)},
        {"January: the month in the year", 2011, false, D(2011, 1, 5), D(2011, 5, 10), D(2011, 1, 5), D(2011, 1, 19),
         D(2011, 1, 1)},
        {"January of the first year: December", 2011, true, D(2011, 1, 5), D(2011, 5, 10), D(2011, 1, 5),
         D(2011, 1, 19), D(2010, 12, 1)},
        {"due next year", 2011, false, D(2011, 12, 20), D(2011, 5, 10), D(2011, 12, 20), D(2012, 1, 3), D(2011, 11, 1)},
        {"the latest kept", 2011, false, D(2012, 12, 31), D(2011, 5, 10), D(2012, 12, 31), D(2013, 1, 14),
         D(2012, 11, 1)},
        {"later: the year start", 2011, false, NullDate, D(2013, 1, 1), D(2011, 1, 1), D(2011, 1, 15), D(2011, 1, 1)},
        {"later, the first year: the year start, December", 2011, true, NullDate, D(2013, 1, 1), D(2011, 1, 1),
         D(2011, 1, 15), D(2010, 12, 1)},
        {"before the year: its start", 2011, false, NullDate, D(2010, 12, 16), D(2011, 1, 1), D(2011, 1, 15),
         D(2011, 1, 1)},
        {"saved last before the year", 2011, false, D(2010, 12, 10), D(2011, 5, 10), D(2011, 1, 1), D(2011, 1, 15),
         D(2011, 1, 1)},
        {"the next year's file in January", 2012, false, NullDate, D(2012, 1, 9), D(2012, 1, 9), D(2012, 1, 23),
         D(2012, 1, 1)},
        {"the next year's first file in January", 2012, true, NullDate, D(2012, 1, 9), D(2012, 1, 9), D(2012, 1, 23),
         D(2011, 12, 1)},
    };
    TReceivableRec source = OwnerReceivable(110007, D(2011, 2, 1), 55, true);
    // The source gets values that a copy must not keep, a paid amount and an end of the period, so
    // that the checks below can tell clearing from never having been set.
    source.ReceivableId = 41, source.ReminderId = 3, source.PaidAmount = 20, source.ToPeriod = D(2010, 12, 31);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Case);
        // The opened year, the first-year flag and the last issue date are state that the two
        // functions read without being given it, so all three have to be set before the calls in
        // each pass.
        const TOpenedYear year(c.Year);
        DbSettings.IsFirstYear = c.FirstYear;
        LastInvoiceDate = c.LastIssue;
        const int32_t kind = Double() ? vtOtherReceivable : 0;
        const TReceivableRec r = NewReceivableRecord(*Kind, kind, c.Today);
        EXPECT_EQ(r.IssueDate, c.Issue);
        EXPECT_EQ(r.MaturityDate, c.Maturity);
        EXPECT_EQ(r.FromPeriod, c.From);
        EXPECT_EQ(r.ToPeriod, NullDate);
        EXPECT_EQ(r.ReceivableId, -1);
        EXPECT_EQ(r.VoucherTypeId, kind);
        // The unset purpose differs by mode: -1 in double entry, 0 in single entry.
        EXPECT_EQ(r.PurposeId, Double() ? -1 : 0);
        EXPECT_EQ(r.PartnerId, -1);
        EXPECT_EQ(r.OwnerId, -1);
        EXPECT_EQ(r.VoucherNr, 0);
        // The amount starts as NullAmount, not as 0.
        EXPECT_EQ(r.Payment, NullAmount);
        EXPECT_EQ(r.PaidAmount, NullAmount);
        EXPECT_TRUE(r.IsPenalizable);
        EXPECT_FALSE(r.IsStatement);
        EXPECT_EQ(r.ReminderId, -1);
        EXPECT_EQ(r.PenaltyId, -1);

        const TReceivableRec copy = CopyOfReceivable(source, c.Today);
        // The copy's id is negative like that of a new record but still tells its source: -1 - 41
        // = -42. A new record has plain -1.
        EXPECT_EQ(copy.ReceivableId, -42);
        EXPECT_EQ(copy.VoucherNr, 0);
        // A copy takes its dates by the same rules as a new record, not from the source, whose
        // issue date is 1 February 2011. What it does keep is the content: owner, invoice number,
        // description, payment and purpose.
        EXPECT_EQ(copy.IssueDate, c.Issue);
        EXPECT_EQ(copy.MaturityDate, c.Maturity);
        EXPECT_EQ(copy.FromPeriod, c.From);
        EXPECT_EQ(copy.ToPeriod, NullDate);
        EXPECT_EQ(copy.PaidAmount, NullAmount);
        EXPECT_EQ(copy.OwnerId, source.OwnerId);
        EXPECT_EQ(copy.InvoiceNr, source.InvoiceNr);
        EXPECT_EQ(copy.Description, source.Description);
        EXPECT_EQ(copy.Payment, 55);
        EXPECT_EQ(copy.PurposeId, source.PurposeId);
        EXPECT_TRUE(copy.IsStatement);
        EXPECT_EQ(copy.ReminderId, 3);
    }
    // These globals are shared with the other tests in the process, so they are put back whatever
    // the last case set.
    LastInvoiceDate = NullDate;
    DbSettings.IsFirstYear = false;
}

// The hint adds up the receivables with the same number: 10 + 15.5 gives 25,50. A document made of
// a single receivable has no hint, as its total would only repeat the row.
TEST_P(ReceivableListing, ADocumentSplitIntoReceivablesHintsItsTotal)
{
    TReceivableRec a = Claim(10, NullAmount), b = Claim(15.5, NullAmount), alone = Claim(7, NullAmount);
    a.VoucherNr = b.VoucherNr = 110001, alone.VoucherNr = 110002;
    a.VoucherTypeId = b.VoucherTypeId = alone.VoucherTypeId = Double() ? vtIssuedInvoice : 0;
    // In double entry another kind's receivable of the same number is another document.
    TReceivableRec other = Claim(100, NullAmount);
    other.VoucherNr = 110001, other.VoucherTypeId = Double() ? vtOtherReceivable : 0;
    // Single entry has no document kinds, so there the fourth claim would belong to the same
    // document as a and b and raise the sum to 125,50. It is therefore listed in double entry
    // only.
    const TReceivableList list = Double() ? TReceivableList{a, b, alone, other} : TReceivableList{a, b, alone};
    const QString number = QStringLiteral("VF11-01");
    EXPECT_EQ(DocumentSumHint(a, *Kind, list),
              QStringLiteral("Doklad:   ") + number + QStringLiteral("\r\n Spolu:    25,50"));
    EXPECT_EQ(DocumentSumHint(alone, *Kind, list), QString());
    if (Double()) {
        EXPECT_EQ(DocumentSumHint(other, *Kind, list), QString());
    }
}

// Single entry shows no postings.
using TwinReceivableListing = TReceivableKindTest;

// Each service group among the statement's rows gives one line, in group order: account 315300 on
// the debit side (MD) and the group's own account on the credit side (Dal). The issue dates
// include the first and last day of 2011; a statement issued the day before the year gives no
// hint, although it has a row.
TEST_P(TwinReceivableListing, AStatementHintsItsPostingsByServiceGroup)
{
    const TReceivableLists lists = Lists();
    const struct {
        const char *Case;
        TDateTime Issue;
        TServicePaymentList Rows;
        QString Hint;
    } cases[] = {
        {"heat and fund",
         D(2011, 3, 1),
         {{0, Heat.ServiceId, 30}, {0, Fund.ServiceId, 40}},
         QStringLiteral("    MD        Dal\r\n315300  324300\r\n315300  ") + FundAccountNr},
        {"administration alone",
         D(2011, 12, 31),
         {{0, Admin.ServiceId, 12}},
         QStringLiteral("    MD        Dal\r\n315300  647000")},
        {"all three",
         D(2011, 1, 1),
         {{0, Heat.ServiceId, 1}, {0, Fund.ServiceId, 2}, {0, Admin.ServiceId, 3}},
         QStringLiteral("    MD        Dal\r\n315300  324300\r\n315300  ") + FundAccountNr +
             QStringLiteral("\r\n315300  647000")},
        {"another year", D(2010, 12, 31), {{0, Heat.ServiceId, 30}}, QString()},
    };
    int32_t number = 110001;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Case);
        // The payment is 70 in every case, though the rows add up to 70 only in the first; the
        // hint names accounts without amounts, so this does not matter. The rows are not passed to
        // the hint, so the statement has to be stored first.
        const TReceivableRec statement = StoreReceivable(OwnerReceivable(number++, c.Issue, 70, true), c.Rows);
        EXPECT_EQ(ReceivablePostingHint(statement, {}, lists.Services), c.Hint);
    }
}

// Deletion is refused in two ways. A reminder's fee or a penalty is recognised from the record
// alone, before the database is touched, and an empty text means no objection. A receivable used
// by an entry is refused by the database when the deletion is tried, and the error is turned into
// a message.
TEST_P(StoredReceivableListing, DeletionsOfFeesPenaltiesAndPaidReceivablesAreRefused)
{
    TReceivableRec fee = Claim(10, NullAmount), penalty = Claim(10, NullAmount);
    fee.ReminderId = 4;
    penalty.PenaltyId = 5;
    EXPECT_EQ(ReceivableDeleteRefusal(fee),
              QStringLiteral("Táto pohľadávka patrí k vystavenej upomienke.   \r\n\nVymazať ju môžete v module "
                             "Upomienky a penalizácia.   "));
    EXPECT_EQ(ReceivableDeleteRefusal(penalty),
              QStringLiteral("Táto pohľadávka patrí k vystavenému penále.   \r\n\nVymazať ju môžete v module "
                             "Upomienky a penalizácia.   "));
    EXPECT_EQ(ReceivableDeleteRefusal(Claim(10, NullAmount)), QString());

    const TReceivableRec paid =
        StoreReceivable(OwnerReceivable(1101, D(2011, 2, 1), 100, false), {{0, Admin.ServiceId, 100}});
    PayingEntry(paid.ReceivableId, 0, D(2011, 2, 5), 100);
    QString message;
    // If the deletion went through, the message would stay empty and the comparison below would
    // fail. The transaction object is declared inside the try block, so it is already destroyed
    // when the handler builds the message.
    try {
        TCommitted tx;
        DeleteReceivable(tx, paid);
    } catch (const TDbError &error) {
        message = DocumentInUseMessage(error, *Kind);
    }
    // The message names the place where the paying entry is kept, which differs by mode.
    EXPECT_EQ(message, QStringLiteral("Táto pohľadávka sa používa:   \r\n\n    ") +
                           (Double() ? QStringLiteral("Účtovné doklady") : QStringLiteral("Peňažný denník")));
    // The refused deletion must leave the receivable stored, in the table of the mode under test.
    EXPECT_EQ(Rows(QStringLiteral("select count(*) from ") + Table("Receivables")), QStringLiteral("1"));
}

// Each test of the suite runs once per mode, with the mode in its name. A suite under another name
// needs an instantiation of its own, or its tests do not run.
INSTANTIATE_TEST_SUITE_P(Modes, ReceivableListing,
                         ::testing::Values(&SingleEntryReceivables(), &DoubleEntryReceivables()), ReceivableKindName);
INSTANTIATE_TEST_SUITE_P(Modes, StoredReceivableListing,
                         ::testing::Values(&SingleEntryReceivables(), &DoubleEntryReceivables()), ReceivableKindName);
INSTANTIATE_TEST_SUITE_P(DoubleEntry, TwinReceivableListing, ::testing::Values(&DoubleEntryReceivables()),
                         ReceivableKindName);
