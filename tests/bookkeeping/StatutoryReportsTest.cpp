// The printed balance sheets of 2007 and 2008 and both profit and loss
// statements: the rows as printed (row numbers padded, netto and totals),
// the prepared forms against reference files with their covers and page
// breaks, and the currency each form prints for the opened year.

#include "bookkeeping/reports/StatutoryReports.h"
#include "OpenedYearScope.h"
#include "bookkeeping/reports/AccountingReportDlg.h"
#include "bookkeeping/statutory/StatutoryTables.h"
#include "core/report/ReportDump.h"
#include "core/state/ClosingAccounts.h"
#include "core/ui/DatePicker.h"
#include "tests/support/CaughtMessages.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/ReportPagePicture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ShownReports.h"
#include "tests/support/TestDatabase.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A table's rows with values set on a few of them, as an evaluation leaves them.
TLineList WithValues(TStatutoryTable table, std::initializer_list<std::tuple<int32_t, double, double>> values)
{
    TLineList rows = StatutoryRows(table);
    for (TLineData &row : rows)
        for (const auto &[nr, v1, v2] : values)
            if (row.RowNr == nr) {
                row.Value1 = v1;
                row.Value2 = v2;
            }
    return rows;
}

// The page (from 0) on which a text first prints, -1 when it does not.
int PageOf(const TPreparedReport &report, const QString &text)
{
    for (int p = 0; p < report.PageCount(); ++p)
        for (const TPreparedItem &item : report.pages[p].items)
            if (item.text == text)
                return p;
    return -1;
}

// The row numbers of the rows whose cells are not all as tall as the cell
// of the row's number.
QStringList RowsOfUnevenCells(const TPreparedReport &report)
{
    static const QRegularExpression rowNr(QStringLiteral("^\\d{3}$"));
    QStringList uneven;
    for (const TPreparedPage &page : report.pages)
        for (const TPreparedItem &nr : page.items)
            if (rowNr.match(nr.text).hasMatch())
                for (const TPreparedItem &cell : page.items)
                    if (std::abs(cell.rect.top() - nr.rect.top()) < 0.01 &&
                        std::abs(cell.rect.height() - nr.rect.height()) > 0.01) {
                        uneven << nr.text;
                        break;
                    }
    return uneven;
}

// The height of the cell that prints a text, 0 when none does.
double HeightOf(const TPreparedReport &report, const QString &text)
{
    for (const TPreparedPage &page : report.pages)
        for (const TPreparedItem &item : page.items)
            if (item.text == text)
                return item.rect.height();
    return 0;
}

} // namespace

TEST(StatutoryReportRows, PaddedRowNumbersNettoAndTotals)
{
    TLineList assets = WithValues(TStatutoryTable::Assets08, {{2, 10000, 2500}});
    assets[0].Value2 = NullAmount;
    const auto assetRows = BalanceSheetAssetRows(assets);
    ASSERT_EQ(assetRows.size(), assets.size());
    const TLineList pl = WithValues(TStatutoryTable::ProfitAndLoss08, {{7, 600, 40}});
    const auto plRows = ProfitAndLossRows(pl);
    const struct {
        const TStatutoryReportRow &Row;
        const char *LineNr;
        double Value3;
    } cases[] = {
        {assetRows[0], "001", 0}, // a value not computed prints as 0
        {assetRows[1], "002", 7500},
        {BalanceSheetLiabilityRows(StatutoryRows(TStatutoryTable::Liabilities07)).back(), "993", 0},
        {plRows[6], "07", 640},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.Row.LineNr, QString::fromLatin1(c.LineNr));
        EXPECT_EQ(c.Row.Value3, c.Value3) << c.LineNr;
        EXPECT_EQ(c.Row.Value4, 0) << c.LineNr;
    }
    EXPECT_EQ(assetRows[0].Value2, 0);
    // In profit and loss the account number column shows the legend.
    EXPECT_EQ(plRows[6].Nr, pl[6].Scheme);
    EXPECT_EQ(plRows[6].Value1, 600);
}

