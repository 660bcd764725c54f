// The report "Sumár vyúčtovaní": its rows from the statements and the
// owners' open receivables, the prepared report of the cost allocation's
// house against its reference files, its PDF, and the dialog.

#include "statements/reports/StatementsReport.h"
#include "AllocationRunFixture.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportDump.h"
#include "core/report/ReportSheet.h"
#include "core/state/DbSettings.h"
#include "db/tables/Receivables.h"
#include "statements/Statements.h"
#include "statements/reports/StatementsReportDlg.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/PdfText.h"
#include "tests/support/ReportPagePicture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ShownReports.h"
#include "tests/support/WholeAmounts.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>

namespace {

// Report rows come from a source filled by hand or loaded from the database, or are made directly;
// TStatementsReport turns them into a prepared report, which is then read back as PDF text,
// reference dumps and pictures. The dialog and the statements tab are driven last, with the
// printed reports gathered instead of looked for on paper. Tests of stored statements must call
// Run() before they load the source. This helper makes a receivable with no id yet, fit both for a
// source in memory and for an insert.
TReceivableRec AReceivable(int32_t ownerId, TDateTime period, double payment, double paid)
{
    TReceivableRec r;
    r.ReceivableId = NullId;
    r.PartnerId = NullId;
    r.OwnerId = ownerId;
    r.InvoiceNr = QStringLiteral("1");
    r.VoucherNr = 110001;
    // One date serves as issue, maturity and start of the period, so a single argument puts the
    // whole receivable inside or after the year.
    r.IssueDate = r.MaturityDate = r.FromPeriod = period;
    r.ToPeriod = NullDate;
    r.Payment = payment;
    r.PaidAmount = paid;
    r.Description = QStringLiteral("Pohľadávka");
    r.ReminderId = NullId;
    r.PenaltyId = NullId;
    return r;
}

// Adds nothing of its own: the house, its owners and Run() come from the base.
class StatementsReport : public TAllocationRunTest {};

// The balance of a statement and the receivables, by the owners' cases.
TEST_F(StatementsReport, BalancesOfStatementsAndOpenReceivables)
{
    // The house is read from the database, while the statements and receivables are written by
    // hand, so the amounts need no allocation run.
    TStatementsReportSource source;
    GetEntries(&source.Entries);
    GetRooms(&source.Rooms);
    GetOwners(&source.Owners);
    GetPersons(&source.Persons);
    source.Statements = {
        {1, Novak.OwnerId, 50, QString()}, {2, Toth.OwnerId, -12, QString()}, {3, Varga.OwnerId, 10, QString()}};
    // The open part is the payment less what was paid, a null paid amount counting as nothing: 45
    // - 15 = 30 for Novák, 25 for Varga. Varga's 100 falls after YearEnd and is left out,
    // otherwise his receivable would be 125.
    source.Receivables = {
        AReceivable(Novak.OwnerId, D(2011, 5, 1), 45, 15),          // 30,00 open
        AReceivable(Varga.OwnerId, D(2011, 5, 1), 25, NullAmount),  // nothing paid
        AReceivable(Varga.OwnerId, D(2012, 1, 1), 100, NullAmount), // of a later year
        AReceivable(Toth.OwnerId, D(2011, 5, 1), 20, 20),           // paid
    };
    const std::vector<TStatementsReportRow> rows = BuildStatementsReport(source, YearEnd);
    // Must stop the test on a mismatch, because the loop below indexes expected by the number of
    // rows.
    ASSERT_EQ(rows.size(), 3u);
    const struct {
        QString Name;
        // The sign picks the column and the amount keeps it. The balance is the statement less the
        // receivable: 50 - 30 = 20 goes over, 10 - 25 = -15 goes under, although Varga's statement
        // itself was over.
        double Over, Under, Receivable, OverBalance, UnderBalance;
    } expected[] = {
        {QStringLiteral("Novák"), 50, 0, 30, 20, 0},
        {QStringLiteral("Tóth"), 0, -12, 0, 0, -12},
        {QStringLiteral("Varga"), 10, 0, 25, 0, -15},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].Name.toStdString());
        EXPECT_EQ(rows[i].FullName, expected[i].Name);
        EXPECT_EQ(rows[i].EntryName, QStringLiteral("Lipová 12"));
        EXPECT_DOUBLE_EQ(rows[i].OverStatement, expected[i].Over);
        EXPECT_DOUBLE_EQ(rows[i].UnderStatement, expected[i].Under);
        EXPECT_DOUBLE_EQ(rows[i].Receivable, expected[i].Receivable);
        EXPECT_DOUBLE_EQ(rows[i].OverBalance, expected[i].OverBalance);
        EXPECT_DOUBLE_EQ(rows[i].UnderBalance, expected[i].UnderBalance);
    }
    EXPECT_EQ(rows[0].FloorRoom, QStringLiteral("1 - Byt 1"));

    // Printed: the zeros empty but in the receivables' column.
    TStatementsReport report(rows, {QStringLiteral("SVB Lipová"), QString(), 2011}, false);
    // simplified() turns line breaks and hard spaces into single spaces, so the cells of a row
    // read as one string. Empty cells leave no trace: Novák's six amounts print as three.
    const QString text = PdfTextOf(report.Prepare()).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Novák 50,00 30,00 20,00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Tóth -12,00 0,00 -12,00"))) << text.toStdString();
}

