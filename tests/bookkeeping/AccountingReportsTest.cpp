// The printed journal, general ledger and account movements: the prepared
// reports of a small journal against reference files, their PDF text and
// spreadsheet, and the dialog with its period and its preview built from
// the documents of a database.

#include "bookkeeping/reports/AccountingReports.h"
#include "AccountingJournalFixture.h"
#include "OpenedYearScope.h"
#include "bookkeeping/reports/AccountingReportDlg.h"
#include "core/report/ReportDump.h"
#include "core/report/ReportSheet.h"
#include "core/state/ClosingAccounts.h"
#include "core/ui/DatePicker.h"
#include "tests/support/CaughtMessages.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/KeyboardReach.h"
#include "tests/support/PdfText.h"
#include "tests/support/ReportPagePicture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ShownReports.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A fixed header for the three reference reports: the association, its address lines and the
// period line. The period line has the same form as the one the dialog prints, see
// PeriodEndsOnTheLastDayOfItsLastMonth.
const TAccountingReportHeader KAccountingHeader{
    QStringLiteral("SVB Lipová"), QStringLiteral("Lipová 12\r\n010 01 Žilina\r\nIČO: 12345678\r\nDIČ: 2020123456"),
    QStringLiteral("Účt. obdobie:  01.01. - 31.12.2011")};

// A template because the three report classes have different types; it needs a Report member with
// a printDate, and Prepare(). The date is set before Prepare() so that the prepared pages carry it
// and the reference files do not depend on the day of the run.
template <class TReportOf> TPreparedReport PreparedAccounting(TReportOf &report)
{
    report.Report.printDate = QDate(2011, 12, 31);
    return report.Prepare();
}

} // namespace

// The reports are built here straight from the row builders and the report classes, without dialog
// or database, so a difference from a reference file comes from the rows or the layout and not
// from collecting documents.
TEST(AccountingReports, PreparedReportsMatchTheReference)
{
    const std::vector<TAccountRec> accounts = SmallJournalAccounts();
    const TJournalList lines = SmallJournal();

    const std::vector<TJournalReportRow> journalRows = BuildJournalReportRows(lines);
    TJournalReport journal(journalRows, KAccountingHeader);
    const TPreparedReport journalOut = PreparedAccounting(journal);
    ExpectMatchesGolden(DumpPreparedReport(journalOut), "bookkeeping/golden/accounting-journal.txt");
    // The preview's outline lists the days.
    ASSERT_EQ(journalOut.outline.size(), 5u);
    // The journal starts with the opening balances posted on 1 January, so that day heads the
    // outline.
    EXPECT_EQ(journalOut.outline[0].text, QStringLiteral("01.01.2011"));

    // The period is the whole year, so the opening columns hold the opening balances alone and the
    // turnovers run to 31 December.
    const std::vector<TLedgerRow> ledgerRows = BuildLedgerRows(lines, accounts, D(2011, 1, 1), D(2011, 12, 31));
    TLedgerReport ledger(ledgerRows, KAccountingHeader);
    const TPreparedReport ledgerOut = PreparedAccounting(ledger);
    ExpectMatchesGolden(DumpPreparedReport(ledgerOut), "bookkeeping/golden/accounting-ledger.txt");
    // The spreadsheet and the PDF text below are both derived from the same prepared ledger as the
    // text dump, so the three checks tell a fault in the report from one in an export.
    ExpectMatchesGolden(DumpReportSheet(ReportSheetOf(ledgerOut)), "bookkeeping/golden/accounting-ledger-cells.txt");
    const QString ledgerText = PdfTextOf(ledgerOut);
    EXPECT_TRUE(ledgerText.contains(QStringLiteral("Hlavná kniha")));
    EXPECT_TRUE(ledgerText.contains(QStringLiteral("SPOLU")));

    // The whole journal goes in, with its opening lines. They move 701000 as well, which makes six
    // accounts in the outline: 211000, 221000, 321000, 518000, 647000 and 701000.
    const std::vector<TMovementRow> movementRows = BuildMovementRows(lines, accounts);
    TAccountMovementsReport movements(movementRows, KAccountingHeader);
    const TPreparedReport movementsOut = PreparedAccounting(movements);
    ExpectMatchesGolden(DumpPreparedReport(movementsOut), "bookkeeping/golden/accounting-movements.txt");
    // The outline lists the accounts that have movements.
    ASSERT_EQ(movementsOut.outline.size(), 6u);
    // Accounts run in ascending number, so 221000 follows 211000. An entry is the number, two
    // spaces and the name.
    EXPECT_EQ(movementsOut.outline[1].text, QStringLiteral("221000  Bežný účet"));

    SaveScreenshot(ReportPagePicture(journalOut.pages[0]), "accounting-journal-report.png");
    SaveScreenshot(ReportPagePicture(ledgerOut.pages[0]), "accounting-ledger.png");
    SaveScreenshot(ReportPagePicture(movementsOut.pages[0]), "accounting-movements.png");
}

