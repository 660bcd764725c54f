// The printed money journal: its lines and service pages as rows built from
// the journal's lists, the prepared report of a single- and a double-entry
// journal against reference files with its PDF and spreadsheet export, and
// its dialog's preview and print.

#include "bookkeeping/reports/MoneyJournalDlg.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportDump.h"
#include "core/report/ReportSheet.h"
#include "db/FixedRows.h"
#include "db/Nulls.h"
#include "tests/support/CaughtMessages.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/OpenedYearScope.h"
#include "tests/support/PdfText.h"
#include "tests/support/ReportPagePicture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ShownReports.h"
#include "tests/support/TestDatabase.h"

#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace {
// The cases build a journal with a chosen number of services, select entries by period and filter,
// and turn them into lines for the bank and cash page and for the service pages. From these lines
// come the data of the report, the prepared report and its exports. Both kinds of page must select
// and number the entries alike, since a line number stands for the same entry on each of them.
// Entries are numbered from 1 in the order they are added, so "Doklad 3" is Entries[2].
constexpr int32_t KMjBank = 7;

// A journal of 2009 with its lists.
struct TMjJournal {
    std::vector<TBookEntryRec> Entries;
    // Each split assigns a part of an entry's payment to one service, tied to the entry by its
    // BookEntryId.
    std::vector<TServicePaymentRec> Splits;
    std::vector<TBankAccountRec> BankAccounts;
    TServiceList Services;

    // Creates one bank account and the services "Služba 1" to "Služba n" with the ids 101 to 100 +
    // n. With 0 the service list stays empty.
    TMjJournal(int serviceCount)
    {
        TBankAccountRec bank;
        bank.BankAccountId = KMjBank;
        bank.AccountTag = QStringLiteral("VUB");
        BankAccounts.push_back(bank);
        for (int s = 1; s <= serviceCount; ++s) {
            TServiceRec service;
            service.ServiceId = 100 + s;
            service.Name = QStringLiteral("Služba %1").arg(s);
            Services.push_back(service);
        }
    }
    // An entry; balance NullAmount: dated before the year.
    TBookEntryRec &Add(int32_t account, bool income, QDate date, double payment, int32_t purpose = 3,
                       double balance = 0, int32_t ownerId = -1)
    {
        TBookEntryRec e;
        e.BookEntryId = static_cast<int32_t>(Entries.size()) + 1;
        // The sequence number, voucher number and description all follow the id, so an expected
        // text names its entry directly.
        e.SequenceNr = e.BookEntryId;
        e.VoucherNr = e.BookEntryId;
        e.BankAccountId = account;
        e.IsIncome = income;
        e.EntryDate = DateFromQDate(date);
        e.PurposeId = purpose;
        e.OwnerId = ownerId;
        e.Payment = payment;
        e.RunningBalance = balance;
        e.Description = QStringLiteral("Doklad %1").arg(e.BookEntryId);
        Entries.push_back(e);
        // The reference points into the vector and is no longer valid once another Add makes the
        // vector grow.
        return Entries.back();
    }
    void Split(int32_t entryId, int service, double payment)
    {
        // service counts from 1, as in the service names: 17 takes Services[16], which has the id
        // 117. The number must lie between 1 and the count given to the constructor; it is not
        // checked here.
        Splits.push_back({entryId, Services[static_cast<size_t>(service - 1)].ServiceId, payment});
    }
};

TMoneyJournalSelection MjYear2009(TBookkeeping mode = TBookkeeping::SingleEntry)
{
    TMoneyJournalSelection selection;
    selection.Mode = mode;
    // The first and the last day both belong to the period.
    selection.Period = {DateFromQDate(QDate(2009, 1, 1)), DateFromQDate(QDate(2009, 12, 31))};
    return selection;
}

QString MjAmount(const std::optional<double> &amount)
{
    // A blank amount becomes "-", which differs from a real 0. QString::number keeps six
    // significant digits by default, enough for the 1120.5 used here, while 12345.67 would come
    // out as 12345.7.
    return amount ? QString::number(*amount) : QStringLiteral("-");
}

