// The printed book of liabilities in both bookkeeping modes against its
// reference files, its PDF text and cells, and the tab's Preview and Print.

#include "receivables/reports/LiabilitiesReport.h"
#include "core/base/Calendar.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportDump.h"
#include "core/report/ReportPeriod.h"
#include "core/report/ReportSheet.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/DatePicker.h"
#include "receivables/liabilities/LiabilitiesTab.h"
#include "receivables/reports/LiabilitiesReportDlg.h"
#include "tests/receivables/LiabilityFixture.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/PdfText.h"
#include "tests/support/ReportPagePicture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ShownReports.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <algorithm>

namespace {

// Two lines of one invoice, one paid in two parts, one not paid.
template <class TBase> class TLiabilitiesReportTest : public TBase {
protected:
    // The day the documents and their filters take as today.
    const TFixedToday FixedToday{EncodeDate(2011, 5, 10)};
    // Stores three liabilities worth 500.5 in all: 300 and 120.5 under invoice T-2011-02, and 80
    // under V-77. Payments of 200 and 100 settle the first in full, so 200.5 stays unpaid, spread
    // over both partners. The reference files depend on these values, so a change here changes the
    // expected output of each test that calls it.
    void StoreBook()
    {
        // The fixture's helpers need this-> because TBase is a template parameter, and the
        // compiler does not look into such a base for plain names.
        const int32_t heat = this->StorePartner(QStringLiteral("Teplárne Žilina"));
        const int32_t water = this->StorePartner(QStringLiteral("Vodárne a.s."));
        TLiabilityRec a = this->ALiability(heat, 110001, EncodeDate(2011, 2, 1), 300);
        a.InvoiceNr = QStringLiteral("T-2011-02");
        // The stored record is taken back because the payments below link to its LiabilityId; the
        // results for b and c are dropped, as nothing refers to them later.
        a = this->StoreLiabilityRec(a);
        TLiabilityRec b = this->ALiability(heat, 110001, EncodeDate(2011, 2, 1), 120.5);
        b.InvoiceNr = a.InvoiceNr;
        b.Description = QStringLiteral("Teplá voda");
        this->StoreLiabilityRec(b);
        TLiabilityRec c = this->ALiability(water, 110002, EncodeDate(2011, 3, 15), 80);
        c.InvoiceNr = QStringLiteral("V-77");
        this->StoreLiabilityRec(c);
        this->StorePayment(a.LiabilityId, EncodeDate(2011, 2, 10), 200, -1);
        this->StorePayment(a.LiabilityId, EncodeDate(2011, 3, 10), 100, -1);
    }

    // Takes the bare name of the reference: "liabilities-book" gives liabilities-book.txt for the
    // pages, liabilities-book-cells.txt for the sheet and liabilities-book.png for the picture.
    // The tab comes from the open bookkeeping mode, so one body serves both fixtures.
    void Run(const char *golden)
    {
        StoreBook();
        TLiabilitiesTab *tab = NewLiabilitiesTab(DbSettings.Bookkeeping());
        // Owns the tab from here on, so that a failed ASSERT, which returns from Run at once,
        // still deletes it.
        std::unique_ptr<TLiabilitiesTab> owned(tab);
        tab->Activate();
        TShownReports shown;
        // The handler is set before the action is triggered, since it has to be waiting when the
        // dialog opens; each trigger gets its own handler.
        OnNextModal([](TfrxLiabilities *frx) {
            EXPECT_FALSE(frx->chkbxShowPayments->isEnabled());
            frx->btnPreview->click();
        });
        tab->actnPreview->trigger();
        OnNextModal([](TfrxLiabilities *frx) { frx->btnPrint->click(); });
        tab->actnPrint->trigger();
        // ASSERT rather than EXPECT, because the lines below index element 0 of both lists.
        ASSERT_EQ(shown.Previewed.size(), 1u);
        ASSERT_EQ(shown.Printed.size(), 1u);
        const TPreparedReport &report = shown.Previewed[0];
        ExpectMatchesGolden(DumpPreparedReport(report), QStringLiteral("receivables/golden/%1.txt").arg(golden));
        ExpectMatchesGolden(DumpReportSheet(ReportSheetOf(report)),
                            QStringLiteral("receivables/golden/%1-cells.txt").arg(golden));
        // Neither handler changes a setting of the dialog, so the printed document has to equal
        // the previewed one, and only the preview is held against the reference files.
        EXPECT_EQ(DumpPreparedReport(shown.Printed[0]), DumpPreparedReport(report));
        const QString text = PdfTextOf(report);
        EXPECT_TRUE(text.contains(QStringLiteral("Kniha záväzkov")));
        EXPECT_TRUE(text.contains(QStringLiteral("CELKOM")));
        ASSERT_FALSE(report.pages.empty());
        SaveScreenshot(ReportPagePicture(report.pages[0]), QStringLiteral("%1.png").arg(golden));
    }
};

// The sums of the book's "CELKOM": the amounts, the payments and what is
// left to pay, as their columns stand.
std::vector<double> BookTotals(const TPreparedReport &report)
{
    // A report without pages, or without "CELKOM" on its last page, gives an empty vector, which a
    // caller sees as a mismatch with its three expected sums.
    if (report.pages.empty())
        return {};
    const std::vector<TPreparedItem> &items = report.pages.back().items;
    const auto total = std::find_if(items.begin(), items.end(),
                                    [](const TPreparedItem &i) { return i.text == QStringLiteral("CELKOM"); });
    if (total == items.end())
        return {};
    std::vector<const TPreparedItem *> sums;
    // An item belongs to the totals row when its top equals that of the "CELKOM" label exactly and
    // it carries a value; the label itself only marks the row.
    for (const TPreparedItem &item : items)
        if (item.value.isValid() && item.rect.top() == total->rect.top())
            sums.push_back(&item);
    // Ordering by the left edge makes the result independent of the order in which the items were
    // put on the page.
    std::sort(sums.begin(), sums.end(),
              [](const TPreparedItem *a, const TPreparedItem *b) { return a->rect.left() < b->rect.left(); });
    std::vector<double> values;
    for (const TPreparedItem *sum : sums)
        values.push_back(sum->value.toDouble());
    return values;
}

using LiabilitiesReport = TLiabilitiesReportTest<TLiabilityTest>;
using DLiabilitiesReport = TLiabilitiesReportTest<TDLiabilityTest>;

} // namespace

