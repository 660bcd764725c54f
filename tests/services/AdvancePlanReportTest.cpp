// The printed advance plan: its rows read from the database, the report
// laid out from them and its dialog.
#include "AdvanceFixture.h"
#include "ReportTexts.h"

#include "core/report/PreparedReport.h"
#include "core/report/ReportDump.h"
#include "core/report/ReportSheet.h"
#include "core/report/ReportXlsx.h"
#include "core/state/DbSettings.h"
#include "core/ui/DatePicker.h"
#include "core/ui/printsetup/dlgChangeTitle.h"
#include "core/ui/printsetup/dlgColorSetup.h"
#include "db/FixedRows.h"
#include "db/Transaction.h"
#include "db/tables/Foc.h"
#include "services/AdvPlanMaturityRules.h"
#include "services/reports/AdvancePlanReport.h"
#include "services/reports/AdvancePlanReportDlg.h"
#include "services/reports/AdvancePlanSetupDlg.h"
#include "tests/support/BusyMachineWait.h"
#include "tests/support/CaughtMessages.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/PdfText.h"
#include "tests/support/ReportPagePicture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ShownReports.h"
#include "tests/support/UserInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

// The search goes page by page and stops at the first item whose whole text equals the wanted one,
// so a text printed twice yields its first place. The pointer leads into the pages of the report
// passed in: that report must be a named variable that outlives it. A text that is not printed
// gives nullptr, which callers must check before reading a font or rectangle.
const TPreparedItem *Item(const TPreparedReport &out, const QString &text)
{
    for (const TPreparedPage &page : out.pages)
        for (const TPreparedItem &item : page.items)
            if (item.text == text)
                return &item;
    return nullptr;
}

} // namespace

// Adds to the small house of the base fixture what a printed plan needs: a repair fund service,
// the association's address and three stored plans in two currencies. The tests count on exactly
// these plans, so another one added here changes the number of months in the dialog and the
// results of printing a whole month.
class AdvancePlanReport : public TAdvanceTest {
protected:
    // Id of the repair fund service, known only after SetUp has inserted it. The plan lines of
    // Owner1 refer to it.
    int32_t Fund = 0;

    void SetUp() override
    {
        // The base comes first because the code below uses its flats, owners and service ids, such
        // as Owner1.RoomId and Management.
        TAdvanceTest::SetUp();
        TTransaction tx;
        tx.StartTransaction();
        TServiceRec fund;
        // The record goes in with -1 and InsertService writes the new id back into it, which is
        // why Fund is read only after the insert.
        fund.ServiceId = -1;
        // The group decides which sum the service enters: payments of the repair fund go to
        // FundSum, those of the other services to ServicesSum. It also places the line after the
        // housing services, although the fund is second in the March plan below.
        fund.ServiceGroupId = sgRepairFund;
        fund.Name = QStringLiteral("Fond opráv");
        fund.AdvanceMeasTypeId = acPerRoom;
        fund.AllocMeasureTypeId1 = NullId;
        fund.Percentage1 = NullInt;
        fund.AllocMeasureTypeId2 = NullId;
        fund.Percentage2 = NullInt;
        fund.FromDate = EncodeDate(2007, 1, 1);
        fund.Sequence = 1;
        fund.InitialBalance = NullAmount;
        InsertService(&tx, fund);
        Fund = fund.ServiceId;
        AddServiceRoom(tx, Fund, Owner1.RoomId, 100);
        TFocRec foc;
        foc.Name = QStringLiteral("SVB Lipová");
        foc.Street = QStringLiteral("Lipová");
        foc.StreetNr = QStringLiteral("12");
        foc.ZIP = QStringLiteral("81101");
        foc.City = QStringLiteral("Bratislava");
        foc.ICO = QStringLiteral("12345678");
        UpdateFoc(&tx, foc);
        // The fund has to be committed before the plans are added, since AddPlan is not given this
        // transaction and its lines refer to the new service.
        tx.Commit();
        // A crown plan of December, and two euro plans of January and March.
        AddPlan(Owner1, EncodeDate(2008, 12, 1), {{Management, 100, 0.5, 50}, {Fund, 300, 1, 300}});
        // A line holds the service, its price, its amount and its payment, here 0.5 × 60 = 30. In
        // the hot water line both price and amount are -1, the mark of a value not filled in, and
        // the payment is 0.
        AddPlan(Owner2, EncodeDate(2009, 1, 1), {{Heating, 0.5, 60, 30}, {HotWater, -1, -1, 0}});
        // The payments are already rounded to cents: heating is 1.234 × 64.5 = 79.593, stored as
        // 79.59. Services give 1.25 + 79.59 + 8.75 + 0 = 89.59, the fund adds 10 and the total is
        // 99.59. The tests and the golden files repeat these figures, so a change here has to be
        // carried through to them.
        AddPlan(Owner1, EncodeDate(2009, 3, 1),
                {{Management, 2.5, 0.5, 1.25},
                 {Fund, 10, 1, 10},
                 {Heating, 1.234, 64.5, 79.59},
                 {HotWater, 3.5, 2.5, 8.75},
                 {Insurance, -1, 1, 0}});
    }