namespace {

// Opens the report dialog on a year with two bank payments. Account names and opening balances are
// put into the database, while posting rules, the bank account and the entries are handed over in
// Sources. What the dialog says is caught in Messages, and what it previews or prints lands in
// Shown, so the tests read finished reports instead of a window or a printer.
class AccountingReportDialog : public ::testing::Test {
protected:
    // Declared first, so the database is ready before the other members are constructed and is
    // destroyed after them.
    TTestDatabase Db{TTestDatabase::Schema::DoubleEntry};
    // The year the dialog takes its period from. A test may open another one in an inner scope for
    // a while.
    TOpenedYear Year{2011};
    TStatutorySources Sources;
    TCaughtMessages Messages;
    TShownReports Shown;

    void SetUp() override
    {
        // This setting is shared by the whole program and outlives the fixture, hence the reset in
        // TearDown.
        SetClosingAccounts(true);
        // Zeroing the balances first leaves the bank's 5000 as the one opening balance. "Update or
        // insert" works whether or not the schema already brings the account. No statement adds
        // 548000, which the warning test relies on.
        Db.Exec({
            QStringLiteral("update Accounts set InitialBalance = 0"),
            QStringLiteral("update or insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance) "
                           "values (221000, 'Bežný účet', 1, 0, 5000)"),
            QStringLiteral("update or insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance) "
                           "values (518000, 'Ostatné služby', 3, 0, 0)"),
            QStringLiteral("update or insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance) "
                           "values (602000, 'Tržby z nájmu', 4, 0, 0)"),
        });
        // Makes a posting rule for a purpose. A side given as -1 is filled from the entry's bank
        // account: purpose 33 with debit 548000 and credit -1 is printed as "548000   221000".
        const auto posting = [](int32_t purpose, const char *name, int32_t debit, int32_t credit) {
            TAccountPlanRec r;
            r.PurposeId = purpose;
            r.Name = QString::fromUtf8(name);
            r.DebitAccId = debit;
            r.CreditAccId = credit;
            return r;
        };
        Sources.AccountPlans = {posting(30, "Služby", 518000, -1), posting(33, "Poistenie", 548000, -1)};
        TBankAccountRec bank;
        // The entries below refer to this record by BankAccountId 1; through it their open side is
        // posted to 221000.
        bank.BankAccountId = 1;
        bank.AccountTag = QStringLiteral("B");
        bank.AccountId = 221000;
        Sources.BankAccounts = {bank};
        // Appends one bank entry. The number comes from the list's size, so the first entry gets 1
        // and the next 2, and voucher and sequence numbers repeat it. A test that adds an entry by
        // hand has to go on from 3.
        const auto entry = [&](int month, int day, int32_t purpose, double payment) {
            TBookEntryRec e;
            e.BookEntryId = static_cast<int32_t>(Sources.BookEntries.size()) + 1;
            e.BankAccountId = 1;
            e.VoucherTypeId = 1;
            e.EntryDate = D(2011, month, day);
            e.FromPeriod = D(2011, month, 1);
            e.PurposeId = purpose;
            e.VoucherNr = e.SequenceNr = e.BookEntryId;
            e.Payment = payment;
            Sources.BookEntries.push_back(e);
        };
        // 700 in February and 80 in April: the whole year turns over 780 on 518000, while a ledger
        // from April opens with 700 and turns over 80.
        entry(2, 10, 30, 700);
        entry(4, 20, 30, 80);
    }
    void TearDown() override { SetClosingAccounts(false); }