// "LineNr|voucher|bank in/out/balance|cash in/out/balance|third in/out"
QStringList MjLineTexts(const std::vector<TMoneyJournalLine> &lines)
{
    QStringList texts;
    // The second field takes the description, which tells which entry the line stands for.
    for (const TMoneyJournalLine &l : lines)
        texts << QStringList{QString::number(l.LineNr), l.Description,
                             MjAmount(l.BankIncome) + "/" + MjAmount(l.BankExpense) + "/" + MjAmount(l.BankBalance),
                             MjAmount(l.CashIncome) + "/" + MjAmount(l.CashExpense) + "/" + MjAmount(l.CashBalance),
                             MjAmount(l.TransitIncome) + "/" + MjAmount(l.TransitExpense)}
                     .join(QLatin1Char('|'));
    return texts;
}

// The journal of the reference files: a bank income split over services
// 1 and 17, a cash expense on service 2, a transfer from the bank to the
// cash desk (purpose 5 out of the bank, 4 into the cash desk), an internal
// voucher and an entry of December 2008 without balance.
TMjJournal MjSampleJournal()
{
    // 17 is the smallest count tested that needs a second service page, with 9 columns on the
    // first and 8 on the next.
    TMjJournal j(17);
    j.Add(KMjBank, true, QDate(2008, 12, 30), 50, 3, NullAmount);
    j.Add(KMjBank, true, QDate(2009, 1, 5), 120.5, 2, 1120.5);
    // The first argument is the entry's id. 100 on service 1 and 20.5 on service 17 make up the
    // whole 120.5 of entry 2 and fall on different service pages.
    j.Split(2, 1, 100);
    j.Split(2, 17, 20.5);
    j.Add(0, false, QDate(2009, 1, 7), 30, 3, 70);
    j.Split(3, 2, 30);
    // The transfer consists of two entries of the same day and amount, one for each account it
    // touches.
    j.Add(KMjBank, false, QDate(2009, 2, 1), 200, fpTransferOut, 920.5);
    j.Add(0, true, QDate(2009, 2, 1), 200, fpTransferIn, 270);
    j.Add(-2, true, QDate(2009, 3, 3), 15, 3, 15);
    return j;
}

TMoneyJournalHeader MjHeader(TBookkeeping mode, const QString &filter = {})
{
    // The titles depend on the mode and are taken first; the fields set afterwards are the same
    // for both modes.
    TMoneyJournalHeader header = MoneyJournalTitles(mode);
    header.FocName = QStringLiteral("SVB Lipová");
    header.FocAddress = QStringLiteral("Lipová 12\r\n010 01 Žilina\r\nIČO: 12345678\r\nDIČ: 2020123456");
    header.Period = QStringLiteral("1.1. - 31.12.2009");
    header.Filter = filter;
    return header;
}
} // namespace

TEST(MoneyJournalRows, LinesByModeAndAccount)
{
    const TMjJournal j = MjSampleJournal();
    const TSplitIndex splits(j.Splits);
    // The December 2008 entry is outside the period; every other one prints.
    EXPECT_EQ(MjLineTexts(BuildMoneyJournalLines(j.Entries, j.BankAccounts, splits, MjYear2009())),
              (QStringList{"1|Doklad 2|120.5/-/1120.5|-/-/-|-/-", "2|Doklad 3|-/-/-|-/30/70|-/-",
                           "3|Doklad 4|-/200/920.5|-/-/-|200/-", "4|Doklad 5|-/-/-|200/-/270|-/200",
                           "5|Doklad 6|-/-/-|-/-/-|-/-"}));
    // Double entry: the third pair holds the internal vouchers, not the transfers.
    EXPECT_EQ(
        MjLineTexts(BuildMoneyJournalLines(j.Entries, j.BankAccounts, splits, MjYear2009(TBookkeeping::DoubleEntry)))
            .mid(2),
        (QStringList{"3|Doklad 4|-/200/920.5|-/-/-|-/-", "4|Doklad 5|-/-/-|200/-/270|-/-",
                     "5|Doklad 6|-/-/-|-/-/-|15/-"}));
    // An entry before the agenda year prints its amount but no balance.
    TMoneyJournalSelection all = MjYear2009();
    // Only the start moves back, so that Doklad 1 of 30 December 2008 comes into the period and
    // takes number 1.
    all.Period.From = DateFromQDate(QDate(2008, 12, 1));
    // Its balance was added as NullAmount and has to print as a blank, not as a number.
    EXPECT_EQ(MjLineTexts(BuildMoneyJournalLines(j.Entries, j.BankAccounts, splits, all)).first(),
              "1|Doklad 1|50/-/-|-/-/-|-/-");
}

