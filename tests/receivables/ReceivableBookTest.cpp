// The lines of the book of receivables in both bookkeeping modes: which
// receivables a period prints, which payments count, the lines of a shared
// document number and the amounts of the changeover year.

#include "ReceivableFixture.h"

#include "core/state/OpenedDatabase.h"
#include "db/FixedRows.h"
#include "receivables/receivables/ReceivableBook.h"
#include "receivables/receivables/ReceivableList.h"

namespace {

// Builds receivables and payments in memory, turns them into lines of the book and compares those
// lines as flat strings. SetUp fills Book from the base fixture's lists; Add and Pay then append
// to it without writing to the database, Lines runs the book over it for a period, and Texts
// flattens the result. Number and Owner supply the parts of the expected text that depend on the
// bookkeeping mode or on the fixture's owner. Owner needs at least one Add before it.
class ReceivableBook : public TReceivableKindTest {
protected:
    TReceivableLists Book;

    void SetUp() override
    {
        TReceivableKindTest::SetUp();
        Book = Lists();
    }
    // The invoice number is made from the id, F-1 for id 1, so a line can be traced to its
    // receivable even when voucher numbers repeat. Use the returned reference at once, because a
    // further Add can move the elements.
    TReceivableRec &Add(int32_t id, int32_t voucherNr, TDateTime issue, double amount)
    {
        TReceivableRec r = OwnerReceivable(voucherNr, issue, amount, false);
        r.ReceivableId = id;
        r.InvoiceNr = QStringLiteral("F-%1").arg(id);
        Book.Receivables.push_back(r);
        return Book.Receivables.back();
    }
    // The payments stay in entry-date order as the tab reads them.
    void Pay(int32_t receivableId, TDateTime date, double amount)
    {
        TBookEntryRec e;
        // The ids run 1, 2, 3 in the order of the calls, and the voucher number follows the id, so
        // no two payments of a test share either.
        e.BookEntryId = static_cast<int32_t>(Book.PaymentEntries.size()) + 1;
        e.BankAccountId = 0;
        e.IsIncome = true;
        e.VoucherNr = e.BookEntryId;
        e.EntryDate = date;
        e.ReceivableId = receivableId;
        e.Payment = amount;
        Book.PaymentEntries.push_back(e);
        // The stable sort keeps payments of the same day in the order in which they were added.
        std::stable_sort(Book.PaymentEntries.begin(), Book.PaymentEntries.end(),
                         [](const TBookEntryRec &a, const TBookEntryRec &b) { return a.EntryDate < b.EntryDate; });
    }
    // Both from and end belong to the period. With later set, payments after end count too; the
    // choice of receivables does not change.
    std::vector<TDocumentBookLine> Lines(TDateTime from, TDateTime end, bool later, TDocumentFilter filter = {})
    {
        return ReceivableBookLines(Book, {}, *Kind, {from, end, later}, filter, D(2011, 5, 10));
    }
    // "number|invoice|partner|description|amount|entry date|entry amount|unpaid" per line.
    static QStringList Texts(const std::vector<TDocumentBookLine> &lines)
    {
        // A line without a payment has NullDate as its entry date and gives an empty field, so its
        // tail reads like "200||0|200". QString::number keeps six significant digits, which is
        // enough for the round amounts compared this way.
        QStringList texts;
        for (const TDocumentBookLine &l : lines)
            texts << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                         .arg(l.VoucherNr, l.InvoiceNr, l.Partner, l.Description, QString::number(l.Payment),
                              l.EntryDate == NullDate ? QString() : QDateFromDate(l.EntryDate).toString(Qt::ISODate),
                              QString::number(l.EntryPayment), QString::number(l.Unpaid));
        return texts;
    }
    QString Number(int32_t voucherNr) const
    {
        // Only the number and the voucher type are filled in, since they are what the kind
        // formats. In double entry the type has to be that of the other receivables for the text
        // to match the book's lines.
        TReceivableRec r;
        r.VoucherNr = voucherNr;
        r.VoucherTypeId = Double() ? vtOtherReceivable : 0;
        return Kind->NumberText(r.VoucherNr, r.VoucherTypeId);
    }
    QString Owner() const
    {
        // Reads the first receivable, so it may be called only after an Add. One text serves for
        // all lines of a test because Add gives its receivables the same owner.
        return DocumentCellText<TReceivableRec>(Book.Receivables[0], TDocumentColumn::Partner, *Kind,
                                                ReceivablePartnerText(Book));
    }
};

} // namespace

