// The report "Rozúčtovanie nákladov": its rows from the cost rows of a
// cost allocation run, the prepared report against its reference files,
// its PDF and spreadsheet, and the dialog with its print date.

#include "statements/reports/CostAllocationReport.h"
#include "AllocationRunFixture.h"
#include "core/base/Calendar.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportDump.h"
#include "core/report/ReportSheet.h"
#include "core/report/ReportXlsx.h"
#include "core/rules/CurrencyTexts.h"
#include "core/ui/DatePicker.h"
#include "statements/CostAllocations.h"
#include "statements/reports/CostAllocationReportDlg.h"
#include "tests/support/CutCells.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/PdfText.h"
#include "tests/support/ReportPagePicture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ShownReports.h"
#include "tests/support/WholeAmounts.h"

#include <QAction>
#include <QPushButton>
#include <QRegularExpression>

namespace {

class CostAllocationReport : public TAllocationRunTest {
protected:
    TCostList Costs;
    std::vector<TServiceRec> Services;
    std::vector<TServiceGroupRec> Groups;
    std::vector<TMeasureTypeRec> Types;

    void SetUp() override
    {
        TAllocationRunTest::SetUp();
        const TAllocationRunResult result = Run();
        ASSERT_TRUE(result.Committed) << result.ErrorText.toStdString();
        Costs = result.Costs;
        GetServices(&Services);
        GetServiceGroups(&Groups);
        GetMeasureTypes(&Types);
    }

    std::vector<TCostAllocationReportRow> Rows(const TCostList &costs) const
    {
        return BuildCostAllocationReport({costs, Services, Groups, Types}, QStringLiteral("€"));
    }
};

// One line per cost row under its service; the heating's two keys under one
// header whose totals cover both. The flats are counted once: 4 byty; the
// lift's 3,5 units (a flat takes half of it) differ from its 4 flats.
TEST_F(CostAllocationReport, RowsOfTheRunsCostRows)
{
    const std::vector<TCostAllocationReportRow> rows = Rows(Costs);
    QStringList lines;
    for (const TCostAllocationReportRow &r : rows)
        lines << QStringList{r.Service,        r.Key,         r.Consumption, QString::number(r.Cost, 'f', 2),
                             r.FocAllocAmount, r.AllocConsum, r.AllocCost,   r.CostDifference}
                     .join(QStringLiteral(" | "))
                     .replace(QChar(0xA0), QLatin1Char(' '));
    EXPECT_EQ(lines, (QStringList{
                         "Výťah | 100% => Koeficient odberu |  | 700.00 | 3,5 4 byty |   | 700,00 € | 0,00 €",
                         "Teplo na vykurovanie | 70% => Vykurovaná plocha | 112,00 GJ | 2100.00 | 300,00 m2 | "
                         "112,00 GJ | 2 100,00 € | 0,00 €",
                         "Teplo na vykurovanie | 30% => Koeficient odberu | 48,00 GJ | 900.00 | 4 byty | 48,00 GJ | "
                         "900,00 € | 0,00 €",
                         // The metered water: the house's m3 converted to the rooms'.
                         "Studená voda | 100% => Vodomer SV | 150,00 m3 | 600.00 | 145,000 m3 | k = 1,034 | "
                         "600,01 € | -0,01 €",
                     }))
        << lines.join('\n').toStdString();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].Service, rows[2].Service);
    EXPECT_EQ(rows[1].TotalFocCost, rows[2].TotalFocCost);
    EXPECT_EQ(rows[1].TotalFocCost, QStringLiteral("3\u00A0000,00 €"));
}