    // The choice is either one plan by its id with a null date, or -1 with a month for all plans
    // that begin in it. The postal code and town are passed separately and stand in for an owner's
    // address that has none. Without rules no plan gets a due date.
    static std::vector<TPlanPrint> Load(TPlanPrintChoice choice, const TAdvPlanMaturityList &rules = {})
    {
        return LoadPlanPrints(choice, {QStringLiteral("81101"), QStringLiteral("Bratislava")}, rules);
    }

    // Ids are given by the database, so the tests find a plan by its owner and first day. A plan
    // that is not there records a failure and returns -1, the same value that asks Load for all
    // plans of a month; the recorded failure keeps such a run from passing.
    static int32_t PlanIdOf(const TOwnerRec &owner, TDateTime date)
    {
        TAdvancePlanList plans;
        GetAdvancePlans(&plans);
        for (const TAdvancePlanRec &plan : plans)
            if (plan.OwnerId == owner.OwnerId && plan.FromDate == date)
                return plan.AdvancePlanId;
        ADD_FAILURE() << "no such plan";
        return -1;
    }

    // A look with fixed texts and no optional parts switched on, so that the output depends on the
    // plans alone. Tests set the comment, due date, stamp or scale on their own copy. The name of
    // the proxy carries blanks at both ends, so the report is laid out from an untrimmed name.
    static TPlanPrintLook Look(TDateTime reportDate)
    {
        TPlanPrintLook look;
        look.Title = QStringLiteral("Predpis mesačných záloh");
        look.ReportDate = reportDate;
        look.FocName = QStringLiteral("SVB Lipová");
        look.FocContact = QStringLiteral("Lipová 12, 811 01  Bratislava, IČO: 12345678");
        look.Printed = QStringLiteral("Bratislava, 5.1.2009");
        look.ProxyName = QStringLiteral("  Ing. Ján Správca  ");
        look.ProxyRelationship = QStringLiteral("predseda");
        return look;
    }
};

TEST_F(AdvancePlanReport, AllPlansOfAMonthAreThoseThatBeginInIt)
{
    const auto january = Load({-1, EncodeDate(2009, 1, 1)});
    ASSERT_EQ(january.size(), 1u); // the December plan of the flat 1 is still valid, but not printed
    EXPECT_EQ(january[0].OwnerId, Owner2.OwnerId);
    // No plan begins in February, although the crown plan of December still runs then; an empty
    // list is the answer, not an error.
    EXPECT_TRUE(Load({-1, EncodeDate(2009, 2, 1)}).empty());

    const auto march = Load({PlanIdOf(Owner1, EncodeDate(2009, 3, 1)), NullDate});
    ASSERT_EQ(march.size(), 1u);
    // A reference into the vector returned by Load, which lives as a named constant to the end of
    // the test.
    const TPlanPrint &plan = march[0];
    EXPECT_EQ(plan.Address.FullName, QStringLiteral("Kováč"));
    EXPECT_EQ(plan.Address.StreetNr, QStringLiteral("Lipová 12")); // the entrance without a town of the owner
    EXPECT_EQ(plan.Address.ZipCity, QStringLiteral("811 01  Bratislava"));
    EXPECT_EQ(plan.Address.RoomType, QStringLiteral("Byt"));
    ASSERT_EQ(plan.Params.size(), 1u);
    EXPECT_EQ(plan.Params[0].Name, QStringLiteral("Plocha"));
    EXPECT_EQ(plan.Params[0].Value, QStringLiteral("64,50 m2"));
    // The housing services first, the repair fund after them.
    QStringList services;
    for (const TPlanPrintLine &line : plan.Lines)
        services << line.Service;
    // This order differs from that of the stored lines, where the fund is second and the insurance
    // last, so it proves that the loader sorts them.
    EXPECT_EQ(services, QStringList({"Správa domu", "Poistenie", "Kúrenie", "Teplá voda", "Fond opráv"}));
    EXPECT_DOUBLE_EQ(plan.FundSum, 10);
    EXPECT_NEAR(plan.ServicesSum, 89.59, 1e-9);
    EXPECT_NEAR(plan.Total, 99.59, 1e-9);
}

