// The cash book, the bank account book and the book of internal vouchers:
// the opening balance across the changeover to the euro, the lines and sums
// as rows, each book against a reference file, and the dialogs.

#include "bookkeeping/reports/MoneyBookDlg.h"
#include "core/base/Currency.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportDump.h"
#include "tests/support/CaughtMessages.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/OpenedYearScope.h"
#include "tests/support/ReportPagePicture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ShownReports.h"
#include "tests/support/TestDatabase.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
// The cases build a small journal in memory, turn it into the rows of one book for a period, and
// compare the rows, the prepared report or what the dialogs hand over for preview and print. The
// amounts are chosen to make the euro conversion easy to follow: at 30.126 crowns to the euro,
// 3012.6 crowns are 100 euro and 3313.86 are 110. The accounts are addressed by their position in
// the journal's list, the entries by descriptions numbered in the order they were added.
constexpr int32_t KMbBank = 3;

TDateTime MbDate(int y, int m, int d)
{
    return EncodeDate(y, m, d);
}

// A journal in memory with its cash desk at Accounts[0] and one bank account at Accounts[1]. The
// tests rely on these positions, so a further account belongs at the end.
struct TMbJournal {
    std::vector<TBookEntryRec> Entries;
    std::vector<TBankAccountRec> Accounts;
    TMbJournal()
    {
        TBankAccountRec cash;
        cash.BankAccountId = 0;
        cash.InitialBalance = 3012.6; // crowns
        TBankAccountRec bank;
        bank.BankAccountId = KMbBank;
        bank.AccountTag = QStringLiteral("SLSP");
        bank.AccountName = QStringLiteral("Bežný účet");
        bank.AccountNr = QStringLiteral("1234567890");
        bank.BankCode = QStringLiteral("0900");
        bank.BankName = QStringLiteral("Slovenská sporiteľňa");
        bank.City = QStringLiteral("Žilina");
        bank.InitialBalance = 1000;
        Accounts = {cash, bank};
    }
    void Add(int32_t account, bool income, TDateTime date, double payment, double balance)
    {
        TBookEntryRec e;
        // Ids count from 1 over all accounts together, and the voucher number and description
        // follow them. The fifth entry is therefore voucher P-005 and "Doklad 5", though it is
        // only the third of the cash desk.
        e.BookEntryId = static_cast<int32_t>(Entries.size()) + 1;
        e.VoucherNr = e.BookEntryId;
        e.BankAccountId = account;
        e.IsIncome = income;
        e.EntryDate = date;
        e.Payment = payment;
        // Stored as given and not calculated, so the caller must keep the balances of an account
        // consistent.
        e.RunningBalance = balance;
        e.Description = QStringLiteral("Doklad %1").arg(e.BookEntryId);
        Entries.push_back(e);
    }
};

// A 2008 journal crossing into 2009: crowns until December, euro after.
TMbJournal MbChangeover()
{
    TMbJournal j;
    j.Add(0, true, MbDate(2008, 12, 10), 301.26, 3313.86);
    // The 3313.86 crowns of December are 110 euro, less 10 gives the balance of 100.
    j.Add(0, false, MbDate(2009, 1, 12), 10, 100);
    // 1050 is the initial 1000 plus 50 without a conversion. The February bank book is expected to
    // open with SkkToEur(1000) + 50, about 83.19, so its opening cannot come from this stored
    // balance.
    j.Add(KMbBank, true, MbDate(2009, 1, 20), 50, 1050);
    j.Add(-2, true, MbDate(2009, 2, 2), 7, 7);
    j.Add(0, true, MbDate(2009, 2, 3), 20, 120);
    j.Add(-2, false, MbDate(2009, 2, 4), 3, 4);
    return j;
}

// Both ends belong to the period: an entry dated on its last day is still in the book.
TDateRange MbMonths(TDateTime from, TDateTime to)
{
    return {from, to};
}

QString MbValue(const std::optional<double> &v)
{
    // A missing amount becomes "-" and a zero "0.00", so that the tests can tell a blank column
    // from an empty sum.
    return v ? QString::number(*v, 'f', 2) : QStringLiteral("-");
}