    // The texts of a report in printing order.
    static QStringList PrintedTexts(const TPreparedReport &report)
    {
        // Items that are not text are left out, so neighbouring texts keep fixed distances and a
        // test can find a cell by its offset from the account number.
        QStringList texts;
        for (const TPreparedPage &page : report.pages)
            for (const TPreparedItem &item : page.items)
                if (item.kind == TObjectKind::Text)
                    texts << item.text;
        return texts;
    }
};

} // namespace

TEST_F(AccountingReportDialog, PeriodRunsFromJanuaryToDecemberAndDecemberAloneClearsTheBox)
{
    TfrxAccountingReport dialog(TAccountingReport::Ledger, TReportMode::Preview, Sources);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Náhľad"));
    EXPECT_TRUE(dialog.chkbxToPeriod->isChecked());
    EXPECT_EQ(dialog.Period().From, D(2011, 1, 1));
    EXPECT_EQ(dialog.Period().To, D(2011, 12, 31));
    // The pickers hold a month by a day inside it. The last month's picker stops at 28 December, a
    // day number that exists in every month, and Period() still extends it to the 31st.
    EXPECT_EQ(dialog.dtFromPeriod->MaxDate(), D(2011, 12, 1));
    EXPECT_EQ(dialog.dtToPeriod->MaxDate(), D(2011, 12, 28));

    // Moving the start leaves the end alone: April to December.
    dialog.dtFromPeriod->SetDate(D(2011, 4, 1));
    EXPECT_TRUE(dialog.chkbxToPeriod->isChecked());
    EXPECT_EQ(dialog.Period().From, D(2011, 4, 1));
    EXPECT_EQ(dialog.Period().To, D(2011, 12, 31));

    // After December there is no later month to choose, so the box is cleared and disabled, and
    // the period's end is taken from the first month: 1 to 31 December.
    dialog.dtFromPeriod->SetDate(D(2011, 12, 1));
    EXPECT_FALSE(dialog.chkbxToPeriod->isChecked());
    EXPECT_FALSE(dialog.chkbxToPeriod->isEnabled());
    EXPECT_EQ(dialog.Period().From, D(2011, 12, 1));
    EXPECT_EQ(dialog.Period().To, D(2011, 12, 31));
    SaveScreenshot(dialog, "accounting-ledger-dialog.png");
}

// Each dialog names its report in its box and chooses its period beside
// "Účt. obdobie" with a box without a caption. The first month has the
// focus.
TEST_F(AccountingReportDialog, EachDialogNamesItsReportAndFocusesTheFirstMonth)
{
    // The two balance sheets share the title "Súvaha", so the object name is what tells them
    // apart.
    const struct {
        TAccountingReport Kind;
        const char *Name, *Title;
    } cases[] = {
        {TAccountingReport::Journal, "frxJournal", "Účtovný denník"},
        {TAccountingReport::Ledger, "frxLedger", "Hlavná kniha"},
        {TAccountingReport::AccountMovements, "frxAccountMovements", "Pohyby na účtoch"},
        {TAccountingReport::BalanceSheet07, "frxBalanceSheet07", "Súvaha"},
        {TAccountingReport::BalanceSheet08, "frxBalanceSheet08", "Súvaha"},
        {TAccountingReport::ProfitAndLoss, "frxProfitAndLoss", "Výkaz ziskov a strát"},
    };
    for (const auto &c : cases) {
        TfrxAccountingReport dialog(c.Kind, TReportMode::Print, Sources);
        EXPECT_EQ(dialog.objectName(), QString::fromLatin1(c.Name));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tlač"));
        EXPECT_EQ(dialog.grpbxReport->title(), QString::fromUtf8(c.Title)) << c.Name;
        EXPECT_EQ(dialog.lbFromPeriod->text(), QStringLiteral("Účt. obdobie")) << c.Name;
        EXPECT_EQ(dialog.chkbxToPeriod->text(), QString()) << c.Name;
        EXPECT_TRUE(dialog.btnPrint->isDefault()) << c.Name;
        // The dialog is not shown here. For a hidden window, focusWidget() gives the child that
        // will get the focus once the window is activated.
        EXPECT_EQ(dialog.focusWidget(), dialog.dtFromPeriod) << c.Name;
        EXPECT_EQ(dialog.Period().From, D(2011, 1, 1)) << c.Name;
        EXPECT_EQ(dialog.Period().To, D(2011, 12, 31)) << c.Name;
    }
}