TEST(MoneyJournalRows, FilteredEntriesTakeNoNumberOnAnyPage)
{
    TMjJournal j = MjSampleJournal();
    // Entries[2] is Doklad 3 and Entries[5] is Doklad 6, one position below the number in the
    // description.
    j.Entries[2].OwnerId = 9;                                   // the cash expense,
    j.Entries[2].PurposeId = 20;                                // of a purpose of the association's own
    j.Entries[5].OwnerId = 9;                                   // the internal voucher
    j.Add(-2, false, QDate(2009, 12, 31), 4, fpUnassigned, 11); // not yet assigned, on the last day
    const TSplitIndex splits(j.Splits);
    // An owner or service of 0 does not restrict the selection. Both halves of the transfer appear
    // under transit and also under the account they belong to. Doklad 7 is found as internal and
    // as open. Doklad 2 has a split on service 101 and is still not listed for it.
    const struct {
        TEntryFilter Type;
        int32_t Owner, Service;
        QStringList Descriptions;
    } cases[] = {{efCash, 0, 0, {"Doklad 3", "Doklad 5"}},
                 {efBank, 0, 0, {"Doklad 2", "Doklad 4"}},
                 {efTransit, 0, 0, {"Doklad 4", "Doklad 5"}},
                 {efInternal, 0, 0, {"Doklad 6", "Doklad 7"}},
                 {efOpen, 0, 0, {"Doklad 7"}},
                 {efAll, 9, 0, {"Doklad 3", "Doklad 6"}},
                 // The service of an entry's split; an advance payment has none of its own.
                 {efAll, 0, 102, {"Doklad 3"}},
                 {efAll, 0, 101, {}}};
    for (const auto &c : cases) {
        TMoneyJournalSelection selection = MjYear2009();
        selection.Filter.EntryType = c.Type;
        // Set in every case, yet the cash and internal cases still find their entries, so the
        // account does not narrow those types.
        selection.Filter.BankAccountId = KMjBank;
        selection.Filter.OwnerId = c.Owner;
        selection.Filter.ServiceId = c.Service;
        const std::vector<TMoneyJournalLine> lines =
            BuildMoneyJournalLines(j.Entries, j.BankAccounts, splits, selection);
        QStringList descriptions;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].LineNr, static_cast<int>(i) + 1);
            descriptions << lines[i].Description;
        }
        EXPECT_EQ(descriptions, c.Descriptions) << c.Type;
        for (const bool income : {true, false}) {
            // 0 and 9 are the first service and the number of columns. The page is built for
            // income and for expense with the same selection as the lines above.
            const auto page = BuildServicePageLines(j.Entries, splits, j.Services, 0, 9, income, selection);
            // A service page keeps a line for each selected entry, even one without an amount
            // there, so that its rows match the bank and cash page. The sizes must agree before
            // both lists are read with one index.
            ASSERT_EQ(page.size(), lines.size());
            for (size_t i = 0; i < page.size(); ++i)
                EXPECT_EQ(page[i].LineNr, lines[i].LineNr);
        }
    }
}