TEST_F(LiabilitiesReport, TheBookMatchesItsReference)
{
    Run("liabilities-book");
}

TEST_F(DLiabilitiesReport, TheBookMatchesItsReference)
{
    Run("dliabilities-book");
}

TEST_F(LiabilitiesReport, TheFilterLineNamesTheFiltersAndTheLaterPayments)
{
    StoreBook();
    TfrmLiabilities tab;
    tab.Activate();
    // After StoreBook two liabilities are unpaid, 120.5 of T-2011-02 and 80 of V-77, so this
    // filter alone would leave both invoices in the book.
    ComboSelectId(tab.cboxEntryType, dfUnpaid, false);
    // Index 2 has to be "Vodárne a.s.", as the expected filter line shows; another partner in
    // StoreBook could move it.
    tab.cboxPartner->setCurrentIndex(2);
    tab.Reload(ReloadNoRow);
    TShownReports shown;
    OnNextModal([](TfrxLiabilities *frx) {
        frx->chkbxIncludeLater->setChecked(true);
        frx->btnPreview->click();
    });
    tab.actnPreview->trigger();
    ASSERT_EQ(shown.Previewed.size(), 1u);
    const QString dump = DumpPreparedReport(shown.Previewed[0]);
    // The doubled backslashes match a line break that the dump writes out as the characters \r\n,
    // so the filters and the note on later payments are two lines of one text.
    EXPECT_TRUE(dump.contains(QStringLiteral("\"Neuhradené  -  Vodárne a.s.\\r\\nVrátane úhrad po zadanom období\"")))
        << dump.toStdString();
    // With a filter the title stands above it; the one liability of the partner is listed.
    EXPECT_TRUE(dump.contains(QStringLiteral("p1 text 70.0 16.0 154.0x10.0 \"Kniha záväzkov\""))) << dump.toStdString();
    EXPECT_TRUE(dump.contains(QStringLiteral("\"V-77\"")));
    // T-2011-02 still has an unpaid line, so its absence shows that the partner filter worked, not
    // just the unpaid one.
    EXPECT_FALSE(dump.contains(QStringLiteral("\"T-2011-02\"")));
}

