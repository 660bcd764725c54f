// The printed book of receivables in both bookkeeping modes, opened by the
// tab's Preview and Print: against its reference files, as PDF and XLSX,
// and its filter line.

#include "ReceivableFixture.h"

#include "core/base/Calendar.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportDump.h"
#include "core/report/ReportPeriod.h"
#include "core/report/ReportSheet.h"
#include "core/report/ReportXlsx.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/DatePicker.h"
#include "db/FixedRows.h"
#include "receivables/receivables/ReceivablesTab.h"
#include "receivables/reports/ReceivablesReportDlg.h"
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
#include <QTemporaryDir>

namespace {

// A partner's invoice of two receivables, one paid in two parts, and an
// owner's unpaid receivable.
class ReceivablesReport : public TReceivableKindTest {
protected:
    // The day the documents and their filters take as today.
    const TFixedToday FixedToday{D(2011, 5, 10)};
    // The base SetUp comes first, since the records below are built from the fixture's services
    // and partner. The payments of 200 and 100 settle the receivable of 300 in full, so the book
    // holds one paid receivable with two payment lines beside the unpaid 120.50 and 80.
    void SetUp() override
    {
        TReceivableKindTest::SetUp();
        TReceivableRec a = PartnerInvoice(300, QStringLiteral("Správa"));
        // The stored record replaces the built one, because the payments below are tied to its
        // ReceivableId.
        a = StoreReceivable(a, {{0, Admin.ServiceId, 300}});
        StoreReceivable(PartnerInvoice(120.5, QStringLiteral("Teplo")), {{0, Heat.ServiceId, 120.5}});
        TReceivableRec c = OwnerReceivable(110002, D(2011, 3, 15), 80, false);
        c.InvoiceNr = QStringLiteral("V-77");
        c.Description = QStringLiteral("Nájom");
        StoreReceivable(c, {{0, Admin.ServiceId, 80}});
        PayingEntry(a.ReceivableId, 0, D(2011, 2, 10), 200);
        PayingEntry(a.ReceivableId, 0, D(2011, 3, 10), 100);
    }
    // Starts from an owner's receivable and turns it over to the partner: OwnerId is cleared to -1
    // and PartnerId set. Both calls in SetUp share the number 110001, the day and the invoice
    // number, so they make two lines of one document, told apart by amount and description. Double
    // entry also gets the voucher type of an issued invoice, while single entry has 0.
    TReceivableRec PartnerInvoice(double amount, const QString &description) const
    {
        TReceivableRec r = OwnerReceivable(110001, D(2011, 2, 1), amount, false);
        r.VoucherTypeId = Double() ? vtIssuedInvoice : 0;
        r.OwnerId = -1;
        r.PartnerId = Partner.PartnerId;
        r.InvoiceNr = QStringLiteral("F-2011-02");
        r.Description = description;
        return r;
    }
    // The caller owns the tab. It is activated but not shown, which is enough to trigger its
    // actions.
    std::unique_ptr<TReceivablesTab> ActiveTab() const
    {
        std::unique_ptr<TReceivablesTab> tab(NewReceivablesTab(Kind->Mode));
        tab->Activate();
        return tab;
    }
    // Exports the report into a temporary folder and returns the XML of the workbook's shared
    // strings, unpacked by the external unzip program, which must be on the path. An empty string
    // from the export means success. The folder goes when the function ends, so the text is read
    // out before that. If unzip cannot be started, the wait fails the test and the result is
    // empty.
    static QString XlsxStrings(const TPreparedReport &report)
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("kniha.xlsx"));
        EXPECT_EQ(ExportReportXlsx(report, file), QString());
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, QStringLiteral("xl/sharedStrings.xml")});
        EXPECT_TRUE(unzip.waitForFinished(60000));
        return QString::fromUtf8(unzip.readAllStandardOutput());
    }
};

} // namespace