// The issue date decides whether a receivable is printed, not its payments: F-1 was paid on 10
// March, inside the period, but is left out because it was issued on 20 February. F-2 is printed
// either way, and only the later flag decides whether its July payment brings the unpaid amount
// from 200 to 0.
TEST_P(ReceivableBook, ThePeriodChoosesTheReceivablesAndThePaymentsThatCount)
{
    Add(1, 110001, D(2011, 2, 20), 100); // issued before March
    Pay(1, D(2011, 3, 10), 100);
    Add(2, 110002, D(2011, 3, 5), 200); // paid only after May
    Pay(2, D(2011, 7, 1), 200);
    const QString n = Number(110002), o = Owner();
    const struct {
        const char *Case;
        bool Later;
        QStringList Texts;
    } cases[] = {
        {"payments in the period", false, {QStringLiteral("%1|F-2|%2|Správa|200||0|200").arg(n, o)}},
        {"later payments too", true, {QStringLiteral("%1|F-2|%2|Správa|200|2011-07-01|200|0").arg(n, o)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Case);
        EXPECT_EQ(Texts(Lines(D(2011, 3, 1), D(2011, 5, 31), c.Later)), c.Texts);
    }
    // The filters of the tab: only the paid ones leaves the receivable of March out.
    Book.Receivables[1].PaidAmount = NullAmount;
    EXPECT_TRUE(Lines(D(2011, 3, 1), D(2011, 5, 31), true, {dfPaid, 0, 0}).empty());
    // The filter goes by PaidAmount of the record and not by the payments the line counts: with
    // later payments included F-2 has nothing unpaid, yet it still passes as unpaid.
    EXPECT_EQ(Lines(D(2011, 3, 1), D(2011, 5, 31), true, {dfUnpaid, 0, Novak.OwnerId}).size(), 1u);
    EXPECT_TRUE(Lines(D(2011, 3, 1), D(2011, 5, 31), true, {dfAll, 0, Kovacova.OwnerId}).empty());
}

// The first and the last day of a period are both inside it: February takes F-2 of the 1st and F-3
// of the 28th, but neither F-1 of 31 January nor F-4 of 1 March. For F-3 the unpaid amount is 30 -
// 5 = 25, or 30 - 5 - 7 = 18 with later payments. The whole remainder stands on the receivable's
// first line; the line of the second payment has 0 as amount and as unpaid, so summing a column
// counts nothing twice.
TEST_P(ReceivableBook, TheMonthEndsBoundThePeriodAndItsPayments)
{
    Add(1, 110001, D(2011, 1, 31), 10);
    Add(2, 110002, D(2011, 2, 1), 20);
    Add(3, 110003, D(2011, 2, 28), 30);
    Add(4, 110004, D(2011, 3, 1), 40);
    Add(5, 110005, D(2011, 12, 31), 50);
    Pay(3, D(2011, 2, 28), 5);
    Pay(3, D(2011, 3, 1), 7);
    Pay(5, D(2012, 1, 1), 50);
    const QString o = Owner();
    const struct {
        const char *Case;
        TDateTime From, End;
        bool Later;
        QStringList Texts;
    } cases[] = {
        {"February",
         D(2011, 2, 1),
         D(2011, 2, 28),
         false,
         {QStringLiteral("%1|F-2|%2|Správa|20||0|20").arg(Number(110002), o),
          QStringLiteral("%1|F-3|%2|Správa|30|2011-02-28|5|25").arg(Number(110003), o)}},
        {"February with later payments",
         D(2011, 2, 1),
         D(2011, 2, 28),
         true,
         {QStringLiteral("%1|F-2|%2|Správa|20||0|20").arg(Number(110002), o),
          QStringLiteral("%1|F-3|%2|Správa|30|2011-02-28|5|18").arg(Number(110003), o),
          QStringLiteral("%1|F-3|%2||0|2011-03-01|7|0").arg(Number(110003), o)}},
        {"December",
         D(2011, 12, 1),
         D(2011, 12, 31),
         false,
         {QStringLiteral("%1|F-5|%2|Správa|50||0|50").arg(Number(110005), o)}},
        {"December with January's payment",
         D(2011, 12, 1),
         D(2011, 12, 31),
         true,
         {QStringLiteral("%1|F-5|%2|Správa|50|2012-01-01|50|0").arg(Number(110005), o)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Case);
        EXPECT_EQ(Texts(Lines(c.From, c.End, c.Later)), c.Texts);
    }
}

// F-1 and F-2 share one number. F-2 therefore prints with number, invoice and partner blank, while
// the second payment of F-1 repeats them. F-1 ends at 80 - 50 - 30 = 0 unpaid.
TEST_P(ReceivableBook, ADocumentNumberSharedByTwoReceivablesHeadsItsFirstOnly)
{
    Add(1, 110003, D(2011, 3, 2), 80);
    Add(2, 110003, D(2011, 3, 2), 20).Description = QStringLiteral("Fond");
    Add(3, 110004, D(2011, 3, 9), 10);
    Pay(1, D(2011, 3, 20), 50);
    Pay(1, D(2011, 4, 10), 30);
    const QString n = Number(110003), m = Number(110004), o = Owner();
    EXPECT_EQ(Texts(Lines(D(2011, 1, 1), D(2011, 12, 31), false)),
              QStringList({QStringLiteral("%1|F-1|%2|Správa|80|2011-03-20|50|0").arg(n, o),
                           // a further payment of a new number repeats its heading
                           QStringLiteral("%1|F-1|%2||0|2011-04-10|30|0").arg(n, o), QStringLiteral("|||Fond|20||0|20"),
                           QStringLiteral("%1|F-3|%2|Správa|10||0|10").arg(m, o)}));
    const auto lines = Lines(D(2011, 1, 1), D(2011, 12, 31), false);
    // Index 1 is skipped here: it is the further payment of F-1, not the first line of a
    // receivable.
    EXPECT_EQ((std::vector<bool>{lines[0].NewVoucher, lines[2].NewVoucher, lines[3].NewVoucher}),
              (std::vector<bool>{true, false, true}));
}

// The rate is 30.126 crowns to the euro, so 3012.60 Sk equals 100 €. Each line is in the currency
// of its receivable, and payments in the other currency are converted to it.
TEST_P(ReceivableBook, InTheYear2008AJanuaryOf2009ShowsCrownPaymentsInEuro)
{
    ResetOpenedDatabaseValues(2008);
    Add(1, 80001, D(2008, 12, 10), 3012.60); // a crown receivable of December
    Add(2, 90001, D(2009, 1, 15), 200);      // euro, paid partly in crowns before
    Pay(2, D(2008, 12, 20), 3012.60);
    Pay(1, D(2009, 1, 5), 100);
    // F-2 owes 200 € and was paid 3012.60 Sk, or 100 €, which leaves 100 €. The payment of 20
    // December counts although it precedes the period and later is false.
    const auto january = Lines(D(2009, 1, 1), D(2009, 1, 31), false);
    ASSERT_EQ(january.size(), 1u);
    EXPECT_NEAR(january[0].Payment, 200, 1e-9);
    EXPECT_NEAR(january[0].EntryPayment, 100, 1e-9);
    EXPECT_NEAR(january[0].Unpaid, 100, 1e-9);
    // December of 2008 keeps crowns and turns the euro payment of 2009 into crowns.
    const auto december = Lines(D(2008, 12, 1), D(2008, 12, 31), true);
    ASSERT_EQ(december.size(), 1u);
    EXPECT_NEAR(december[0].Payment, 3012.60, 1e-9);
    EXPECT_NEAR(december[0].EntryPayment, 3012.60, 1e-9);
    // Converting 100 € back to crowns can leave a tiny remainder of floating-point arithmetic,
    // hence the wider tolerance.
    EXPECT_NEAR(december[0].Unpaid, 0, 1e-6);
}

// Runs each TEST_P of the suite once per bookkeeping mode, so expected texts must hold for both or
// be built through Kind.
INSTANTIATE_TEST_SUITE_P(Modes, ReceivableBook, ::testing::Values(&SingleEntryReceivables(), &DoubleEntryReceivables()),
                         ReceivableKindName);