QStringList MbLineTexts(const TMoneyBookRows &rows)
{
    // One text for a line: number, voucher, description, income, expense and balance, parted by
    // bars. The opening line has neither number nor voucher, so its text starts with two bars.
    QStringList texts;
    for (const TMoneyBookLine &l : rows.Lines)
        texts << QStringList{l.LineNr,          l.VoucherNr,        l.Description,
                             MbValue(l.Income), MbValue(l.Expense), MbValue(l.Balance)}
                     .join(QLatin1Char('|'));
    return texts;
}
} // namespace

TEST(MoneyBookRows, OpeningBalanceAcrossTheChangeover)
{
    const TMbJournal j = MbChangeover();
    const TDateTime year2008 = MbDate(2008, 1, 1);
    // The income of 10 December is not yet in the opening of 1 December. On 1 January it is, and
    // 3313.86 crowns turn into 110 euro. By 1 February the expense of 10 leaves 100; a second
    // conversion would give about 3.32.
    const struct {
        const char *Case;
        TDateTime PeriodStart;
        double Opening;
    } cases[] = {
        {"January: the initial balance", MbDate(2008, 1, 1), 3012.6},
        {"in crowns before the euro", MbDate(2008, 12, 1), 3012.6},
        {"the first euro day converts", MbDate(2009, 1, 1), SkkToEur(3313.86)},
        {"converted once, at the first euro entry", MbDate(2009, 2, 1), SkkToEur(3313.86) - 10},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(MoneyBookOpeningBalance(j.Accounts[0], j.Entries, year2008, c.PeriodStart), c.Opening)
            << c.Case;
    // Only crown entries before a March start: the opening is still given in euro.
    TMbJournal crowns;
    // The only entry brings the 3012.6 crowns to 3313.86, so the opening in March 2009 must be 110
    // euro although no euro entry comes before it.
    crowns.Add(0, true, MbDate(2008, 6, 1), 301.26, 3313.86);
    EXPECT_DOUBLE_EQ(MoneyBookOpeningBalance(crowns.Accounts[0], crowns.Entries, year2008, MbDate(2009, 3, 1)),
                     SkkToEur(3313.86));
}

// A month's book holds the entries of its last day (29 February in a leap
// year, 31 December); the next month opens with them.
TEST(MoneyBookRows, MonthEndsAndTheYearEnd)
{
    TMbJournal j;
    // The balances run on from the initial 3012.6: plus 20, less 5, plus 7. Each expected opening
    // is the balance after the last entry before the period.
    j.Add(0, true, MbDate(2008, 2, 29), 20, 3032.6);
    j.Add(0, false, MbDate(2008, 3, 1), 5, 3027.6);
    j.Add(0, true, MbDate(2008, 12, 31), 7, 3034.6);
    const struct {
        TDateRange Period;
        double Opening;
        QStringList Lines;
    } cases[] = {
        {MbMonths(MbDate(2008, 2, 1), MbDate(2008, 2, 29)), 3012.6, {"Doklad 1"}},
        {MbMonths(MbDate(2008, 3, 1), MbDate(2008, 3, 31)), 3032.6, {"Doklad 2"}},
        {MbMonths(MbDate(2008, 2, 1), MbDate(2008, 3, 31)), 3012.6, {"Doklad 1", "Doklad 2"}},
        {MbMonths(MbDate(2008, 12, 1), MbDate(2008, 12, 31)), 3027.6, {"Doklad 3"}},
        {MbMonths(MbDate(2009, 1, 1), MbDate(2009, 1, 31)), SkkToEur(3034.6), {}},
    };
    for (const auto &c : cases) {
        const TMoneyBookRows rows =
            BuildMoneyBookRows(TMoneyBook::Cash, j.Accounts[0], j.Entries, j.Accounts, MbDate(2008, 1, 1), c.Period);
        QStringList lines;
        for (size_t k = 1; k < rows.Lines.size(); ++k)
            lines << rows.Lines[k].Description;
        EXPECT_EQ(lines, c.Lines) << c.Period.From;
        EXPECT_DOUBLE_EQ(rows.InitialBalance, c.Opening) << c.Period.From;
        // The opening line carries the first day of the period as its date, also in a month
        // without entries.
        EXPECT_EQ(rows.Lines.at(0).EntryDate, c.Period.From);
    }
}

TEST(MoneyBookRows, LinesAndSumsOfEachBook)
{
    const TMbJournal j = MbChangeover();
    const TDateRange feb = MbMonths(MbDate(2009, 2, 1), MbDate(2009, 2, 28));
    const TMoneyBookRows cash =
        BuildMoneyBookRows(TMoneyBook::Cash, j.Accounts[0], j.Entries, j.Accounts, MbDate(2008, 1, 1), feb);
    // Opening at 110 - 10 = 100, the book holds only the cash entry of 3 February. Its line number
    // counts within the period and is 1, while the voucher number P-005 comes from the entry.
    EXPECT_EQ(MbLineTexts(cash), (QStringList{"||Začiatočný zostatok|0.00|0.00|" + MbValue(SkkToEur(3313.86) - 10),
                                              "1|P-005|Doklad 5|20.00|0.00|120.00"}));
    EXPECT_DOUBLE_EQ(cash.FinalBalance(), cash.InitialBalance + 20);

    // A period without entries: the opening line and an equal closing balance.
    const TMoneyBookRows bank =
        BuildMoneyBookRows(TMoneyBook::Bank, j.Accounts[1], j.Entries, j.Accounts, MbDate(2008, 1, 1), feb);
    // Its crown initial balance converted at the first euro entry.
    EXPECT_EQ(MbLineTexts(bank), QStringList{"||Začiatočný zostatok|0.00|0.00|" + MbValue(SkkToEur(1000) + 50)});
    EXPECT_DOUBLE_EQ(bank.FinalBalance(), SkkToEur(1000) + 50);

    // The internal book: a blank, not 0, in the other direction; no balances.
    const TMoneyBookRows internal =
        BuildMoneyBookRows(TMoneyBook::Internal, {}, j.Entries, j.Accounts, MbDate(2008, 1, 1), feb);
    // Just the two internal vouchers, with no opening line before them as in the cash and bank
    // books. The size is asserted first because the lines are then read by index.
    ASSERT_EQ(internal.Lines.size(), 2u);
    EXPECT_EQ(internal.Lines[0].Expense, std::nullopt);
    EXPECT_EQ(internal.Lines[1].Income, std::nullopt);
    EXPECT_EQ(internal.Lines[0].Balance, std::nullopt);
    EXPECT_EQ(internal.Lines[1].LineNr, QStringLiteral("2"));
    // A blank adds nothing: 7 comes from the income voucher alone and 3 from the expense voucher
    // alone.
    EXPECT_DOUBLE_EQ(internal.SumIncome, 7);
    EXPECT_DOUBLE_EQ(internal.SumExpense, 3);
}

TEST(MoneyBookReport, EachBookMatchesTheReference)
{
    const TMbJournal j = MbChangeover();
    const TDateRange year = MbMonths(MbDate(2009, 1, 1), MbDate(2009, 12, 31));
    // One header serves all three books; only ShowAccountId changes from book to book.
    TMoneyBookHeader header;
    header.FocName = QStringLiteral("SVB Lipová");
    header.FocAddress = QStringLiteral("Lipová 12\r\n010 01 Žilina\r\nIČO: 12345678");
    header.Period = QStringLiteral("1.1. - 31.12.2009");
    header.Dates = year;
    header.BankAccountName = QStringLiteral("Bežný účet");
    header.BankName = QStringLiteral("Slovenská sporiteľňa");
    header.City = QStringLiteral("Žilina");
    header.AccountNr = QStringLiteral("1234567890 / 0900");
    header.AccountId = QStringLiteral("221100");
    // Account is a position in the journal's account list and not a BankAccountId: 1 is the bank
    // account whose id is KMbBank.
    const struct {
        TMoneyBook Book;
        int Account;
        bool ShowAccountId;
        const char *File;
    } books[] = {{TMoneyBook::Cash, 0, false, "bookkeeping/golden/cash-book.txt"},
                 {TMoneyBook::Bank, 1, true, "bookkeeping/golden/bank-book.txt"},
                 {TMoneyBook::Internal, 0, false, "bookkeeping/golden/internal-book.txt"}};
    for (const auto &b : books) {
        // Set before the report is prepared, because the header is passed on with the setting of
        // this book.
        header.ShowAccountId = b.ShowAccountId;
        const TMoneyBookRows rows = BuildMoneyBookRows(b.Book, j.Accounts[static_cast<size_t>(b.Account)], j.Entries,
                                                       j.Accounts, MbDate(2008, 1, 1), year);
        // The date is a constant, so the text compared with the reference file does not take it
        // from the day of the run.
        const TPreparedReport report = PrepareMoneyBook(b.Book, rows, header, QDate(2009, 12, 31));
        ExpectMatchesGolden(DumpPreparedReport(report), QString::fromLatin1(b.File));
        if (b.Book == TMoneyBook::Bank)
            SaveScreenshot(ReportPagePicture(report.pages.at(0)), "bank-book.png");
    }
}

TEST(MoneyBookReport, DialogsPreviewAndPrintTheTabsLists)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    TCaughtMessages messages;
    // Collects the reports of the dialogs below, which are looked at once the dialogs are closed.
    TShownReports shown;
    const TOpenedYear opened(2009);
    const TMbJournal j = MbChangeover();
    // The sources point to the lists of j, so j has to outlive the dialogs that use them.
    const TMoneyBookSources sources{TBookkeeping::SingleEntry, &j.Entries, &j.Accounts};
    {
        TfrxMoneyBook dialog(TMoneyBook::Bank, TReportMode::Preview, sources);
        EXPECT_EQ(dialog.objectName(), QStringLiteral("frxBankBook"));
        // The journal has two accounts, but the cash desk is not offered, which leaves one.
        ASSERT_EQ(dialog.cboxBankAccount->count(), 1);
        EXPECT_EQ(dialog.cboxBankAccount->currentText(), QStringLiteral("Bežný účet   1234567890 / 0900"));
        dialog.btnPreview->click();
    }
    {
        TfrxMoneyBook dialog(TMoneyBook::Internal, TReportMode::Print, sources);
        // The internal vouchers belong to no bank account, so this dialog has no choice of one and
        // the pointer stays null.
        EXPECT_EQ(dialog.cboxBankAccount, nullptr);
        dialog.btnPrint->click();
    }
    {
        // Every bank account (none of the cash desk), its text cut to 50
        // characters as in every bank account choice; the first one chosen.
        TMbJournal more = MbChangeover();
        TBankAccountRec fund = more.Accounts[1];
        // The copy needs an id of its own to be a second account; the bank code and bank name stay
        // those of the first.
        fund.BankAccountId = KMbBank + 1;
        fund.AccountName = QStringLiteral("Fond prevádzky, údržby a opráv domu");
        fund.AccountNr = QStringLiteral("000019-1234567890");
        more.Accounts.push_back(fund);
        TfrxMoneyBook dialog(TMoneyBook::Bank, TReportMode::Preview,
                             {TBookkeeping::DoubleEntry, &more.Entries, &more.Accounts});
        QStringList items;
        for (int i = 0; i < dialog.cboxBankAccount->count(); ++i)
            items << dialog.cboxBankAccount->itemText(i);
        // The name has 35 characters and the three blanks make 38, so 12 characters of the number
        // remain before the cut at 50.
        EXPECT_EQ(items, QStringList({QStringLiteral("Bežný účet   1234567890 / 0900"),
                                      QStringLiteral("Fond prevádzky, údržby a opráv domu   000019-12345")}));
        EXPECT_EQ(dialog.cboxBankAccount->currentIndex(), 0);
        EXPECT_EQ(dialog.lbBankAccount->text(), QStringLiteral("Bankový účet"));
    }
    // One report each: the third dialog was opened only for its account list and no button was
    // clicked.
    ASSERT_EQ(shown.Previewed.size(), 1u);
    ASSERT_EQ(shown.Printed.size(), 1u);
    const QString bank = DumpPreparedReport(shown.Previewed[0]);
    EXPECT_TRUE(bank.contains(QStringLiteral("\"Slovenská sporiteľňa\"")));
    // Doklad 3 is the bank entry of 20 January 2009.
    EXPECT_TRUE(bank.contains(QStringLiteral("\"Doklad 3\"")));
    EXPECT_FALSE(bank.contains(QStringLiteral("\"Doklad 2\""))); // a cash entry
    EXPECT_FALSE(bank.contains(QStringLiteral("\"Účet:\"")));    // single entry: no account
    const QString internal = DumpPreparedReport(shown.Printed[0]);
    // Internal vouchers are numbered with I-, where the cash income voucher above has P-.
    EXPECT_TRUE(internal.contains(QStringLiteral("\"I-")));
    EXPECT_TRUE(messages.Messages.empty());
}