TEST_P(ReceivablesReport, TheTabsPreviewAndPrintShowTheBookOfItsReference)
{
    const auto tab = ActiveTab();
    ASSERT_TRUE(tab->actnPreview->isEnabled());
    TShownReports shown;
    // Set before the trigger, because the dialog is modal and its fields can be checked only while
    // the action is still running.
    OnNextModal([](TfrxReceivables *frx) {
        EXPECT_EQ(frx->windowTitle(), QStringLiteral("Náhľad"));
        EXPECT_FALSE(frx->chkbxIncludeLater->isChecked());
        // The opened year by default; five years before it may be chosen.
        EXPECT_EQ(frx->Period->dtFromPeriod->Date(), D(2011, 1, 1));
        EXPECT_TRUE(frx->Period->chkbxToPeriod->isChecked());
        EXPECT_EQ(MonthOf(frx->Period->dtToPeriod->Date()), 12);
        EXPECT_EQ(frx->Period->dtFromPeriod->MinDate(), D(2006, 1, 1));
        frx->btnPreview->click();
    });
    tab->actnPreview->trigger();
    // Printed with the dialog's defaults untouched, so the printed report can be compared with the
    // previewed one below.
    OnNextModal([](TfrxReceivables *dialog) { dialog->btnPrint->click(); });
    tab->actnPrint->trigger();
    ASSERT_EQ(shown.Previewed.size(), 1u);
    ASSERT_EQ(shown.Printed.size(), 1u);
    const TPreparedReport &report = shown.Previewed[0];
    // Each mode is held to its own pair of references, one for the drawn items and one for the
    // spreadsheet cells.
    const QString golden = Double() ? QStringLiteral("dreceivables-book") : QStringLiteral("receivables-book");
    ExpectMatchesGolden(DumpPreparedReport(report), QStringLiteral("receivables/golden/%1.txt").arg(golden));
    ExpectMatchesGolden(DumpReportSheet(ReportSheetOf(report)),
                        QStringLiteral("receivables/golden/%1-cells.txt").arg(golden));
    EXPECT_EQ(DumpPreparedReport(shown.Printed[0]), DumpPreparedReport(report));
    // The invoice's number stands on its first line only, not on the line
    // of its second payment, on the page and in the spreadsheet alike.
    const QString invoiceNumber = QStringLiteral("VF11-01");
    const auto &items = report.pages.at(0).items;
    EXPECT_EQ(
        std::count_if(items.begin(), items.end(), [&](const TPreparedItem &i) { return i.text == invoiceNumber; }), 1);
    const TReportSheet sheet = ReportSheetOf(report);
    EXPECT_EQ(std::count_if(sheet.cells.begin(), sheet.cells.end(),
                            [&](const TSheetCell &c) { return c.text == invoiceNumber; }),
              1);
    // Here occurrences in the whole text are counted, where the two counts above compare entire
    // items and cells.
    const QString pdf = PdfTextOf(report);
    EXPECT_EQ(pdf.count(invoiceNumber), 1);
    for (const char *text : {"Kniha pohľadávok", "CELKOM", "F-2011-02", "V-77", "Teplárne, a.s."})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(text))) << text;
    const QString cells = XlsxStrings(report);
    for (const char *text : {"Kniha pohľadávok", "F-2011-02", "Zostáva"})
        EXPECT_TRUE(cells.contains(QString::fromUtf8(text))) << text;
    ASSERT_FALSE(report.pages.empty());
    SaveScreenshot(ReportPagePicture(report.pages[0]), golden + QStringLiteral(".png"));
}

TEST_P(ReceivablesReport, TheFilterLineNamesTheFiltersOrTheTitleTakesItsPlace)
{
    const auto tab = ActiveTab();
    // With a filter line the title moves up from 23 to 16. Being 10 high it then ends at 26, just
    // above the filter line at 27; left at 23 it would reach 33 and run into it. Two filters share
    // one text, its line break written as \r\n in the dump.
    const struct {
        const char *Case;
        bool Unpaid, Later;
        const char *Filter; // none: no filter line
        const char *Title;  // the title's place in the dump
    } cases[] = {
        {"no filter", false, false, nullptr, "p1 text 70.0 23.0 154.0x10.0 \"Kniha pohľadávok\""},
        {"later payments only", false, true, "\"Vrátane úhrad po zadanom období\"",
         "p1 text 70.0 16.0 154.0x10.0 \"Kniha pohľadávok\""},
        {"unpaid and later", true, true, "\"Neuhradené\\r\\nVrátane úhrad po zadanom období\"",
         "p1 text 70.0 16.0 154.0x10.0 \"Kniha pohľadávok\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Case);
        // One tab serves all the cases, so the entry type is set in each of them, back to dfAll
        // too, and the list is reloaded before the preview.
        ComboSelectId(tab->cboxEntryType, c.Unpaid ? dfUnpaid : dfAll, false);
        tab->Reload(ReloadNoRow);
        TShownReports shown;
        OnNextModal([&](TfrxReceivables *frx) {
            // The unpaid filter comes from the tab, the later payments from the dialog; the filter
            // line has to join both.
            frx->chkbxIncludeLater->setChecked(c.Later);
            frx->btnPreview->click();
        });
        tab->actnPreview->trigger();
        ASSERT_EQ(shown.Previewed.size(), 1u);
        const QString dump = DumpPreparedReport(shown.Previewed[0]);
        EXPECT_TRUE(dump.contains(QString::fromUtf8(c.Title))) << dump.toStdString();
        // Presence is compared with what the case expects, so the case without a filter also
        // proves that nothing is printed at that place.
        EXPECT_EQ(dump.contains(QStringLiteral("p1 text 70.0 27.0 ")), c.Filter != nullptr); // the filter line
        if (c.Filter) {
            EXPECT_TRUE(dump.contains(QString::fromUtf8(c.Filter))) << dump.toStdString();
        }
        // The unpaid filter leaves the paid receivable out.
        EXPECT_EQ(dump.contains(QStringLiteral("\"Správa\"")), !c.Unpaid);
    }
}

// Runs each test of the suite once per mode. The parameters are addresses, so the two kinds must
// outlive the runs.
INSTANTIATE_TEST_SUITE_P(Modes, ReceivablesReport,
                         ::testing::Values(&SingleEntryReceivables(), &DoubleEntryReceivables()), ReceivableKindName);