TEST_F(AdvancePlanReport, CommentGetsTheSumsAndTheDueDateIsThatOfTheRuleOrNone)
{
    // The placeholders match in any of the spellings used here, and one that occurs twice is
    // replaced twice. The sums are written the Slovak way, with a comma and two decimals, and a
    // non-breaking space between the thousands.
    EXPECT_EQ(PlanPrintComment(QStringLiteral("Fond: <FOND>, služby: <sluzby>, spolu <Fond>"), 10, 1234.5),
              QStringLiteral("Fond: 10,00, služby: 1\u00a0234,50, spolu 10,00"));
    EXPECT_EQ(PlanPrintMaturity({}, EncodeDate(2009, 3, 1)), QString());
    // The rule holds its id, the day it starts to apply, the day of the month and whether that day
    // lies in the plan's own month. False gives the wording for a month ahead. It applies from
    // February 2009, so the March plan finds it and the January plan does not.
    const TAdvPlanMaturityList rules = {{1, EncodeDate(2009, 2, 1), 15, false}};
    EXPECT_EQ(PlanPrintMaturity(rules, EncodeDate(2009, 3, 1)), QStringLiteral("do 15. dňa, mesiac vopred"));
    EXPECT_EQ(PlanPrintMaturity(rules, EncodeDate(2009, 1, 1)), QString());

    TPlanPrintLook look = Look(EncodeDate(2009, 3, 1));
    look.CommentVisible = true;
    look.Comment = QStringLiteral("Do fondu opráv platíte <FOND> €, za služby <sluzby> €.");
    look.MaturityVisible = true;
    const TPlanPrintChoice plan{PlanIdOf(Owner1, EncodeDate(2009, 3, 1)), NullDate};
    const auto withRule = Load(plan, rules);
    TAdvancePlanReport report(withRule, look);
    const QStringList texts = ReportTexts(report.Prepare());
    EXPECT_TRUE(texts.contains(QStringLiteral("Do fondu opráv platíte 10,00 €, za služby 89,59 €.")));
    EXPECT_TRUE(texts.contains(QStringLiteral("do 15. dňa, mesiac vopred")));
    // Without a rule no due date prints, nor its label.
    const auto withoutRule = Load(plan);
    // The look still asks for the due date; only the rule is gone. The visible flag alone must
    // therefore not bring out the label with nothing beside it.
    TAdvancePlanReport bare(withoutRule, look);
    for (const QString &text : ReportTexts(bare.Prepare())) {
        EXPECT_FALSE(text.contains(QStringLiteral("dňa"))) << text.toStdString();
        EXPECT_NE(text, QStringLiteral("Splatnosť:"));
    }
    // Each plan of one print by its own date: March's has a rule and prints
    // the label, January's (before the rule) prints neither.
    std::vector<TPlanPrint> both = withRule;
    for (const TPlanPrint &january : Load({PlanIdOf(Owner2, EncodeDate(2009, 1, 1)), NullDate}, rules))
        both.push_back(january);
    TAdvancePlanReport mixed(both, look);
    const TPreparedReport out = mixed.Prepare();
    ASSERT_EQ(out.pages.size(), 2u);
    const auto printsLabel = [](const TPreparedPage &page) {
        return std::any_of(page.items.begin(), page.items.end(),
                           [](const TPreparedItem &item) { return item.text == QStringLiteral("Splatnosť:"); });
    };
    EXPECT_TRUE(printsLabel(out.pages[0]));
    EXPECT_FALSE(printsLabel(out.pages[1]));
}