TEST(MoneyJournalRows, ServiceColumnsPerPage)
{
    // A page takes at most 16 columns in these cases. 17 services are divided 9 and 8 instead of
    // 16 and 1, while 33 and 50 fill their first pages and leave the rest to the last. Without
    // services there is still one page, with 0 columns.
    const struct {
        int Services;
        std::vector<int> Pages;
    } cases[] = {{0, {0}},       {3, {3}},          {16, {16}},           {17, {9, 8}},
                 {32, {16, 16}}, {33, {16, 16, 1}}, {50, {16, 16, 16, 2}}};
    for (const auto &c : cases)
        EXPECT_EQ(ServicePageColumns(c.Services), c.Pages) << c.Services;
}

TEST(MoneyJournalRows, ServicePagesSplitIncomeAndExpenseByColumn)
{
    const TMjJournal j = MjSampleJournal();
    const TSplitIndex splits(j.Splits);
    // The two income pages cover the 17 services: the first starts at service index 0 with 9
    // columns, the second at index 9 with 8.
    const auto first = BuildServicePageLines(j.Entries, splits, j.Services, 0, 9, true, MjYear2009());
    const auto second = BuildServicePageLines(j.Entries, splits, j.Services, 9, 8, true, MjYear2009());
    const auto expense = BuildServicePageLines(j.Entries, splits, j.Services, 0, 9, false, MjYear2009());
    // All five entries of the period have a line, the expenses too.
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(first[0].Payment[0], 100);
    EXPECT_EQ(second[0].Payment[7], 20.5); // service 17: the 8th column of the second page
    EXPECT_EQ(expense[0].Payment[0], 0);   // an income entry on the expense page
    EXPECT_EQ(expense[1].Payment[1], 30);
    EXPECT_EQ(first[1].Payment[1], 0); // an expense entry on the income page
}

// A page's service columns share the width after the line number (277 mm
// less 10 mm) equally, at most 33 mm each, side by side from 10 mm.
TEST(MoneyJournalReport, ServiceColumnsShareThePageWidthUpTo33mm)
{
    // 16 columns share 267 mm at about 16.69 mm each and 9 columns at about 29.67 mm. 3 columns
    // would get 89 mm and 8 columns 33.375 mm, so both stop at 33. The second page of 17 services
    // begins with service 10.
    const struct {
        int Services, Page, First, Columns;
        double Width;
    } cases[] = {{3, 0, 1, 3, 33}, {16, 0, 1, 16, 267.0 / 16}, {17, 0, 1, 9, 267.0 / 9}, {17, 1, 10, 8, 33}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.Services << " services, page " << c.Page);
        // The journal has no entries; the column titles are printed all the same, and only they
        // are measured.
        const TMjJournal sample(c.Services);
        // With the Income choice the report holds income pages only, so Page counts from the first
        // of them.
        const TPreparedReport report =
            PrepareMoneyJournal(BuildMoneyJournalData(sample.Entries, sample.BankAccounts, {}, sample.Services,
                                                      MjYear2009(), TMoneyJournalChoice::Income),
                                MjHeader(TBookkeeping::SingleEntry));
        const auto &items = report.pages.at(static_cast<size_t>(c.Page)).items;
        // Finds an item by its whole text, so "Služba 1" does not match "Služba 10". A text that
        // is not on the page gives a null rectangle.
        const auto find = [&items](const QString &text) {
            const auto item =
                std::find_if(items.begin(), items.end(), [&text](const TPreparedItem &i) { return i.text == text; });
            return item == items.end() ? QRectF() : item->rect;
        };
        // Positions are measured from the left edge of the line number title, which keeps the page
        // margin out of the expected values.
        const double left = find(QStringLiteral("Por. číslo")).left();
        for (int k = 0; k < c.Columns; ++k) {
            const QRectF title = find(QStringLiteral("Služba %1").arg(c.First + k));
            // The line number column takes the first 10 mm. With 17 services the second title of
            // page 0 is expected at 10 + 29.67 mm.
            EXPECT_NEAR(title.left() - left, 10 + k * c.Width, 0.01) << k;
            EXPECT_NEAR(title.width(), c.Width, 0.01) << k;
        }
        // The service after the last column must not be on this page: with 17 services, page 0
        // ends with service 9 and service 10 is missing from it.
        EXPECT_TRUE(find(QStringLiteral("Služba %1").arg(c.First + c.Columns)).isNull());
    }
}