// An unpaid liability of the year before stays in the tab and its totals;
// the book reaches back to its month, and the books of the two years add
// up to the tab's totals.
TEST_F(LiabilitiesReport, AnUnpaidLiabilityOfTheYearBeforeIsPrintedFromItsMonth)
{
    const int32_t heat = StorePartner(QStringLiteral("Teplárne Žilina"));
    TLiabilityRec before = ALiability(heat, 100012, EncodeDate(2010, 11, 20), 250);
    before.InvoiceNr = QStringLiteral("T-2010-11");
    StoreLiabilityRec(before);
    TLiabilityRec opened = ALiability(heat, 110001, EncodeDate(2011, 2, 1), 300);
    opened.InvoiceNr = QStringLiteral("T-2011-02");
    opened = StoreLiabilityRec(opened);
    StorePayment(opened.LiabilityId, EncodeDate(2011, 2, 10), 100, -1);
    TfrmLiabilities tab;
    tab.Activate();
    // 250 + 300 = 550 in amounts; less the one payment of 100, 450 is left. These are the sums the
    // two books must reach together.
    ASSERT_DOUBLE_EQ(tab.Totals.Payment, 550);
    ASSERT_DOUBLE_EQ(tab.Totals.Unpaid(), 450);

    // Listed is the invoice the book must contain and Left the one it must not. Only the start
    // date differs, so the first case also shows that a book begun in November 2010 ends before
    // February 2011.
    const struct {
        const char *Case;
        TDateTime From;
        const char *Listed, *Left;
        std::vector<double> Totals; // amounts, payments, left to pay
    } books[] = {
        {"from the month of the year before", EncodeDate(2010, 11, 1), "T-2010-11", "T-2011-02", {250, 0, 250}},
        {"the opened year", EncodeDate(2011, 1, 1), "T-2011-02", "T-2010-11", {300, 100, 200}},
    };
    std::vector<double> together(3, 0);
    for (const auto &book : books) {
        SCOPED_TRACE(book.Case);
        // Created anew for each book, so that exactly one preview is expected each time and index
        // 0 is the current one.
        TShownReports shown;
        OnNextModal([&](TfrxLiabilities *frx) {
            // The earliest start the picker allows lies well before November 2010, so the date set
            // next is within its range.
            EXPECT_EQ(frx->Period->dtFromPeriod->MinDate(), EncodeDate(2006, 1, 1));
            frx->Period->dtFromPeriod->SetDate(book.From);
            frx->btnPreview->click();
        });
        tab.actnPreview->trigger();
        ASSERT_EQ(shown.Previewed.size(), 1u);
        const QString dump = DumpPreparedReport(shown.Previewed[0]);
        EXPECT_TRUE(dump.contains(QStringLiteral("\"%1\"").arg(QString::fromUtf8(book.Listed)))) << dump.toStdString();
        EXPECT_FALSE(dump.contains(QStringLiteral("\"%1\"").arg(QString::fromUtf8(book.Left))));
        const std::vector<double> totals = BookTotals(shown.Previewed[0]);
        // Exact comparison is fine for these doubles, as whole numbers of this size have no
        // rounding error.
        EXPECT_EQ(totals, book.Totals);
        // Bounded by both sizes, so an empty or longer result fails the check above without
        // reading or writing past the end.
        for (size_t i = 0; i < totals.size() && i < together.size(); ++i)
            together[i] += totals[i];
    }
    // Column by column: 250 + 300 = 550, 0 + 100 = 100 and 250 + 200 = 450, so no liability is
    // missing from the two books or counted twice.
    EXPECT_DOUBLE_EQ(together[0], tab.Totals.Payment);
    EXPECT_DOUBLE_EQ(together[1], tab.Totals.Paid);
    EXPECT_DOUBLE_EQ(together[2], tab.Totals.Unpaid());
}