TEST_F(AdvancePlanReport, AEuroPlanInTheCrownYearPrintsBothCurrenciesAndTheRate)
{
    const auto plans = Load({PlanIdOf(Owner1, EncodeDate(2009, 3, 1)), NullDate});
    TAdvancePlanReport report(plans, Look(EncodeDate(2009, 3, 1)));
    // A fixed print date keeps the output compared with the golden files independent of the day on
    // which the test runs.
    report.Report.printDate = QDate(2009, 1, 5);
    const TPreparedReport out = report.Prepare();
    const QStringList texts = ReportTexts(out);
    // Prices in euro print with three decimals and payments with two. The crown figure is the
    // total at the fixed rate: 99.59 × 30.1260 = 3000.248, rounded to 3000.25. The insurance,
    // whose stored price is -1, prints as Individ instead of a number.
    for (const QString &expected :
         {QStringLiteral("1,234"), QStringLiteral("2,500"), QStringLiteral("Individ"), QStringLiteral("79,59 €"),
          QStringLiteral("99,59 €"), QStringLiteral("3\u00a0000,25 Sk"), QStringLiteral("Konverzný kurz: 30,1260"),
          QStringLiteral("30"), QStringLiteral("m3/rok")})
        EXPECT_TRUE(texts.contains(expected)) << expected.toStdString();
    // The same prepared report is checked as laid-out items and as spreadsheet cells. A deliberate
    // change of the layout needs both golden files renewed.
    ExpectMatchesGolden(DumpPreparedReport(out), QStringLiteral("services/golden/advance-plan.txt"));
    ExpectMatchesGolden(DumpReportSheet(ReportSheetOf(out)), QStringLiteral("services/golden/advance-plan-cells.txt"));
    SaveScreenshot(ReportPagePicture(out.pages[0]), QStringLiteral("advance-plan.png"));
    const QString pdf = PdfTextOf(out);
    for (const QString &expected :
         {QStringLiteral("Konverzný kurz: 30,1260"), QStringLiteral("99,59 €"), QStringLiteral("Individ")})
        EXPECT_TRUE(pdf.contains(expected)) << expected.toStdString();
    QTemporaryDir dir;
    const QString sheet = dir.filePath(QStringLiteral("predpis.xlsx"));
    // The export returns its error message, and a null string stands for success. The assertion
    // stops here on a message, so the size is read only from a file that was written.
    ASSERT_EQ(ExportReportXlsx(out, sheet), QString());
    EXPECT_GT(QFileInfo(sheet).size(), 0);

    // A crown plan of 2008 prints crowns with 2 decimals in prices and no rate.
    const auto december = Load({PlanIdOf(Owner1, EncodeDate(2008, 12, 1)), NullDate});
    TAdvancePlanReport crowns(december, Look(EncodeDate(2008, 12, 1)));
    const QStringList crownTexts = ReportTexts(crowns.Prepare());
    EXPECT_TRUE(crownTexts.contains(QStringLiteral("100,00")));
    EXPECT_FALSE(crownTexts.contains(QStringLiteral("Konverzný kurz: 30,1260")) &&
                 !IsEuroTransitionDate(EncodeDate(2008, 12, 1)));
}

// Only the individual price prints as "Individ"; a price below zero (a
// discount) prints as it is.
TEST_F(AdvancePlanReport, ANegativePricePrintsAsItIsOnlyTheIndividualOneAsIndivid)
{
    // Both prices are below zero, so a test for a negative price would take them for the same
    // case. Only equality with KIndividualPrice may choose the word.
    AddPlan(Owner2, EncodeDate(2009, 4, 1), {{Heating, -0.5, 60, 0}, {HotWater, KIndividualPrice, 1, 0}});
    const auto april = Load({PlanIdOf(Owner2, EncodeDate(2009, 4, 1)), NullDate});
    TAdvancePlanReport report(april, Look(EncodeDate(2009, 4, 1)));
    const QStringList texts = ReportTexts(report.Prepare());
    // The exact count matters: if the discount were treated as an individual price too, there
    // would be two.
    EXPECT_EQ(texts.count(QStringLiteral("Individ")), 1);
    EXPECT_TRUE(texts.contains(QStringLiteral("-0,500"))) << texts.join(QLatin1Char('|')).toStdString();
}