TEST(StatutoryReports, FormsOfBothYearsMatchTheReference)
{
    for (const bool form2008 : {false, true}) {
        const QString year = form2008 ? QStringLiteral("2008") : QStringLiteral("2007");
        const TStatutoryReportHeader header{form2008 ? QStringLiteral("( v eurách )") : QStringLiteral("( v Sk )"),
                                            QStringLiteral("Účt. obdobie:  01.01. - 31.12.") + year, form2008};
        const auto assets = BalanceSheetAssetRows(
            WithValues(form2008 ? TStatutoryTable::Assets08 : TStatutoryTable::Assets07, {{2, 10000, 2500}}));
        const auto liabilities = BalanceSheetLiabilityRows(
            StatutoryRows(form2008 ? TStatutoryTable::Liabilities08 : TStatutoryTable::Liabilities07));
        TBalanceSheetReport sheet(assets, liabilities, header);
        sheet.Report.printDate = QDate(2011, 12, 31);
        const TPreparedReport sheetOut = sheet.Prepare();
        ExpectMatchesGolden(DumpPreparedReport(sheetOut), "bookkeeping/golden/balance-sheet-" + year + ".txt");
        // The cover, the assets to "B.", the rest of the assets, the liabilities.
        EXPECT_EQ(PageOf(sheetOut, QStringLiteral("Súvaha Uč. NUJ 1 - 01")), 0);
        const QString firstOfB = form2008 ? QStringLiteral("029") : QStringLiteral("028");
        const int pageOfB = PageOf(sheetOut, firstOfB);
        EXPECT_EQ(PageOf(sheetOut, QStringLiteral("001")), 1);
        EXPECT_EQ(pageOfB, 2);
        EXPECT_EQ(PageOf(sheetOut, form2008 ? QStringLiteral("030") : QStringLiteral("029")), pageOfB);
        EXPECT_EQ(PageOf(sheetOut, QStringLiteral("Strana pasív")), pageOfB + 1);
        EXPECT_EQ(sheetOut.PageCount(), 4);
        // A label of two lines, by a line break or wrapped, makes its whole
        // row taller; a legend too.
        EXPECT_EQ(RowsOfUnevenCells(sheetOut), QStringList());
        if (!form2008) // a line break: two lines
            EXPECT_EQ(HeightOf(sheetOut, QStringLiteral("Dotácie a ostatné zúčtovanie so štátnym rozpočtom\nalebo s "
                                                        "rozpočtom miestnej samosprávy")),
                      7.5);
        else // wrapped: two lines
            EXPECT_EQ(HeightOf(sheetOut, QStringLiteral("Zúčtovanie so Sociálnou poisťovňou a zdrav. poisťovňami")),
                      7.5);
        // The previous-period columns and the zeros print nothing.
        EXPECT_TRUE(PreparedTexts(sheetOut).contains(QStringLiteral("7 500,00").replace(' ', QChar(0x00A0))));
        EXPECT_FALSE(PreparedTexts(sheetOut).contains(QStringLiteral("0,00")));

        const auto pl = ProfitAndLossRows(
            WithValues(form2008 ? TStatutoryTable::ProfitAndLoss08 : TStatutoryTable::ProfitAndLoss07, {{7, 600, 40}}));
        TProfitAndLossReport statement(pl, header);
        statement.Report.printDate = QDate(2011, 12, 31);
        const TPreparedReport plOut = statement.Prepare();
        ExpectMatchesGolden(DumpPreparedReport(plOut), "bookkeeping/golden/profit-and-loss-" + year + ".txt");
        EXPECT_EQ(PageOf(plOut, QStringLiteral("Výsledovka Uč. NUJ 2 - 01")), 0);
        const QString firstRevenue = form2008 ? QStringLiteral("39") : QStringLiteral("37");
        const int revenuePage = PageOf(plOut, firstRevenue);
        EXPECT_GT(revenuePage, 1);
        EXPECT_EQ(PageOf(plOut, QStringLiteral("Výnosy")), revenuePage);
        EXPECT_EQ(PageOf(plOut, form2008 ? QStringLiteral("40") : QStringLiteral("38")), revenuePage);
        EXPECT_EQ(plOut.PageCount(), 3);
        EXPECT_EQ(PageOf(plOut, QStringLiteral("Náklady")), 1);
        if (form2008) {
            SaveScreenshot(ReportPagePicture(sheetOut.pages[0]), "balance-sheet-cover.png");
            SaveScreenshot(ReportPagePicture(sheetOut.pages[1]), "balance-sheet-assets.png");
            SaveScreenshot(ReportPagePicture(plOut.pages[revenuePage]), "profit-and-loss-revenues.png");
        }
    }
}