TEST_F(CostAllocationReport, PrintsAsItsReferenceAndExportsItsCells)
{
    const std::vector<TCostAllocationReportRow> rows = Rows(Costs);
    TCostAllocationReport report(rows, QStringLiteral("SVB Lipová"), 2011, QStringLiteral("€"), QDate(2012, 1, 20));
    const TPreparedReport out = report.Prepare();
    ExpectMatchesGolden(DumpPreparedReport(out), QStringLiteral("statements/golden/cost-allocation-report.txt"));
    ExpectMatchesGolden(DumpReportSheet(ReportSheetOf(out)),
                        QStringLiteral("statements/golden/cost-allocation-report-cells.txt"));
    SaveScreenshot(ReportPagePicture(out.pages[0]), QStringLiteral("cost-allocation-report.png"));
    const QString text = PdfTextOf(out).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Za rok: 2011")));
    EXPECT_TRUE(text.contains(QStringLiteral("Dňa 20.1.2012")));
    EXPECT_EQ(text.count(QStringLiteral("Teplo na vykurovanie")), 1) << text.toStdString();

    // No cost row: the page header and the column titles only.
    const std::vector<TCostAllocationReportRow> none = Rows({});
    EXPECT_TRUE(none.empty());
    TCostAllocationReport empty(none, QStringLiteral("SVB Lipová"), 2011, QStringLiteral("€"), QDate(2012, 1, 20));
    const TPreparedReport emptyOut = empty.Prepare();
    ASSERT_EQ(emptyOut.PageCount(), 1);
    const QString emptyText = PdfTextOf(emptyOut).simplified();
    EXPECT_TRUE(emptyText.contains(QStringLiteral("Prepočet"))) << emptyText.toStdString();
    EXPECT_FALSE(emptyText.contains(QStringLiteral("Výťah")));
}

// A house of a crown year, the widest currency, whose costs run to millions:
// every figure of the print stands whole on one line, the service's totals
// and the unit price of a million crowns over one cubic metre too.
class CostAllocationReportInCrowns : public CostAllocationReport {
protected:
    int Year() const override { return 2008; }

    // The run's cost rows with costs of millions, times scale.
    TCostList Millions(double scale) const
    {
        const struct {
            const TServiceRec *Service;
            double Cost, SumCost, Consumption;
        } costs[] = {
            {&Lift, 9876543.21, 9876543.21, 0},            // no consumption, no price
            {&Heating, 1234567.89, 2345678.99, 999999.99}, // a difference of a million less
            {&Water, -1234567.89, -2345678.99, 1},         // a million per unit
        };
        TCostList millions = Costs;
        for (TCostRec &cost : millions)
            for (const auto &c : costs)
                if (cost.ServiceId == c.Service->ServiceId) {
                    cost.Cost = c.Cost * scale;
                    cost.SumCost = c.SumCost * scale;
                    cost.Consumption = c.Consumption;
                }
        return millions;
    }
};

TEST_F(CostAllocationReportInCrowns, AmountsOfMillionsPrintWholeOnOneLine)
{
    const TCostList millions = Millions(1);
    const std::vector<TCostAllocationReportRow> rows =
        BuildCostAllocationReport({millions, Services, Groups, Types}, GetCurrencySymbol());
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3].Price, QStringLiteral("-1\u00A0234\u00A0567,89 Sk/m3"));
    EXPECT_EQ(rows[1].TotalCostDifference, QStringLiteral("-2\u00A0222\u00A0222,20 Sk"));
    TCostAllocationReport report(rows, QStringLiteral("SVB Lipová"), 2008, GetCurrencySymbol(), QDate(2009, 1, 20));
    const TPreparedReport out = report.Prepare();
    SaveScreenshot(ReportPagePicture(out.pages[0], out.pageSize),
                   QStringLiteral("cost-allocation-report-millions.png"));
    const QStringList wide = AmountsNotOnOneLine(out);
    EXPECT_TRUE(wide.isEmpty()) << wide.join(u'\n').toStdString();
    EXPECT_FALSE(DumpPreparedReport(out).contains(QStringLiteral("CLIPPED"))) << DumpPreparedReport(out).toStdString();
    // The widest texts are printed, as they stand.
    const QString text = PdfTextOf(out).replace(QChar(0xA0), u' ');
    for (const QString &printed : {QStringLiteral("9 876 543,21 Sk"), QStringLiteral("-1 234 567,89 Sk/m3"),
                                   QStringLiteral("-2 222 222,20 Sk"), QStringLiteral("999999,99 GJ")})
        EXPECT_TRUE(text.contains(printed)) << printed.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(out.landscape);
}