// The keyboard reaches every choice and button: Tab from the first month
// goes through the box, the last month and the three buttons.
TEST_F(AccountingReportDialog, TabReachesEveryChoiceAndButton)
{
    TfrxAccountingReport dialog(TAccountingReport::Journal, TReportMode::Preview, Sources);
    // Tab moves the focus in an active window, so the test stops here if the dialog could not
    // become active.
    ASSERT_TRUE(ShowActive(&dialog));
    dialog.dtFromPeriod->setFocus();
    const std::vector<QWidget *> reached = TabWalk();
    // The members have different widget classes; the spelled-out list type converts them to their
    // common base for the loop.
    for (QWidget *w : std::initializer_list<QWidget *>{dialog.chkbxToPeriod, dialog.dtToPeriod, dialog.btnPreview,
                                                       dialog.btnPrint, dialog.btnCancel})
        EXPECT_TRUE(TabReaches(reached, w)) << w->objectName().toStdString();
    // Escape goes to whichever widget the walk ended on. It must close the dialog from there
    // without producing a preview.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(Shown.Previewed.empty());
}

// The period ends on the last day of its last month: February of a leap
// year and of a common one, a month of 30 days, the year's last day.
TEST_F(AccountingReportDialog, PeriodEndsOnTheLastDayOfItsLastMonth)
{
    const struct {
        int Year, FromMonth, ToMonth; // ToMonth 0: the box cleared
        TDateTime To;
        const char *Printed;
    } cases[] = {
        {2008, 2, 0, D(2008, 2, 29), "Účt. obdobie:  01.02. - 29.02.2008"},
        {2011, 2, 0, D(2011, 2, 28), "Účt. obdobie:  01.02. - 28.02.2011"},
        {2011, 1, 4, D(2011, 4, 30), "Účt. obdobie:  01.01. - 30.04.2011"},
        {2009, 11, 12, D(2009, 12, 31), "Účt. obdobie:  01.11. - 31.12.2009"},
    };
    for (const auto &c : cases) {
        // Opened inside the loop and before the dialog, so the dialog sees the case's year from
        // its construction until it is destroyed; the fixture's 2011 lies underneath.
        const TOpenedYear year(c.Year);
        TfrxAccountingReport dialog(TAccountingReport::Ledger, TReportMode::Preview, Sources);
        dialog.dtFromPeriod->SetDate(D(c.Year, c.FromMonth, 1));
        // With ToMonth 0 a click clears the box and the period is the first month alone. Otherwise
        // the 28th is set as the day, and Period() has to widen it: 28 April becomes 30 April.
        if (c.ToMonth == 0)
            dialog.chkbxToPeriod->click();
        else
            dialog.dtToPeriod->SetDate(D(c.Year, c.ToMonth, 28));
        EXPECT_EQ(dialog.chkbxToPeriod->isChecked(), c.ToMonth != 0) << c.Printed;
        EXPECT_EQ(dialog.Period().From, D(c.Year, c.FromMonth, 1)) << c.Printed;
        EXPECT_EQ(dialog.Period().To, c.To) << c.Printed;
        dialog.btnPreview->click();
        ASSERT_FALSE(Shown.Previewed.empty());
        EXPECT_TRUE(PrintedTexts(Shown.Previewed.back()).contains(QString::fromUtf8(c.Printed))) << c.Printed;
    }
    // One preview for each click, and no others.
    EXPECT_EQ(Shown.Previewed.size(), std::size(cases));
}