namespace {

class StatutoryReportDialog : public ::testing::TestWithParam<int> {
protected:
    TTestDatabase Db{TTestDatabase::Schema::DoubleEntry};
    TOpenedYear Year{GetParam()};
    TCaughtMessages Messages;
    TShownReports Shown;

    void SetUp() override
    {
        SetClosingAccounts(GetParam() >= 2008);
        // The closing accounts of the crown years' chart.
        if (GetParam() <= 2007)
            Db.Exec({QStringLiteral("insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance) "
                                    "values (911000, 'Fond', 2, 0, 0)"),
                     QStringLiteral("insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance) "
                                    "values (961000, 'Začiatočný účet súvahový', 5, 0, 0)")});
    }
    void TearDown() override { SetClosingAccounts(false); }
};

} // namespace

// A 2009 database prints euro on the 2008 forms; a 2008 one crowns on them
// and a 2007 one the crown forms.
TEST_P(StatutoryReportDialog, FormAndCurrencyOfTheOpenedYear)
{
    const int year = GetParam();
    const QString currency = year >= 2009 ? QStringLiteral("( v eurách )") : QStringLiteral("( v Sk )");
    EXPECT_EQ(BalanceSheetOfOpenedYear(),
              year <= 2007 ? TAccountingReport::BalanceSheet07 : TAccountingReport::BalanceSheet08);
    for (const TAccountingReport kind : {BalanceSheetOfOpenedYear(), TAccountingReport::ProfitAndLoss}) {
        TfrxAccountingReport dialog(kind, TReportMode::Preview, TStatutorySources());
        dialog.btnPreview->click();
    }
    ASSERT_EQ(Shown.Previewed.size(), 2u);
    for (const TPreparedReport &report : Shown.Previewed)
        EXPECT_TRUE(PreparedTexts(report).contains(currency));
    const QString firstRevenue = year >= 2008 ? QStringLiteral("39") : QStringLiteral("37");
    EXPECT_GT(PageOf(Shown.Previewed[1], firstRevenue), 1);
    for (const TMessageRequest &m : Messages.Messages)
        ADD_FAILURE() << m.Caption.toStdString() << ": " << m.Text.toStdString();
}

// The balance sheet's values cover the year from its first day whatever
// the first month picked; the profit and loss covers the months picked.
TEST_P(StatutoryReportDialog, TheHeaderStatesThePeriodTheValuesCover)
{
    const int year = GetParam();
    const struct {
        TAccountingReport Kind;
        const char *From;
    } cases[] = {{BalanceSheetOfOpenedYear(), "01.01."}, {TAccountingReport::ProfitAndLoss, "01.03."}};
    for (const auto &c : cases) {
        TfrxAccountingReport dialog(c.Kind, TReportMode::Preview, TStatutorySources());
        dialog.dtFromPeriod->SetDate(EncodeDate(year, 3, 1));
        dialog.chkbxToPeriod->setChecked(true);
        dialog.dtToPeriod->SetDate(EncodeDate(year, 5, 28));
        dialog.btnPreview->click();
    }
    ASSERT_EQ(Shown.Previewed.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_TRUE(
            PreparedTexts(Shown.Previewed[i])
                .contains(
                    QStringLiteral("Účt. obdobie:  %1 - 31.05.%2").arg(QString::fromLatin1(cases[i].From)).arg(year)))
            << PreparedTexts(Shown.Previewed[i]).join(QLatin1Char('|')).left(600).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Years, StatutoryReportDialog, ::testing::Values(2007, 2008, 2009));

TEST(StatutoryReports, DefinitionErrorIsAnErrorBox)
{
    TCaughtMessages messages;
    TellStatementProblems(QString(), QString(), nullptr);
    EXPECT_TRUE(messages.Messages.empty());
    TellStatementProblems(QStringLiteral("POZOR:  Účet '548000' nie je v účtovom rozvrhu."),
                          QStringLiteral("Zacyklené vzorce"), nullptr);
    ASSERT_EQ(messages.Messages.size(), 2u);
    EXPECT_EQ(messages.Messages[0].Caption, QStringLiteral("Upozornenie"));
    EXPECT_EQ(messages.Messages[1].Caption, QStringLiteral("Zostava sa nedá vytvoriť"));
    EXPECT_EQ(messages.Messages[1].Text, QStringLiteral("Chyba v definícii:  Zacyklené vzorce   "));
    EXPECT_EQ(messages.Messages[1].Icon, TMsgIcon::Error);
}