TEST(MoneyJournalReport, SingleAndDoubleEntryMatchTheReference)
{
    const TMjJournal j = MjSampleJournal();
    const TMoneyJournalData single =
        BuildMoneyJournalData(j.Entries, j.BankAccounts, j.Splits, j.Services, MjYear2009(), TMoneyJournalChoice::All);
    // The constant date keeps the text compared with the reference file independent of the day of
    // the run.
    const TPreparedReport singleReport =
        PrepareMoneyJournal(single, MjHeader(TBookkeeping::SingleEntry), QDate(2009, 12, 31));
    ExpectMatchesGolden(DumpPreparedReport(singleReport), "bookkeeping/golden/money-journal-single.txt");
    // The spreadsheet cells come from the same prepared report and have a reference file of their
    // own.
    ExpectMatchesGolden(DumpReportSheet(ReportSheetOf(singleReport)),
                        "bookkeeping/golden/money-journal-single-cells.txt");
    // The bank page, two income and two expense pages, numbered across them.
    ASSERT_EQ(singleReport.PageCount(), 5);
    const QString text = PdfTextOf(singleReport);
    // The page numbers run from the first to the last page of the whole report, and a continued
    // service page has its own number in brackets after the title.
    for (const char *expected : {"Strana 1 / 5", "Strana 5 / 5", "CELKOM", "Spolu", "Služba 17",
                                 "Peňažný denník - Príjmy služieb (2)", "Peňažný denník - Výdavky služieb"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    SaveScreenshot(ReportPagePicture(singleReport.pages[0], singleReport.pageSize), "money-journal.png");
    // The pages follow as bank and cash, income, then expense, so index 2 is the second income
    // page.
    SaveScreenshot(ReportPagePicture(singleReport.pages[2], singleReport.pageSize), "money-journal-income-2.png");

    // The same entries and splits in the other mode, so the two reference files differ only
    // through the mode.
    const TMoneyJournalData twin =
        BuildMoneyJournalData(j.Entries, j.BankAccounts, j.Splits, j.Services, MjYear2009(TBookkeeping::DoubleEntry),
                              TMoneyJournalChoice::All);
    ExpectMatchesGolden(
        DumpPreparedReport(PrepareMoneyJournal(twin, MjHeader(TBookkeeping::DoubleEntry), QDate(2009, 12, 31))),
        "bookkeeping/golden/money-journal-double.txt");
}

// The top of the first column title on the first page.
static double MjTitleTop(const TPreparedReport &report)
{
    // Takes the first item with this text. The result is a position on the page, so a smaller
    // value means higher up.
    for (const TPreparedItem &item : report.pages.at(0).items)
        if (item.text == QStringLiteral("Por. číslo"))
            return item.rect.top();
    // Tells that the page has no such title.
    return -1;
}

TEST(MoneyJournalReport, FilterLineAndPagesOfEachChoice)
{
    const TMjJournal j = MjSampleJournal();
    const QString filter = QStringLiteral("Kováč Ján");
    // All gives the bank and cash page plus the income and the expense pages: 1 + 1 + 1 = 3 for 16
    // services and 1 + 2 + 2 = 5 for 17. A single choice gives only its own pages.
    const struct {
        int Services;
        TMoneyJournalChoice Choice;
        QString Filter;
        int Pages;
    } cases[] = {{16, TMoneyJournalChoice::All, {}, 3},
                 {17, TMoneyJournalChoice::All, filter, 5},
                 {17, TMoneyJournalChoice::BankCash, {}, 1},
                 {17, TMoneyJournalChoice::Income, filter, 2},
                 {16, TMoneyJournalChoice::Expense, {}, 1}};
    // Each case overwrites the value of its kind, so the comparison after the loop uses the last
    // case without a filter and the last one with it.
    double topWithout = 0, topWith = 0;
    for (const auto &c : cases) {
        TMjJournal sample(c.Services);
        // The entries come from the sample journal, while the services are those of the case. No
        // splits are passed, as only pages and titles matter here.
        sample.Entries = j.Entries;
        const TMoneyJournalData data =
            BuildMoneyJournalData(sample.Entries, sample.BankAccounts, {}, sample.Services, MjYear2009(), c.Choice);
        const TPreparedReport report = PrepareMoneyJournal(data, MjHeader(TBookkeeping::SingleEntry, c.Filter));
        EXPECT_EQ(report.PageCount(), c.Pages) << c.Services;
        // The filter line on every page, or on none.
        EXPECT_EQ(DumpPreparedReport(report).count(QLatin1Char('"') + filter + QLatin1Char('"')),
                  c.Filter.isEmpty() ? 0 : c.Pages)
            << c.Services;
        (c.Filter.isEmpty() ? topWithout : topWith) = MjTitleTop(report);
    }
    // Without the filter line the titles move up into its place.
    EXPECT_LT(topWithout, topWith);
    // No parts give an empty text, which is also what leaves the filter line out of the report.
    // Several parts are joined by a dash between double blanks.
    EXPECT_EQ(MoneyJournalFilterText({}), QString());
    EXPECT_EQ(MoneyJournalFilterText({QStringLiteral("Pokladňa"), filter}), QStringLiteral("Pokladňa  -  Kováč Ján"));
}

TEST(MoneyJournalReport, DialogPreviewsAndPrintsTheTabsLists)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    const TOpenedYear opened(2009);
    TCaughtMessages messages;
    TShownReports shown;
    const TMjJournal j = MjSampleJournal();
    // Both dialogs share these sources, which point to the lists of j; j must therefore live
    // longer than the dialogs.
    TMoneyJournalSources sources{
        TBookkeeping::SingleEntry, &j.Entries, &j.Splits, &j.BankAccounts, &j.Services, {}, {}};
    {
        TfrxBookEntries dialog(TReportMode::Preview, sources);
        EXPECT_TRUE(dialog.rbtnAll->isChecked());
        EXPECT_EQ(dialog.btnPreview->isDefault(), true);
        // Replaces the preset choice of all pages, so the preview must hold the income pages
        // alone.
        dialog.rbtnIncome->setChecked(true);
        dialog.btnPreview->click();
    }
    {
        TfrxBookEntries dialog(TReportMode::Print, sources);
        // Leaves just the bank and cash page, which is why the titles of the income pages are
        // missing from the printed report below.
        dialog.rbtnBankCash->setChecked(true);
        dialog.btnPrint->click();
    }
    // Each dialog hands over exactly one report, the first to the preview and the second to the
    // printer. Both counts are asserted before the reports are read by index.
    ASSERT_EQ(shown.Previewed.size(), 1u);
    ASSERT_EQ(shown.Printed.size(), 1u);
    EXPECT_EQ(shown.Previewed[0].PageCount(), 2); // the two income pages of 17 services
    const QString printed = DumpPreparedReport(shown.Printed[0]);
    EXPECT_TRUE(printed.contains(QStringLiteral("CELKOM")));
    EXPECT_TRUE(printed.contains(QStringLiteral("\"Doklad 6\"")));
    EXPECT_FALSE(printed.contains(QStringLiteral("\"Doklad 1\""))); // of the year before
    EXPECT_FALSE(printed.contains(QStringLiteral("Príjmy služieb")));
    // Neither the preview nor the print may have raised a message.
    EXPECT_TRUE(messages.Messages.empty());
}