// From April the ledger opens 518000 with February's 700; the whole year
// opens the bank with its opening balance alone.
TEST_F(AccountingReportDialog, LedgerPreviewOpensTheAccountsAtTheFirstMonth)
{
    // The previews are collected in this order: index 0 is the whole year, index 1 the ledger from
    // April.
    for (const int month : {1, 4}) {
        TfrxAccountingReport dialog(TAccountingReport::Ledger, TReportMode::Preview, Sources);
        dialog.dtFromPeriod->SetDate(D(2011, month, 1));
        dialog.btnPreview->click();
    }
    ASSERT_EQ(Shown.Previewed.size(), 2u);
    const QStringList year = PrintedTexts(Shown.Previewed[0]), april = PrintedTexts(Shown.Previewed[1]);
    EXPECT_TRUE(year.contains(QStringLiteral("Účt. obdobie:  01.01. - 31.12.2011")));
    EXPECT_TRUE(april.contains(QStringLiteral("Účt. obdobie:  01.04. - 31.12.2011")));
    const auto index = [](const QStringList &texts, const QString &text) { return texts.indexOf(text); };
    // After the row's number: opening debit, then the turnovers.
    const qsizetype yearRow = index(year, QStringLiteral("518000"));
    const qsizetype aprilRow = index(april, QStringLiteral("518000"));
    // A missing row gives -1, and the offsets below would then read unrelated cells, so the test
    // stops first.
    ASSERT_GE(yearRow, 0);
    ASSERT_GE(aprilRow, 0);
    // Column by column for 518000: opening debit 0,00 and debit turnover 700 + 80 = 780,00 for the
    // year; 700,00 and 80,00 from April.
    EXPECT_EQ(year[yearRow + 2], QStringLiteral("0,00"));
    EXPECT_EQ(year[yearRow + 3], QStringLiteral("780,00"));
    EXPECT_EQ(april[aprilRow + 2], QStringLiteral("700,00"));
    EXPECT_EQ(april[aprilRow + 3], QStringLiteral("80,00"));
    // 602000 has neither an opening balance nor a turnover.
    EXPECT_EQ(index(year, QStringLiteral("602000")), -1);
    // Both sides of the two entries, 518000 and 221000, are in the chart, so no warning is due.
    EXPECT_TRUE(Messages.Messages.empty());
}

// A posting to an account missing from the chart is told once, and the
// account has no row.
TEST_F(AccountingReportDialog, AccountMissingFromTheChartWarnsOnce)
{
    // A copy of the April payment with its own number and purpose 33, whose debit account 548000
    // the chart lacks.
    TBookEntryRec insurance = Sources.BookEntries.back();
    insurance.BookEntryId = insurance.VoucherNr = insurance.SequenceNr = 3;
    insurance.PurposeId = 33;
    insurance.Payment = 45;
    Sources.BookEntries.push_back(insurance);
    for (const TAccountingReport kind :
         {TAccountingReport::Journal, TAccountingReport::Ledger, TAccountingReport::AccountMovements}) {
        // Cleared for each report, so the count below shows that one report warns once, whatever
        // the previous one said.
        Messages.Messages.clear();
        TfrxAccountingReport dialog(kind, TReportMode::Print, Sources);
        dialog.btnPrint->click();
        ASSERT_EQ(Messages.Messages.size(), 1u);
        EXPECT_EQ(Messages.Messages[0].Caption, QStringLiteral("Upozornenie"));
        EXPECT_TRUE(Messages.Messages[0].Text.startsWith(QStringLiteral("POZOR:  Účet '548000'")));
    }
    ASSERT_EQ(Shown.Printed.size(), 3u);
    // The list is searched for whole texts: the journal prints both accounts as one text, so this
    // finds the pair, while the ledger is searched for the bare number. Printed holds the reports
    // in the loop's order.
    EXPECT_TRUE(PrintedTexts(Shown.Printed[0]).contains(QStringLiteral("548000   221000")));
    EXPECT_FALSE(PrintedTexts(Shown.Printed[1]).contains(QStringLiteral("548000")));
    // In the movements it is the contra account of the bank, with no header of its own.
    EXPECT_TRUE(PrintedTexts(Shown.Printed[2]).contains(QStringLiteral("548000")));
    // An outline text continues with the account's name, so its beginning is compared.
    for (const TOutlineEntry &account : Shown.Printed[2].outline)
        EXPECT_FALSE(account.text.startsWith(QStringLiteral("548000")));
}
