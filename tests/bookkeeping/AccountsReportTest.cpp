// The printed chart of accounts: its rows as a table, the prepared report
// with and without the classes and groups against reference files, its
// PDF text, and its dialog's preview and print.

#include "bookkeeping/reports/AccountsReport.h"
#include "bookkeeping/reports/AccountsReportDlg.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportDump.h"
#include "core/report/ReportSheet.h"
#include "core/state/OpenedDatabase.h"
#include "tests/support/CaughtMessages.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/PdfText.h"
#include "tests/support/ReportPagePicture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ShownReports.h"
#include "tests/support/TestDatabase.h"

#include <QCheckBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
// The last value is the transfer account, with -1 for none: 315100 points to 315300, and its
// expected row below shows that number, while the -1 accounts show a blank. Types 1, 3 and 4 read
// as Aktívny, Nákladový and Výnosový, and 518100 alone has the taxable flag set.
const std::vector<TAccountRec> KReportAccounts{
    {211000, QStringLiteral("Pokladnica"), 1, false, 0, -1},
    {221100, QStringLiteral("Bežný účet"), 1, false, 0, -1},
    {315100, QStringLiteral("Predpisy mesačných záloh"), 1, false, 0, 315300},
    {315300, QStringLiteral("Pohľadávky z vyúčtovania"), 1, false, 0, -1},
    {518000, QStringLiteral("Ostatné služby"), 3, false, 0, -1},
    {518100, QStringLiteral("Upratovanie"), 3, true, 0, 518000},
    {647000, QStringLiteral("Osobitné výnosy (správa domu)"), 4, false, 0, -1}};
// Classes are keyed in hundreds: class 200 has to be found for 211000 and 221100, whose rows show
// it as 2.
const std::vector<TAccountClassRec> KClasses{{200, QStringLiteral("Finančné účty")},
                                             {300, QStringLiteral("Zúčtovacie vzťahy")},
                                             {500, QStringLiteral("Náklady")},
                                             {600, QStringLiteral("Výnosy")}};
// Groups reuse the account record with a three-digit number, so 210 is the group that the row of
// 211000 shows as 21. Each group here has at least one account above.
const std::vector<TAccountRec> KChart{{210, QStringLiteral("Peniaze"), 0, false, 0, 0},
                                      {220, QStringLiteral("Účty v bankách"), 0, false, 0, 0},
                                      {310, QStringLiteral("Pohľadávky"), 0, false, 0, 0},
                                      {510, QStringLiteral("Služby"), 0, false, 0, 0},
                                      {640, QStringLiteral("Ostatné výnosy"), 0, false, 0, 0}};
// Fixed name, address and year, so the dumps can be compared with stored reference files. The
// address holds several lines separated by CR LF.
const TAccountsReportHeader KHeader{QStringLiteral("SVB Lipová"),
                                    QStringLiteral("Lipová 12\r\n010 01 Žilina\r\nIČO: 12345678\r\nDIČ: 2020123456"),
                                    2011};

// Builds a new report for each call, so the variant with classes and the one without share nothing
// but the rows and the header.
TPreparedReport Prepared(const std::vector<TAccountReportRow> &rows, bool withClasses)
{
    TAccountsReport report(rows, KHeader, withClasses);
    // Has to be set before Prepare, so that the prepared pages do not depend on the day the test
    // runs.
    report.Report.printDate = QDate(2011, 12, 31);
    return report.Prepare();
}
} // namespace

// Joins the fields of each row into one line, so a single comparison covers their content and
// order, and a failure shows whole rows.
TEST(AccountsReport, RowsCarryClassGroupTypeActivityAndTransfer)
{
    const std::vector<TAccountReportRow> rows = BuildAccountReportRows(KReportAccounts, KClasses, KChart);
    // One row per account: classes and groups become fields of the rows, not rows of their own.
    ASSERT_EQ(rows.size(), KReportAccounts.size());
    QStringList lines;
    // Blank fields keep their bars, so a missing value cannot shift the next one: 211000 ends in
    // "|||first" because both its tax text and its transfer account are empty.
    for (const TAccountReportRow &r : rows)
        lines << QStringList{QString::number(r.AccountClassId),
                             r.AccountClassName,
                             r.AccountGroupId,
                             r.AccountGroupName,
                             r.AccountId,
                             r.AccountType,
                             r.IsTaxable,
                             r.TransferAccId,
                             r.FirstOfClass ? QStringLiteral("first") : QString()}
                     .join(QLatin1Char('|'));
    // The tax text appears for cost and revenue accounts only; the balance accounts leave it blank
    // although their flag is false as well. "first" marks the change of class, so 315100 has it
    // and 315300, in the same class 3, does not.
    EXPECT_EQ(
        lines,
        (QStringList{
            QStringLiteral("2|Finančné účty|21|Peniaze|211000|Aktívny  (Súvahový)|||first"),
            QStringLiteral("2|Finančné účty|22|Účty v bankách|221100|Aktívny  (Súvahový)|||"),
            QStringLiteral("3|Zúčtovacie vzťahy|31|Pohľadávky|315100|Aktívny  (Súvahový)||315300|first"),
            QStringLiteral("3|Zúčtovacie vzťahy|31|Pohľadávky|315300|Aktívny  (Súvahový)|||"),
            QStringLiteral("5|Náklady|51|Služby|518000|Nákladový  (Výsledkový)|Hlavná nezdaňovaná||first"),
            QStringLiteral("5|Náklady|51|Služby|518100|Nákladový  (Výsledkový)|Podnikateľská zdaňovaná|518000|"),
            QStringLiteral("6|Výnosy|64|Ostatné výnosy|647000|Výnosový  (Výsledkový)|Hlavná nezdaňovaná||first")}));
}