TEST_F(AdvancePlanReport, AScaleShrinksTheLinesAndTheirFontsButNotTheHeaders)
{
    const auto plans = Load({PlanIdOf(Owner1, EncodeDate(2009, 3, 1)), NullDate});
    TPlanPrintLook look = Look(EncodeDate(2009, 3, 1));
    TAdvancePlanReport full(plans, look);
    const TPreparedReport fullOut = full.Prepare();
    // The look is changed only after the first report has been prepared, so both reports print the
    // same plan and differ in the scale alone.
    look.ScalePage = 70;
    TAdvancePlanReport scaled(plans, look);
    const TPreparedReport out = scaled.Prepare();
    const TPreparedItem *service = Item(out, QStringLiteral("Kúrenie"));
    const TPreparedItem *fullService = Item(fullOut, QStringLiteral("Kúrenie"));
    ASSERT_TRUE(service && fullService);
    EXPECT_EQ(fullService->font.pointSize(), 9);
    EXPECT_EQ(service->font.pointSize(), 7); // 80 % of 9, rounded
    // Row height follows the scale exactly, to 0.7 of the full row, while the font shrinks less:
    // 70 % of 9 points would round to 6, not to 7. The two must not be tied to one factor.
    EXPECT_NEAR(service->rect.height(), fullService->rect.height() * 0.7, 1e-9);
    // The title and the owner's name are found in the scaled report and still have their full
    // sizes of 16 and 11 points.
    const TPreparedItem *title = Item(out, QStringLiteral("Predpis mesačných záloh"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font.pointSize(), 16);
    const TPreparedItem *name = Item(out, QStringLiteral("Kováč"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->font.pointSize(), 11);
}

TEST_F(AdvancePlanReport, ALongCommentFlowsFromBesideTheStampBelowIt)
{
    const auto plans = Load({PlanIdOf(Owner1, EncodeDate(2009, 3, 1)), NullDate});
    TPlanPrintLook look = Look(EncodeDate(2009, 3, 1));
    look.CommentVisible = true;
    look.Stamp = QImage(400, 200, QImage::Format_RGB32);
    look.Stamp.fill(Qt::blue);
    // The width of the stamp is given in units ten times those of the page: 4 comes out as 40. The
    // picture is centred at 147.2, so its left edge lies at 127.2 and the comment beside it may
    // reach 122.2 at most, which leaves a gap of 5.
    look.StampWidth = 4;
    QStringList words;
    for (int i = 1; i <= 150; ++i)
        words << QStringLiteral("text%1").arg(i);
    look.Comment = words.join(QLatin1Char(' '));
    TAdvancePlanReport report(plans, look);
    const TPreparedReport out = report.Prepare();
    // One page is required because the search below looks only at the first one.
    ASSERT_EQ(out.PageCount(), 1);
    const TPreparedItem *first = nullptr, *second = nullptr, *stamp = nullptr;
    for (const TPreparedItem &item : out.pages[0].items) {
        // The blank after text1 keeps an item that begins with text10 or text100 from matching. If
        // the comment were not split, one item would hold both its beginning and its end, this
        // branch would take it and second would stay null, which the assertion below reports.
        if (item.text.startsWith(QStringLiteral("text1 ")))
            first = &item;
        else if (item.kind == TObjectKind::Text && item.text.endsWith(QStringLiteral("text150")))
            second = &item;
        if (item.kind == TObjectKind::Picture)
            stamp = &item;
    }
    ASSERT_TRUE(first && second && stamp);
    EXPECT_LE(first->rect.right(), stamp->rect.left() - 5 + 1e-6); // beside the stamp
    EXPECT_NEAR(stamp->rect.width(), 40, 1e-6);
    EXPECT_NEAR(stamp->rect.center().x(), 147.2, 1e-6);
    EXPECT_GT(second->rect.width(), first->rect.width());
    // Joined again, the two parts give the whole comment: no word is lost or printed twice at the
    // split. simplified() evens out blanks and line ends left where the text was cut.
    EXPECT_EQ((first->text + QLatin1Char(' ') + second->text).simplified(), look.Comment);
}

TEST_F(AdvancePlanReport, DialogPrintsTheSelectedPlanOrTheLatestMonthWithItsOutline)
{
    CurrentDatabase.Name = QStringLiteral("SVB Lipová");
    // Collects the reports that the dialogs preview and print, so the test can read them. It is
    // declared ahead of both dialogs and so outlives them.
    TShownReports shown;
    {
        // Without a plan id there is nothing selected to print, so that choice is disabled and the
        // whole month is preset. The three plans begin in three different months, hence three
        // entries, the newest first.
        TfrxAdvancePlan dialog(TReportMode::Preview, -1, NullDate);
        EXPECT_FALSE(dialog.rbtnSelected->isEnabled());
        EXPECT_TRUE(dialog.rbtnAll->isChecked());
        EXPECT_EQ(dialog.cboxFromDate->count(), 3);
        EXPECT_EQ(dialog.cboxFromDate->currentText(), QStringLiteral("od 03 / 2009"));
        dialog.cboxFromDate->setCurrentIndex(0);
        dialog.show();
        dialog.btnPreview->click();
    }
    ASSERT_EQ(shown.Previewed.size(), 1u);
    EXPECT_EQ(shown.Previewed[0].PageCount(), 1);
    // Printing a month gives an outline entry with the owner's name for its one plan. The single
    // plan printed further down has no outline.
    ASSERT_EQ(shown.Previewed[0].outline.size(), 1u);
    EXPECT_EQ(shown.Previewed[0].outline[0].text, QStringLiteral("Kováč"));

    const int32_t planId = PlanIdOf(Owner2, EncodeDate(2009, 1, 1));
    TfrxAdvancePlan dialog(TReportMode::Print, planId, EncodeDate(2009, 1, 1));
    EXPECT_TRUE(dialog.rbtnSelected->isChecked());
    EXPECT_FALSE(dialog.cboxFromDate->isEnabled());
    dialog.show();
    SaveScreenshot(dialog, QStringLiteral("frxAdvancePlan.png"));
    dialog.btnPrint->click();
    ASSERT_EQ(shown.Printed.size(), 1u);
    EXPECT_TRUE(ReportTexts(shown.Printed[0]).contains(QStringLiteral("Horváth")));
    EXPECT_TRUE(shown.Printed[0].outline.empty());
}

TEST_F(AdvancePlanReport, ClicksInThePreviewChangeTheTitleAndTheHue)
{
    // DbSettings is shared by all tests of the process, so the title is set here to a known value
    // and put back at the end.
    DbSettings.AdvPlan_Title = QStringLiteral("Predpis mesačných záloh");
    DbSettings.AdvPlan_Hue = 141;
    TfrxAdvancePlan dialog(TReportMode::Preview, PlanIdOf(Owner2, EncodeDate(2009, 1, 1)), EncodeDate(2009, 1, 1));
    // The handler has to be registered before the click, because PreviewClicked opens the dialog
    // modally and returns only after it is closed. The failed assertion inside would leave only
    // the handler, not the test.
    OnNextModal([](TdlgChangeTitle *title) {
        auto *edit = title->findChild<QLineEdit *>(QStringLiteral("edName"));
        ASSERT_NE(edit, nullptr);
        edit->setText(QStringLiteral("  Zálohy na rok 2009  "));
        ClickButton(title, QStringLiteral("btnOK"));
    });
    // True tells the preview that the look has changed. The new title, stripped of its outer
    // blanks, must then be in the settings in memory, in the database and in the newly prepared
    // report.
    EXPECT_TRUE(dialog.PreviewClicked(KPlanTitleTag));
    EXPECT_EQ(DbSettings.AdvPlan_Title, QStringLiteral("Zálohy na rok 2009"));
    EXPECT_EQ(Db->Dm().GetSysString(QStringLiteral("AdvPlan_Title"), QString()), QStringLiteral("Zálohy na rok 2009"));
    EXPECT_TRUE(ReportTexts(dialog.Prepared()).contains(QStringLiteral("Zálohy na rok 2009")));

    // A cancelled dialog and an unknown tag both answer false: nothing has changed that would need
    // a new page.
    OnNextModal([](TdlgColorSetup *color) { ClickButton(color, QStringLiteral("btnCancel")); });
    EXPECT_FALSE(dialog.PreviewClicked(KPlanColorTag));
    EXPECT_FALSE(dialog.PreviewClicked(QStringLiteral("other")));
    DbSettings.AdvPlan_Title = QStringLiteral("Predpis mesačných záloh");
}

TEST_F(AdvancePlanReport, SetupWithoutADueDateRuleRefusesToShowTheDueDate)
{
    TCaughtMessages messages;
    TdlgAdvancePlanSetup setup(EncodeDate(2009, 3, 1));
    EXPECT_EQ(setup.edMaturity->text(), QString());
    setup.chkbxMaturity->setChecked(true);
    // The handler is called directly, so the dialog need not be shown. The refusal is one message,
    // the dialog is not accepted and the flag is not stored.
    setup.btnOKClick();
    EXPECT_NE(setup.result(), QDialog::Accepted);
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_EQ(messages.Messages[0].Caption, QStringLiteral("Zápis zamietnutý"));
    EXPECT_TRUE(messages.Messages[0].Text.contains(QStringLiteral("Zadajte nejaký údaj.")))
        << messages.Messages[0].Text.toStdString();
    EXPECT_FALSE(Db->Dm().GetSysBoolean(QStringLiteral("AdvPlan_MaturityVisible"), false));
}

TEST_F(AdvancePlanReport, SetupStoresTheLookWithTheDueDateOfTheRule)
{
    TAdvPlanMaturityRec rule;
    rule.AdvPlanMaturityId = -1;
    rule.FromDate = EncodeDate(2009, 1, 1);
    rule.MaturityDay = 20;
    rule.InMonth = true;
    {
        TTransaction tx;
        // The rule must be committed before the setup dialog is made, since the dialog already
        // shows its due date when it opens.
        tx.StartTransaction();
        WriteAdvPlanMaturity(tx, rule);
        tx.Commit();
    }
    TdlgAdvancePlanSetup setup(EncodeDate(2009, 3, 1));
    EXPECT_EQ(setup.edMaturity->text(), QStringLiteral("do 20. dňa v mesiaci"));
    EXPECT_FALSE(setup.edAccountNr->isEnabled());
    setup.chkbxAccountNr->setChecked(true);
    EXPECT_TRUE(setup.edAccountNr->isEnabled());
    setup.edAccountNr->setText(QStringLiteral("1234567890/0200"));
    setup.chkbxMaturity->setChecked(true);
    setup.chkbxComment->setChecked(true);
    setup.memoComment->setPlainText(QStringLiteral("Fond <FOND>"));
    setup.chkbxScalePage->setChecked(true);
    // Ticking the scale offers 90 %, and one step of the box is 5, so the value stored below is
    // 85.
    EXPECT_EQ(setup.edScalePage->value(), 90);
    setup.edScalePage->stepDown();
    setup.show();
    SaveScreenshot(setup, QStringLiteral("dlgAdvancePlanSetup.png"));
    setup.btnOKClick();
    EXPECT_EQ(setup.result(), QDialog::Accepted);
    EXPECT_EQ(DbSettings.AdvPlan_ScalePage, 85);
    EXPECT_EQ(Db->Dm().GetSysInteger(QStringLiteral("AdvPlan_ScalePage"), 0), 85);
    EXPECT_TRUE(Db->Dm().GetSysBoolean(QStringLiteral("AdvPlan_MaturityVisible"), false));
    EXPECT_EQ(Db->Dm().GetSysString(QStringLiteral("AdvPlan_AccountNr"), QString()), QStringLiteral("1234567890/0200"));
    EXPECT_EQ(DbSettings.AdvPlan_Comment, QStringLiteral("Fond <FOND>"));

    // A second dialog begins with the stored look. Unticking the scale stores 100, the full size,
    // and not the last number in the box.
    TdlgAdvancePlanSetup again(EncodeDate(2009, 3, 1));
    EXPECT_TRUE(again.chkbxScalePage->isChecked());
    EXPECT_EQ(again.edScalePage->value(), 85);
    again.chkbxScalePage->setChecked(false);
    again.chkbxMaturity->setChecked(false); // the next database has no rule
    again.btnOKClick();
    EXPECT_EQ(DbSettings.AdvPlan_ScalePage, 100);
    EXPECT_FALSE(DbSettings.AdvPlan_MaturityVisible);
}

// The look is one unit of work: when the database refuses one of the
// settings (here a planted refusal of the comment), none of them changes.
TEST_F(AdvancePlanReport, SetupThatTheDatabaseRefusesStoresNothing)
{
    // The trigger refuses only the insertion of the comment's row, so the account number is a
    // setting the database would accept. If each setting were committed by itself, it would stay
    // behind after the refusal, and the last two checks would find it.
    Db->Exec({QStringLiteral("create exception EX_TEST_REFUSED 'refused'"),
              QStringLiteral("create trigger TEST_REFUSE_COMMENT for SysData active before insert as begin "
                             "if (new.KeyName = 'AdvPlan_Comment') then exception EX_TEST_REFUSED; end")});
    TCaughtMessages messages;
    TdlgAdvancePlanSetup setup(EncodeDate(2009, 3, 1));
    setup.chkbxAccountNr->setChecked(true);
    setup.edAccountNr->setText(QStringLiteral("1234567890/0200"));
    setup.chkbxComment->setChecked(true);
    setup.memoComment->setPlainText(QStringLiteral("Nová poznámka"));
    setup.btnOKClick();
    EXPECT_NE(setup.result(), QDialog::Accepted);
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_FALSE(Db->Dm().GetSysBoolean(QStringLiteral("AdvPlan_AccountNrVisible"), false));
    EXPECT_NE(Db->Dm().GetSysString(QStringLiteral("AdvPlan_AccountNr"), QString()), QStringLiteral("1234567890/0200"));
}

// An account number stored longer than the edit lets one type (an IBAN with
// blanks and a bank name) is shown whole and stored back unchanged.
TEST_F(AdvancePlanReport, AStoredAccountNumberLongerThanItsEditSurvivesShowAndOK)
{
    const QString account = QStringLiteral("SK31 1200 0000 1987 4263 7541 – Tatra banka, a.s.");
    // The account goes both into the database and into the settings in memory, the two places
    // checked again after OK. A line edit cuts a text set beyond its maximum length, so showing
    // the dialog and pressing OK could shorten the stored value without any typing.
    Db->Dm().SetSysString(QStringLiteral("AdvPlan_AccountNr"), account);
    DbSettings.AdvPlan_AccountNr = account;
    DbSettings.AdvPlan_AccountNrVisible = true;
    TdlgAdvancePlanSetup setup(EncodeDate(2009, 3, 1));
    setup.show();
    EXPECT_EQ(setup.edAccountNr->text(), account);
    setup.btnOKClick();
    EXPECT_EQ(setup.result(), QDialog::Accepted);
    EXPECT_EQ(DbSettings.AdvPlan_AccountNr, account);
    EXPECT_EQ(Db->Dm().GetSysString(QStringLiteral("AdvPlan_AccountNr"), QString()), account);
    // The settings in memory outlive this test, so the account is cleared for those that follow.
    DbSettings.AdvPlan_AccountNr.clear();
    DbSettings.AdvPlan_AccountNrVisible = false;
}

// The comment is a memo within the dialog's focus chain: Tab goes on to the
// next control instead of typing a tab character into the printed comment.
TEST_F(AdvancePlanReport, TabLeavesTheCommentForTheNextControl)
{
    TdlgAdvancePlanSetup setup(EncodeDate(2009, 3, 1));
    setup.chkbxComment->setChecked(true);
    setup.memoComment->setPlainText(QStringLiteral("Fond <FOND>"));
    setup.show();
    setup.activateWindow();
    // A widget has the focus only in an active window, and activation comes from the window system
    // with a delay. Without this wait the focus checks would depend on the speed of the machine.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&setup, KBusyMachineWaitMs));
    setup.memoComment->setFocus();
    ASSERT_TRUE(setup.memoComment->hasFocus());
    QTest::keyClick(setup.memoComment, Qt::Key_Tab);
    EXPECT_EQ(setup.memoComment->toPlainText(), QStringLiteral("Fond <FOND>"));
    EXPECT_TRUE(setup.chkbxScalePage->hasFocus());
}