// The statements of the allocation's house with a receivable of Tóth.
TEST_F(StatementsReport, PrintsAsItsReferenceAndTheDialogKeepsItsChoice)
{
    ASSERT_TRUE(Run().Committed);
    TTransaction tx;
    tx.StartTransaction();
    TReceivableRec receivable = AReceivable(Toth.OwnerId, D(2011, 10, 1), 30, 0);
    InsertReceivable(&tx, receivable);
    // Committed before the source is loaded, so that the load finds the receivable.
    tx.Commit();
    const std::vector<TStatementsReportRow> rows =
        BuildStatementsReport(LoadStatementsReportSource(TBookkeeping::SingleEntry), YearEnd);
    // One row for each owner with a statement; Bielik has none.
    ASSERT_EQ(rows.size(), 5u);
    TStatementsReport report(rows, {QStringLiteral("SVB Lipová"), QStringLiteral("Lipová 12\n811 01 Bratislava"), 2011},
                             false);
    // Fixed so that the reference files and the printed date below do not change with the day of
    // the run.
    report.Report.printDate = QDate(2012, 1, 20);
    const TPreparedReport out = report.Prepare();
    ExpectMatchesGolden(DumpPreparedReport(out), QStringLiteral("statements/golden/statements-report.txt"));
    ExpectMatchesGolden(DumpReportSheet(ReportSheetOf(out)),
                        QStringLiteral("statements/golden/statements-report-cells.txt"));
    SaveScreenshot(ReportPagePicture(out.pages[0]), QStringLiteral("statements-report.png"));
    const QString text = PdfTextOf(out).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Za rok: 2011")));
    EXPECT_TRUE(text.contains(QStringLiteral("CELKOM")));
    EXPECT_TRUE(text.contains(QStringLiteral("Dňa 20.1.2012")));
    EXPECT_EQ(text.count(QStringLiteral("Horváth")), 1);

    // Has to exist before the dialog prints, as it gathers the reports that are checked below.
    TShownReports shown;
    // Starts as false, so the true found at the end can only come from the box ticked in the
    // dialog.
    DbSettings.Statmnts_EntryOnNewPage = false;
    {
        TfrxStatements dialog(TReportMode::Print);
        dialog.show();
        SaveScreenshot(dialog, QStringLiteral("statements-report-dialog.png"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tlač"));
        EXPECT_TRUE(dialog.btnPrint->isDefault());
        EXPECT_EQ(dialog.focusWidget(), dialog.chkbxEntryOnNewPage);
        dialog.chkbxEntryOnNewPage->setChecked(true);
        dialog.btnPrint->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    ASSERT_EQ(shown.Printed.size(), 1u);
    EXPECT_TRUE(shown.Previewed.empty());
    EXPECT_EQ(shown.Printed[0].name, QStringLiteral("Sumár vyúčtovaní"));
    EXPECT_TRUE(PdfTextOf(shown.Printed[0]).contains(QStringLiteral("30,00")));
    EXPECT_TRUE(DbSettings.Statmnts_EntryOnNewPage);
    // The fallback is false, so a key that was never written fails here.
    EXPECT_TRUE(dmDBGlobal->GetSysBoolean(QStringLiteral("Statmnts_EntryOnNewPage"), false));
}

// Amounts of millions and of billions, an owner's and the totals: each
// prints whole on one line in its column, its minus and first digit too.
TEST_F(StatementsReport, AmountsOfMillionsAndBillionsPrintWholeOnOneLine)
{
    const struct {
        double Owner;
        const char *Each, *Total; // the total of two owners
        const char *Picture;
    } cases[] = {
        {-4938271.6, "-4 938 271,60", "-9 876 543,20", "statements-report-millions.png"},
        {-557772262.55, "-557 772 262,55", "-1 115 544 525,10", "statements-report-billions.png"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Total);
        std::vector<TStatementsReportRow> rows;
        for (const char *name : {"Novák", "Tóth"}) {
            TStatementsReportRow row;
            row.EntryName = QStringLiteral("Lipová 12");
            row.FloorRoom = QStringLiteral("1 - Byt 1");
            row.FullName = QString::fromUtf8(name);
            // Rows made by hand can fill the over and under columns at once, which a built row
            // never does, so every amount column is tested at its width. The over columns take the
            // opposite sign and print without the minus.
            row.Difference = row.UnderStatement = row.Receivable = row.UnderBalance = c.Owner;
            row.OverStatement = row.OverBalance = -c.Owner;
            rows.push_back(row);
        }
        TStatementsReport report(rows, {QStringLiteral("SVB Lipová"), QString(), 2011}, false);
        const TPreparedReport out = report.Prepare();
        SaveScreenshot(ReportPagePicture(out.pages[0]), QString::fromLatin1(c.Picture));
        const QStringList wide = AmountsNotOnOneLine(out);
        EXPECT_TRUE(wide.isEmpty()) << wide.join(u'\n').toStdString();
        // The thousands are parted by hard spaces, made plain here to match the literals. Line
        // breaks stay, so an amount broken over two lines would not be counted.
        const QString text = PdfTextOf(out).replace(QChar(0xA0), u' ');
        // The negative amount stands in three columns: under statement, receivable and under
        // balance. That gives three totals, and six single amounts for the two owners.
        EXPECT_EQ(text.count(QString::fromLatin1(c.Total)), 3) << text.toStdString();
        EXPECT_EQ(text.count(QString::fromLatin1(c.Each)), 6) << text.toStdString();
    }
}

// No statement yet: the headers only.
TEST_F(StatementsReport, WithoutStatementsOnlyTheHeadersPrint)
{
    // Run() is not called here, so the database holds no statements.
    const std::vector<TStatementsReportRow> rows =
        BuildStatementsReport(LoadStatementsReportSource(TBookkeeping::SingleEntry), YearEnd);
    EXPECT_TRUE(rows.empty());
    TStatementsReport report(rows, {QStringLiteral("SVB Lipová"), QString(), 2011}, false);
    const TPreparedReport out = report.Prepare();
    // Even without rows a page is prepared, which carries the title.
    ASSERT_EQ(out.PageCount(), 1);
    const QString text = PdfTextOf(out);
    EXPECT_TRUE(text.contains(QStringLiteral("Sumár vyúčtovaní")));
    EXPECT_FALSE(text.contains(QStringLiteral("Lipová 12")));
}

// The statements tab drops the summary down from "Náhľad" and "Tlač" once
// there are statements.
TEST_F(StatementsReport, TheStatementsTabOpensIt)
{
    TfrmStatements tab;
    tab.show();
    tab.Activate();
    EXPECT_FALSE(tab.actnPreview->isEnabled());
    EXPECT_FALSE(tab.actnStatementsFrx->isEnabled());
    ASSERT_TRUE(Run().Committed);
    // The tab has to be activated again to take notice of statements made since the last time.
    tab.Activate();
    ASSERT_TRUE(tab.actnStatementsFrx->isEnabled());
    // Both menus share one action, and the menu that is open decides between preview and print. It
    // must therefore be up when the action is triggered, and hidden before the next round.
    for (const char *name : {"popupPreview", "popupPrint"}) {
        SCOPED_TRACE(name);
        auto *menu = tab.findChild<QMenu *>(QString::fromLatin1(name));
        ASSERT_NE(menu, nullptr);
        menu->popup(QPoint(0, 0));
        QString caption;
        // Set before the trigger, because the modal dialog holds that call until it is closed. If
        // no dialog opened, the caption would stay empty and the comparison would fail.
        OnNextModal([&](TfrxStatements *opened) {
            caption = opened->windowTitle();
            opened->reject();
        });
        tab.actnStatementsFrx->trigger();
        menu->hide();
        EXPECT_EQ(caption, QString::fromLatin1(name) == QStringLiteral("popupPreview") ? QStringLiteral("Náhľad")
                                                                                       : QStringLiteral("Tlač"));
    }
}

} // namespace