TEST(AccountsReport, PreparedWithAndWithoutClassesMatchTheReference)
{
    // Both variants are prepared from these same rows, so only the withClasses switch can make
    // their dumps differ.
    const std::vector<TAccountReportRow> rows = BuildAccountReportRows(KReportAccounts, KClasses, KChart);
    const TPreparedReport plain = Prepared(rows, false);
    ExpectMatchesGolden(DumpPreparedReport(plain), "bookkeeping/golden/accounts.txt");
    ExpectMatchesGolden(DumpReportSheet(ReportSheetOf(plain)), "bookkeeping/golden/accounts-cells.txt");
    const TPreparedReport classes = Prepared(rows, true);
    ExpectMatchesGolden(DumpPreparedReport(classes), "bookkeeping/golden/accounts-classes.txt");
    // The PDF is made from the variant with classes, since the class name looked for below is a
    // heading of that variant. The words contain Slovak letters, so they also have to survive the
    // way into the PDF and back.
    const QString text = PdfTextOf(classes);
    EXPECT_TRUE(text.contains(QStringLiteral("Účtový rozvrh")));
    EXPECT_TRUE(text.contains(QStringLiteral("Zúčtovacie vzťahy")));
    EXPECT_TRUE(text.contains(QStringLiteral("Podnikateľská zdaňovaná")));
    // The picture below takes page 0, so an empty report has to stop the test here.
    ASSERT_FALSE(classes.pages.empty());
    SaveScreenshot(ReportPagePicture(classes.pages[0]), "accounts-report-classes.png");
    SaveScreenshot(ReportPagePicture(plain.pages[0]), "accounts-report.png");
}

TEST(AccountsReport, DialogPreviewsAndPrintsTheChart)
{
    // The database comes first because GetAccounts reads from it, and the two catchers must exist
    // before a dialog opens to collect what it shows.
    TTestDatabase db(TTestDatabase::Schema::DoubleEntry);
    TCaughtMessages messages;
    TShownReports shown;
    std::vector<TAccountRec> accounts;
    GetAccounts(&accounts);
    {
        // The class box starts unticked. This dialog ticks it, while the print dialog below leaves
        // it alone, which is what makes the two outputs differ.
        TfrxAccounts dialog(TReportMode::Preview, accounts);
        EXPECT_FALSE(dialog.chkbxAccountClasses->isChecked());
        dialog.chkbxAccountClasses->setChecked(true);
        dialog.btnPreview->click();
    }
    {
        TfrxAccounts dialog(TReportMode::Print, accounts);
        dialog.btnPrint->click();
    }
    // Exactly one of each also shows that the preview did not print and the print did not preview;
    // the indexing below relies on it.
    ASSERT_EQ(shown.Previewed.size(), 1u);
    ASSERT_EQ(shown.Printed.size(), 1u);
    // The preview with the classes and groups, the print without them.
    const QString previewed = DumpPreparedReport(shown.Previewed[0]);
    // This account is not among the constants above, so it can only come from the database. The
    // quotes are part of the search, so the text must stand alone in the dump.
    EXPECT_TRUE(previewed.contains(QStringLiteral("\"Peniaze na ceste\""))) << previewed.toStdString();
    EXPECT_TRUE(previewed.contains(QStringLiteral("\"2  Finančné účty\"")));
    EXPECT_FALSE(DumpPreparedReport(shown.Printed[0]).contains(QStringLiteral("\"2  Finančné účty\"")));
    EXPECT_TRUE(messages.Messages.empty());
}