// Costs of billions need more than a portrait page gives the figures beside
// the key's column: the page turns landscape, every figure still on one line.
TEST_F(CostAllocationReportInCrowns, CostsOfBillionsTurnThePageLandscape)
{
    const TCostList billions = Millions(1000);
    const std::vector<TCostAllocationReportRow> rows =
        BuildCostAllocationReport({billions, Services, Groups, Types}, GetCurrencySymbol());
    EXPECT_EQ(rows[3].Price, QStringLiteral("-1\u00A0234\u00A0567\u00A0890,00 Sk/m3"));
    TCostAllocationReport report(rows, QStringLiteral("SVB Lipová"), 2008, GetCurrencySymbol(), QDate(2009, 1, 20));
    const TPreparedReport out = report.Prepare();
    SaveScreenshot(ReportPagePicture(out.pages[0], out.pageSize),
                   QStringLiteral("cost-allocation-report-billions.png"));
    EXPECT_TRUE(out.landscape);
    EXPECT_EQ(out.pageSize, QSizeF(297, 210));
    const QStringList wide = AmountsNotOnOneLine(out);
    EXPECT_TRUE(wide.isEmpty()) << wide.join(u'\n').toStdString();
    EXPECT_FALSE(DumpPreparedReport(out).contains(QStringLiteral("CLIPPED"))) << DumpPreparedReport(out).toStdString();
}

// The cost allocation tab shows the same figures of millions whole: each
// figure column as wide as its widest text.
TEST_F(CostAllocationReportInCrowns, TheTabShowsFiguresOfMillionsWhole)
{
    TfrmCostAllocations tab;
    tab.resize(1100, 400);
    tab.show();
    tab.Activate();
    ASSERT_EQ(tab.Costs.size(), 4u);
    const TCostList millions = Millions(1);
    for (TCostRec &cost : tab.Costs)
        for (const TCostRec &scaled : millions)
            if (scaled.CostId == cost.CostId) {
                cost.Cost = scaled.Cost;
                cost.SumCost = scaled.SumCost;
                cost.Consumption = scaled.Consumption;
            }
    tab.vst->Repaint();
    QCoreApplication::processEvents();
    SaveScreenshot(tab, QStringLiteral("cost-allocation-tab-millions.png"));
    const QStringList cut = CutCells(*tab.vst).filter(QRegularExpression(QStringLiteral(" @ [1-6]$")));
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
    QStringList texts;
    for (TTreeNode n = tab.vst->First(); n != NoNode; n = tab.vst->Next(n))
        texts << tab.vst->Text(n, 3);
    EXPECT_TRUE(texts.contains(QStringLiteral("-1\u00A0234\u00A0567,89 Sk/m3"))) << texts.join(u'|').toStdString();
}

TEST_F(CostAllocationReport, TheDialogPrintsWithItsDate)
{
    TShownReports shown;
    const TFixedToday today(EncodeDate(2012, 1, 20));
    {
        TfrxCostAllocations dialog(TReportMode::Preview, Costs);
        dialog.show();
        SaveScreenshot(dialog, QStringLiteral("cost-allocation-dialog.png"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Náhľad"));
        EXPECT_TRUE(dialog.btnPreview->isDefault());
        EXPECT_EQ(dialog.dtPrintDate->Date(), EncodeDate(2012, 1, 20));
        EXPECT_FALSE(dialog.chkbxEntryOnNewPage->isVisible());
        dialog.dtPrintDate->SetDate(EncodeDate(2012, 2, 3));
        dialog.btnPreview->click();
    }
    ASSERT_EQ(shown.Previewed.size(), 1u);
    const QString text = PdfTextOf(shown.Previewed[0]).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Dňa 3.2.2012")));
    EXPECT_TRUE(text.contains(QStringLiteral("Studená voda")));
}

// The cost allocation tab's "Náhľad" and "Tlač" open the report over the
// cost rows it shows.
TEST_F(CostAllocationReport, TheCostAllocationTabOpensItOverItsRows)
{
    TfrmCostAllocations tab;
    tab.show();
    tab.Activate();
    ASSERT_EQ(tab.Costs.size(), 4u);
    for (QAction *action : {tab.actnPreview, tab.actnPrint}) {
        SCOPED_TRACE(action->objectName().toStdString());
        EXPECT_TRUE(action->isEnabled());
        QString caption;
        size_t costs = 0;
        OnNextModal([&](TfrxCostAllocations *report) {
            caption = report->windowTitle();
            TShownReports shown;
            report->btnPreview->click();
            ASSERT_EQ(shown.Previewed.size(), 1u);
            costs = static_cast<size_t>(PdfTextOf(shown.Previewed[0]).count(QStringLiteral("% => ")));
        });
        action->trigger();
        EXPECT_EQ(caption, action == tab.actnPreview ? QStringLiteral("Náhľad") : QStringLiteral("Tlač"));
        EXPECT_EQ(costs, 4u);
    }
}

} // namespace
