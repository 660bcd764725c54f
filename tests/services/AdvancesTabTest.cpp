// The advances module as a user works in it: a price list made and priced,
// a plan of an owner computed, its consumption line and its individual
// price edited, a second plan of the month refused and stored for another
// month, all plans of a month deleted; the database after each step; the
// locked year; and the two dialogs of a price and of a line.

#include "ServiceFixture.h"
#include "core/base/Calendar.h"
#include "core/ui/ClickLabel.h"
#include "core/ui/DatePicker.h"
#include "core/ui/EditAlign.h"
#include "core/ui/PageControl.h"
#include "db/FixedRows.h"
#include "services/AdvancePlans.h"
#include "services/AdvancePlansRules.h"
#include "services/AdvancePlansWizz.h"
#include "services/AdvancesPnl.h"
#include "services/DualPaymentDlg.h"
#include "services/ServiceAdvanceDlg.h"
#include "services/ServicePriceDlg.h"
#include "services/ServicePriceRules.h"
#include "services/ServicePricelists.h"
#include "services/ServiceRules.h"
#include "services/reports/AdvancePlanReportDlg.h"
#include "services/reports/AdvancePlansReportDlg.h"
#include "services/reports/AdvancesReportDlg.h"
#include "tests/support/BusyMachineWait.h"
#include "tests/support/CutCells.h"
#include "tests/support/ModalDialog.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <algorithm>

namespace {

// The fixture of the advances module's tests. SetUp stores a small house and three services that
// are charged in three ways, Open shows a fresh panel on that data, and the row and cell helpers
// find a service's line by its id. EditPrice and EditLine drive a modal dialog from start to OK,
// while StorePlan, DeletePlan, StoredPlans and StoredLine go past the forms to the database, so a
// test can prepare data or check what a form really wrote. Prepare the data before Open, so that
// the panel shows it.
class AdvancesTab : public TServiceTest {
protected:
    std::unique_ptr<TSmallHouse> House; // written once the database is open
    TSmallHouse::TOwners Owners;
    TServiceRec Lift, Insurance, HotWater;
    // Made by Open and released in TearDown, or earlier by a test that works through several years
    // and needs a new panel for each.
    std::unique_ptr<TfrmAdvancesPnl> Panel;

    // The flat takes the lift (per room), the insurance (an individual
    // price) and the hot water (an estimated consumption in m3).
    void SetUp() override
    {
        // The base goes first, because everything below writes to the database it prepares;
        // TSmallHouse too is made only now for that reason.
        TServiceTest::SetUp();
        House = std::make_unique<TSmallHouse>();
        Owners = House->AddOwners();
        Lift = AService(sgHousing, QStringLiteral("Výťah"), 1);
        Insurance = AService(sgAdministration, QStringLiteral("Poistenie"), 1);
        HotWater = AService(sgHousing, QStringLiteral("Teplá voda"), 2);
        // AdvanceMeasTypeId decides how a service is charged in these tests: 2 asks for an
        // individual price for each owner, 4 multiplies a price by an estimated consumption. The
        // lift keeps what AService gave it, and its plan line is computed without any input.
        Insurance.AdvanceMeasTypeId = 2;
        HotWater.AdvanceMeasTypeId = 4;
        HotWater.MeasuringUnit = QStringLiteral("m3");
        HotWater.DecimalPlaces = 2;
        TTransaction tx;
        tx.StartTransaction();
        // The two records were changed in memory after AService returned them, so they have to be
        // written again before the panel can see the criteria, the unit and the decimals.
        UpdateService(&tx, Insurance);
        UpdateService(&tx, HotWater);
        for (const TServiceRec &service : {Lift, Insurance, HotWater})
            InsertServiceRoom(&tx, TServiceRoomRec{service.ServiceId, House->Flat.RoomId, 100});
        tx.Commit();
    }
    void TearDown() override
    {
        // The panel goes before the base fixture is torn down, so that its forms do not outlive
        // the database they work on.
        Panel.reset();
        TServiceTest::TearDown();
    }

    void Open()
    {
        // Panel is replaced, not reused. The new panel is constructed before the old one is
        // destroyed, so a test that opens several in turn resets Panel first and has only one
        // alive at a time.
        Panel = std::make_unique<TfrmAdvancesPnl>();
        Panel->resize(1100, 700);
        Panel->show();
        // Focus and key events need an active window. Without this line focusWidget() could return
        // null in the keyboard tests.
        QApplication::setActiveWindow(Panel.get());
        Panel->ShowModule();
    }
    TfrmServicePricelists *Lists() const { return Panel->frmServicePricelists; }
    TfrmAdvancePlans *Plans() const { return Panel->frmAdvancePlans; }
    // Page 0 holds the price lists, page 1 the plans. The change can be refused: while a price
    // list is being edited the panel asks first, and the answer Cancel leaves page 0 shown.
    void ShowPlans() { Panel->pgcPages->SetActivePageIndex(1); }

    TTreeNode PriceRow(const TServiceRec &service) const
    {
        // The row is looked up on each call instead of being kept, so a test may use it after the
        // form has filled its list again.
        return Lists()->vstServicePrices->FindNode(nkServicePrice, service.ServiceId);
    }
    TTreeNode LineRow(const TServiceRec &service) const
    {
        return Plans()->vstServiceAdvances->FindNode(nkServiceAdvance, service.ServiceId);
    }
    QString LineCell(const TServiceRec &service, int column) const
    {
        return Plans()->vstServiceAdvances->Text(LineRow(service), column);
    }
    // The price typed into the price dialog that the action opens.
    void EditPrice(const TServiceRec &service, const QString &text)
    {
        Lists()->vstServicePrices->Select(PriceRow(service));
        // A failed ASSERT leaves only this helper, not the test that called it. The test goes on
        // with the failure recorded, and its later expectations on the price will probably fail
        // too.
        ASSERT_TRUE(Lists()->actnEditServicePrice->isEnabled());
        // The handler must be set before the action is triggered: trigger() runs the modal dialog
        // and comes back once it is closed. The text is captured by value, so the handler does not
        // depend on the caller's string.
        OnNextModal([text](TdlgServicePrice *price) {
            price->edPrice->setText(text);
            price->btnOK->click();
        });
        Lists()->actnEditServicePrice->trigger();
    }
    // A line's dialog: the edit set to text, then OK.
    void EditLine(const TServiceRec &service, std::function<void(TdlgServiceAdvance *)> steps)
    {
        Plans()->vstServiceAdvances->Select(LineRow(service));
        ASSERT_TRUE(Plans()->actnEditServiceAdvance->isEnabled());
        // The steps run while the dialog is open and before OK, so expectations placed in them see
        // the edits as they react to each other. OK is pressed here for all callers; steps must
        // not close the dialog themselves.
        OnNextModal([steps](TdlgServiceAdvance *line) {
            steps(line);
            line->btnOK->click();
        });
        Plans()->actnEditServiceAdvance->trigger();
    }

    // The flat's plan of the month, stored with its lines.
    TAdvancePlanRec StorePlan(TDateTime month, const TServiceAdvanceList &lines = {}) const
    {
        // Always a plan of the flat's owner. WriteAdvancePlan fills in the new id, so the returned
        // record can be used to find the plan's row in the tree or to update and delete it later.
        // With the default empty list the plan is stored without lines.
        TAdvancePlanRec plan = NewAdvancePlan(Owners.Flat, month);
        TTransaction tx;
        tx.StartTransaction();
        WriteAdvancePlan(tx, plan, lines);
        tx.Commit();
        return plan;
    }
    static void DeletePlan(const TAdvancePlanRec &plan)
    {
        // Tests that loop over years call this at the end of a round, so that the plan of one
        // round is not shown or counted in the next.
        TTransaction tx;
        tx.StartTransaction();
        DeleteAdvancePlan(&tx, plan);
        tx.Commit();
    }
    // A line of the hot water: 3,5 m3 at 25,40 Sk make 89 Sk.
    TServiceAdvanceRec HotWaterLine() const
    {
        // The record is only built in memory, nothing is stored. 3,5 × 25,40 is 88,90, which whole
        // crowns round to 89. DecimalPlaces is left as the record has it by default; a test that
        // depends on the decimals of the consumption sets it.
        TServiceAdvanceRec line;
        line.ServiceId = HotWater.ServiceId;
        line.Price = 25.4;
        line.EstimatedAmount = 3.5;
        line.Payment = 89;
        line.AdvanceMeasTypeId = 4;
        line.MeasuringUnit = QStringLiteral("m3");
        return line;
    }

    // The stored prices of the list: the lift 12,346, the hot water 2,5 and
    // the insurance's "Individ" or the price an older file holds for it.
    void ExpectStoredPrices(int32_t pricelistId, double insurance = KIndividualPrice) const
    {
        // The size is asserted first, as a missing row would otherwise pass unseen in the loop. A
        // row that is neither the lift's nor the hot water's is taken for the insurance's, which
        // holds because the fixture has just these three services.
        TServicePriceList stored;
        GetServicePrices(pricelistId, &stored);
        ASSERT_EQ(stored.size(), 3u);
        for (const TServicePriceRec &price : stored)
            EXPECT_DOUBLE_EQ(price.Price, price.ServiceId == Lift.ServiceId       ? 12.346
                                          : price.ServiceId == HotWater.ServiceId ? 2.5
                                                                                  : insurance);
    }

    static TAdvancePlanList StoredPlans()
    {
        // Reads the plans of all owners, not just of the flat's, so the counts in the tests
        // include the garage's plan where there is one. No order is promised.
        TAdvancePlanList plans;
        GetAdvancePlans(&plans);
        return plans;
    }
    static TServiceAdvanceRec StoredLine(int32_t planId, int32_t serviceId)
    {
        TServiceAdvanceList lines;
        GetServiceAdvances(planId, &lines);
        for (const TServiceAdvanceRec &line : lines)
            if (line.ServiceId == serviceId)
                return line;
        // A function that returns a value cannot use ASSERT, so the failure is recorded and an
        // empty record is returned. The caller's expectations then run on default values instead
        // of stopping the test.
        ADD_FAILURE() << "no stored line of the service " << serviceId;
        return {};
    }
};

TEST_F(AdvancesTab, APriceListAPlanItsLinesAndDeletingAMonth)
{
    // The garage's owner has a plan of 01 / 2011 too, without lines.
    TAdvancePlanRec garagePlan = NewAdvancePlan(Owners.Garage, EncodeDate(2011, 1, 1));
    {
        TTransaction tx;
        tx.StartTransaction();
        WriteAdvancePlan(tx, garagePlan, {});
        tx.Commit();
    }
    Open();
    EXPECT_EQ(Panel->pgcPages->ActivePage()->objectName(), QStringLiteral("tabshtServicePricelists"));
    EXPECT_FALSE(Panel->imgIsDualView->isVisible()); // only in 2008 and 2009

    // A new price list: 01 / 2011 (next month lies past the picker's limit),
    // the first list, so only the insurance has its "Individ".
    ASSERT_TRUE(Lists()->actnNew->isEnabled());
    // There is no earlier list to copy from, so the prices of the lift and the hot water are
    // missing. A missing price is shown as 0,000 in a warning colour with a hint, while the
    // insurance needs none because its price belongs to each owner.
    Lists()->actnNew->trigger();
    EXPECT_TRUE(Lists()->Modified);
    EXPECT_EQ(Lists()->dtFromDate->Date(), EncodeDate(2011, 1, 1));
    TTreeList *prices = Lists()->vstServicePrices;
    EXPECT_EQ(prices->Text(PriceRow(Insurance), 1), QStringLiteral("Individ"));
    EXPECT_EQ(prices->Text(PriceRow(Lift), 1), QStringLiteral("0,000"));
    const TCellLook missing = prices->Model()->LookOf(PriceRow(Lift), 1);
    EXPECT_EQ(missing.TextColor, QColor(244, 49, 0));
    EXPECT_EQ(missing.Hint, QStringLiteral("Zadajte cenu tejto služby."));
    EXPECT_EQ(prices->Text(PriceRow(HotWater), 2), QStringLiteral("€/m3"));
    // OK with a price missing must store nothing at all, not even the list without its rows; the
    // empty result of GetServicePricelists below shows that.
    Lists()->btnOK->click();
    EXPECT_EQ(LastMessage().Caption, QStringLiteral("Zápis zamietnutý"));
    EXPECT_EQ(LastMessage().Text, QStringLiteral("Zadajte cenu pre všetky služby.   "));
    TServicePricelistList lists;
    GetServicePricelists(&lists);
    EXPECT_TRUE(lists.empty());

    // The insurance's price cannot be opened; the others are typed.
    prices->Select(PriceRow(Insurance));
    EXPECT_FALSE(Lists()->actnEditServicePrice->isEnabled());
    // setText does not pass through the limit that typed keys meet, so all four decimals reach the
    // dialog and its rounding is what is tested: 12,3456 becomes 12,346. Typed by keys, the same
    // digits would stop at 12,345.
    EditPrice(Lift, QStringLiteral("12,3456"));
    EditPrice(HotWater, QStringLiteral("2,5"));
    EXPECT_EQ(prices->Text(PriceRow(Lift), 1), QStringLiteral("12,346"));
    SaveScreenshot(*Lists()->pnlForm, QStringLiteral("advances-pricelists-tab.png"));
    // A successful store is silent. Comparing the number of messages before and after OK catches a
    // refusal or a warning that the later checks might miss.
    const size_t messages = Messages.size();
    Lists()->btnOK->click();
    EXPECT_EQ(Messages.size(), messages);
    EXPECT_FALSE(Lists()->Modified);
    GetServicePricelists(&lists);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].FromDate, EncodeDate(2011, 1, 1));
    EXPECT_EQ(Lists()->vst->Text(Lists()->vst->First(), 0), QStringLiteral("Cenník služieb - 01 / 2011"));
    ExpectStoredPrices(lists[0].ServicePricelistId);

    // A second list of January is prefilled from the first, refused, and stays new.
    Lists()->actnNew->trigger();
    // The lift's price in the second list can only come from the first one, as nothing was typed
    // since actnNew.
    EXPECT_EQ(prices->Text(PriceRow(Lift), 1), QStringLiteral("12,346"));
    Lists()->btnOK->click();
    EXPECT_EQ(LastMessage().Caption, QStringLiteral("Zápis zamietnutý"));
    EXPECT_TRUE(LastMessage().Text.contains(QStringLiteral("Cenník služieb s rovnakou platnosťou už existuje.")));
    // The refused record must keep its null id. If it held an id although nothing was stored, the
    // next OK could take the list for an existing one and try to update it.
    EXPECT_EQ(Lists()->Pricelist.ServicePricelistId, NullId);
    EXPECT_TRUE(Lists()->Modified);
    // Cancel is needed before the plans page is shown, because leaving this page with a list still
    // being edited would bring up a question.
    Lists()->btnCancel->click();
    GetServicePricelists(&lists);
    EXPECT_EQ(lists.size(), 1u);

    // A plan of Novák: the lift computed, the insurance and the hot water left to him.
    ShowPlans();
    TTreeList *tree = Plans()->vst;
    // A plan belongs to an owner, so a selected room offers no new plan; the owner's own row does.
    tree->Select(tree->FindNode(nkRoom, House->Flat.RoomId));
    EXPECT_FALSE(Plans()->actnNew->isEnabled());
    tree->Select(tree->FindNode(nkOwner, Owners.Flat.OwnerId));
    ASSERT_TRUE(Plans()->actnNew->isEnabled());
    Plans()->actnNew->trigger();
    EXPECT_EQ(Plans()->dtFromDate->Date(), EncodeDate(2011, 1, 1));
    EXPECT_EQ(Plans()->lbOwner->text(), QStringLiteral(" Ing. Ján Novák "));
    EXPECT_FALSE(Plans()->pnlInvalidInputData->isVisible());
    EXPECT_EQ(LineCell(Lift, 1), QStringLiteral("12,346"));
    // The unit price keeps three decimals but the payment is rounded to cents: 12,346 gives 12,35
    // €. The total further down adds such rounded payments.
    EXPECT_EQ(LineCell(Lift, 3), QStringLiteral("12,35 € "));
    EXPECT_EQ(LineCell(Insurance, 1), QStringLiteral("Individ"));
    // Without an estimate the hot water has a price but no payment. The hint names both ways out,
    // since the user may enter either the consumption or the advance itself.
    EXPECT_EQ(Plans()->vstServiceAdvances->Model()->LookOf(LineRow(HotWater), 2).Hint,
              QStringLiteral("Zadajte odhadovanú spotrebu\r\nalebo požadovanú zálohu."));
    Plans()->vstServiceAdvances->Select(LineRow(Lift));
    EXPECT_FALSE(Plans()->actnEditServiceAdvance->isEnabled()); // a computed line

    // The hot water: 3,5 m3 a month at 2,500 € makes 8,75 €; the insurance 20 €.
    EditLine(HotWater, [](TdlgServiceAdvance *dialog) {
        // The price comes from the list and is not open to change here. Setting the amount fills
        // the other three edits: 3,5 × 2,50 = 8,75 a month, then twelve times each for the year,
        // 42,00 m3 and 105,00 €.
        EXPECT_TRUE(dialog->edPrice->isReadOnly());
        dialog->edAmount->setText(QStringLiteral("3,5"));
        EXPECT_EQ(dialog->edPayment->text(), QStringLiteral("8,75"));
        EXPECT_EQ(dialog->edAmountYear->text(), QStringLiteral("42,00"));
        EXPECT_EQ(dialog->edPaymentYear->text(), QStringLiteral("105,00"));
        SaveScreenshot(*dialog, QStringLiteral("advances-service-advance-dialog.png"));
    });
    EditLine(Insurance, [](TdlgServiceAdvance *dialog) {
        // The insurance is the reverse case: the amount is closed and the price is the input. It
        // starts empty, since "Individ" stands for a price nobody has entered yet and must not
        // appear as a number.
        EXPECT_EQ(dialog->edPrice->text(), QString());
        EXPECT_TRUE(dialog->edAmount->isReadOnly());
        dialog->edPrice->setText(QStringLiteral("20"));
    });
    EXPECT_EQ(LineCell(HotWater, 2), QStringLiteral("3,50 m3"));
    EXPECT_EQ(LineCell(HotWater, 3), QStringLiteral("8,75 € "));
    const TTreeNode total = Plans()->vstServiceAdvances->FindNode(nkTotal, 0);
    // 12,35 for the lift, 8,75 for the hot water and 20,00 for the insurance make 41,10.
    EXPECT_EQ(Plans()->vstServiceAdvances->Text(total, 3), QStringLiteral("41,10 € "));
    const size_t planMessages = Messages.size();
    Plans()->btnOK->click();
    EXPECT_EQ(Messages.size(), planMessages);
    TAdvancePlanList plans = StoredPlans();
    ASSERT_EQ(plans.size(), 2u);
    // The garage's plan is of the same month and the order of the list is not relied on, so the
    // owner tells the two apart. The ASSERT on the size above keeps both indexes valid.
    const TAdvancePlanRec january = plans[0].OwnerId == Owners.Flat.OwnerId ? plans[0] : plans[1];
    EXPECT_DOUBLE_EQ(january.Payment, 41.10);
    EXPECT_DOUBLE_EQ(StoredLine(january.AdvancePlanId, HotWater.ServiceId).EstimatedAmount, 3.5);
    EXPECT_DOUBLE_EQ(StoredLine(january.AdvancePlanId, HotWater.ServiceId).Payment, 8.75);
    EXPECT_DOUBLE_EQ(StoredLine(january.AdvancePlanId, Insurance.ServiceId).Price, 20);
    // Storing moves the selection from the owner to the new plan. The tree row read next is
    // therefore the stored plan, with its payment refreshed.
    EXPECT_EQ(Plans()->SelectedKey.Kind, nkAdvancePlan);
    EXPECT_EQ(tree->Text(tree->Selected(), 0), QStringLiteral("Predpis záloh - 01 / 2011"));
    EXPECT_EQ(tree->Text(tree->Selected(), 1), QStringLiteral("41,10 €   "));
    SaveScreenshot(*Plans()->pnlForm, QStringLiteral("advances-plans-tab.png"));
    // The groups' names span the lines' columns and show whole.
    TTreeList *lines = Plans()->vstServiceAdvances;
    QFont bold = lines->font();
    bold.setBold(true);
    for (TTreeNode n = lines->First(); n != NoNode; n = lines->Next(n))
        if (lines->Data(n).Kind == nkServiceGroup) {
            // Both the span and the width are read through the row's model index. A spanned row's
            // rectangle covers all the columns; if the span were lost, the name would have just
            // the first column and longer ones would be cut.
            const QModelIndex index = lines->Model()->IndexOf(n);
            EXPECT_TRUE(lines->isFirstColumnSpanned(index.row(), index.parent()));
            EXPECT_LE(QFontMetrics(bold).horizontalAdvance(lines->Text(n, 0)), lines->visualRect(index).width() - 8)
                << lines->Text(n, 0).toStdString();
        }

    // A second plan of January is refused and stays new; moved to February it is stored.
    Plans()->actnNew->trigger();
    Plans()->btnOK->click();
    EXPECT_EQ(LastMessage().Caption, QStringLiteral("Zápis zamietnutý"));
    EXPECT_TRUE(LastMessage().Text.contains(QStringLiteral("Predpis záloh s rovnakou platnosťou už existuje.")));
    // As with the price lists, a refusal leaves the record new and the form open. That is what
    // lets the user choose another month and press OK again, as the next lines do.
    EXPECT_EQ(Plans()->Plan.AdvancePlanId, NullId);
    EXPECT_TRUE(Plans()->Modified);
    // Changing the month builds the lines anew for that month. January's plan is by then the
    // previous one, so the insurance takes its 20,000 from there instead of showing "Individ".
    Plans()->dtFromDate->SetDate(EncodeDate(2011, 2, 1));
    EXPECT_EQ(LineCell(Insurance, 1), QStringLiteral("20,000")); // the previous plan's price
    Plans()->btnOK->click();
    EXPECT_FALSE(Plans()->Modified);
    // The garage's January plan, Novák's January plan and Novák's February plan.
    EXPECT_EQ(StoredPlans().size(), 3u);

    // Deleting all plans of 01 / 2011 leaves February.
    tree->Select(tree->FindNode(nkAdvancePlan, january.AdvancePlanId));
    EXPECT_EQ(Plans()->actnDeleteAllByDate->text(), QStringLiteral("Vymazať predpisy platné od 01 / 2011"));
    ASSERT_TRUE(Plans()->actnDeleteAllByDate->isEnabled());
    // The confirmation is answered by the fixture without a window, and the answer in force here
    // lets the deletion go on. Other tests set Answer to No to see that nothing is deleted.
    Plans()->actnDeleteAllByDate->trigger();
    EXPECT_EQ(LastMessage().Caption, QStringLiteral("Potvrdenie"));
    EXPECT_TRUE(LastMessage().Text.contains(QStringLiteral("Platné od 01 / 2011")));
    plans = StoredPlans();
    // Both January plans are gone, Novák's and the garage's, although only Novák's was selected.
    // The tree must have dropped their rows as well as the database.
    ASSERT_EQ(plans.size(), 1u);
    EXPECT_EQ(plans[0].FromDate, EncodeDate(2011, 2, 1));
    EXPECT_EQ(tree->FindNode(nkAdvancePlan, january.AdvancePlanId), NoNode);
    EXPECT_EQ(tree->FindNode(nkAdvancePlan, garagePlan.AdvancePlanId), NoNode);
}

// A new price list and an owner's new plan start the month after today (a
// fixed one here, as every test of a date proposal fixes it), and never
// before the opened year.
TEST_F(AdvancesTab, ANewListAndANewPlanStartTheMonthAfterToday)
{
    // The second case crosses the end of a year. In the third the month after 30 June 2010 would
    // be July 2010, which lies before the opened year 2011, so the proposal is raised to January
    // 2011.
    const struct {
        TDateTime Today, Proposed;
    } cases[] = {{EncodeDate(2011, 4, 15), EncodeDate(2011, 5, 1)},
                 {EncodeDate(2011, 12, 31), EncodeDate(2012, 1, 1)},
                 {EncodeDate(2010, 6, 30), EncodeDate(2011, 1, 1)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(QDateFromDate(c.Today).toString(Qt::ISODate).toStdString());
        // The fixed date has to stay in force until the end of the round, because the proposals
        // are made when actnNew is triggered and not when the panel opens.
        const TFixedToday today(c.Today);
        Open();
        Lists()->actnNew->trigger();
        EXPECT_EQ(Lists()->dtFromDate->Date(), c.Proposed);
        // Both edits of the round are cancelled. Here it also keeps ShowPlans from being held up
        // by the question about unsaved changes.
        Lists()->btnCancel->click();
        ShowPlans();
        Plans()->vst->Select(Plans()->vst->FindNode(nkOwner, Owners.Flat.OwnerId));
        ASSERT_TRUE(Plans()->actnNew->isEnabled());
        Plans()->actnNew->trigger();
        EXPECT_EQ(Plans()->dtFromDate->Date(), c.Proposed);
        Plans()->btnCancel->click();
        Panel.reset();
    }
}

TEST_F(AdvancesTab, ALockedYearLeavesOnlyPreviewAndPrint)
{
    const TAdvancePlanRec plan = StorePlan(EncodeDate(2011, 3, 1));
    // The year is locked after the plan was stored and before the panel opens, so the form meets a
    // locked year from its first display.
    IsLockedYear = true;
    Open();
    EXPECT_FALSE(Lists()->actnNew->isEnabled());
    ShowPlans();
    Plans()->vst->Select(Plans()->vst->FindNode(nkAdvancePlan, plan.AdvancePlanId));
    // Without this check the test could pass for the wrong reason: with no plan selected, most of
    // these actions could be disabled even in an open year.
    ASSERT_EQ(Plans()->CurrentKind, nkAdvancePlan);
    for (QAction *action : {Plans()->actnNew, Plans()->actnEdit, Plans()->actnDelete, Plans()->actnDeleteAllByDate,
                            Plans()->actnAdvancePlansWizz, Plans()->actnAdvPlanMaturity})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    EXPECT_FALSE(Plans()->grpbxAdvancePlan->isEnabled());
    EXPECT_FALSE(Plans()->tbtnFunctions->isEnabled());
    EXPECT_TRUE(Plans()->actnPreview->isEnabled());
    EXPECT_TRUE(Plans()->actnPrint->isEnabled());

    IsLockedYear = false;
    // The same plan is still selected, so the actions that come back now prove that the lock alone
    // had disabled them. UpdateControls is called by hand because setting the flag is a plain
    // assignment.
    Plans()->UpdateControls();
    for (QAction *action : {Plans()->actnNew, Plans()->actnEdit, Plans()->actnDelete, Plans()->actnDeleteAllByDate,
                            Plans()->actnAdvancePlansWizz, Plans()->actnAdvPlanMaturity})
        EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
}

TEST_F(AdvancesTab, ThePriceDialogRoundsByTheListsDateAndRefusesANegativePrice)
{
    // A list from 2009 on is in euro and rounds to three decimals, an older one is in crowns and
    // rounds to two. The other currency is computed from the text as typed, before rounding:
    // 12,3456 × 30,126 is 371,92, where the rounded 12,346 would give 371,94. In the other
    // direction 12,3456 / 30,126 gives 0,410. In 2011 no second amount is shown.
    struct TCase {
        const char *Text;
        TDateTime ListDate;
        double Price; // NullAmount: refused
        const char *Dual;
    } cases[] = {
        {"12,3456", EncodeDate(2009, 1, 1), 12.346, "371,92"},
        {"12,3456", EncodeDate(2008, 12, 1), 12.35, "0,410"},
        {"0", EncodeDate(2011, 1, 1), 0, ""},
        {"-1", EncodeDate(2011, 1, 1), NullAmount, ""},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Text);
        // The opened year decides whether the dialog shows the other currency, so it has to be set
        // before the dialog is constructed.
        ResetOpenedDatabaseValues(YearOf(c.ListDate));
        TdlgServicePrice dialog(TServicePriceRec{-1, Lift.ServiceId, NullAmount, 1, QStringLiteral("m2")}, c.ListDate,
                                QStringLiteral("Výťah"), QStringLiteral("m2"));
        dialog.show();
        dialog.edPrice->setText(QString::fromUtf8(c.Text));
        EXPECT_EQ(dialog.lbPaymentDual->text(), QString::fromUtf8(c.Dual));
        if (c.ListDate == EncodeDate(2008, 12, 1))
            SaveScreenshot(dialog, QStringLiteral("advances-price-dialog.png"));
        // result() is Rejected from the moment a QDialog exists, so on its own it does not prove a
        // refusal. The one new message does, together with the price left at NullAmount.
        const size_t before = Messages.size();
        dialog.btnOKClick();
        if (c.Price == NullAmount) {
            EXPECT_EQ(dialog.result(), QDialog::Rejected);
            ASSERT_EQ(Messages.size(), before + 1);
            EXPECT_TRUE(LastMessage().Text.contains(QStringLiteral("Zadajte kladné číslo alebo nulu.")));
            EXPECT_EQ(dialog.Price.Price, NullAmount);
        } else {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_DOUBLE_EQ(dialog.Price.Price, c.Price);
        }
    }
}

TEST_F(AdvancesTab, EveryAmountEditTakesNoMoreDecimalsThanItStores)
{
    ResetOpenedDatabaseValues(2011);
    TServiceAdvanceRec line = HotWaterLine();
    line.Price = 1.5;
    line.DecimalPlaces = 2;
    // With both flags set the price and the consumption are open at once, so all the edits of a
    // line can be typed into one dialog. The other tests use one flag or the other: the first
    // opens the consumption, the second the price.
    TdlgServiceAdvance advance(line, EncodeDate(2011, 3, 1), QStringLiteral("Teplá voda"), true, true);
    advance.show();
    TdlgServicePrice price(TServicePriceRec{-1, Lift.ServiceId, NullAmount, 1, QStringLiteral("m2")},
                           EncodeDate(2011, 1, 1), QStringLiteral("Výťah"), QStringLiteral("m2"));
    price.show();
    TdlgServicePrice crownsPrice(TServicePriceRec{-1, Lift.ServiceId, NullAmount, 1, QStringLiteral("m2")},
                                 EncodeDate(2008, 12, 1), QStringLiteral("Výťah"), QStringLiteral("m2"));
    crownsPrice.show();
    TdlgDualPayment unitPrice; // a crowns unit price typed in euro
    unitPrice.UnitPriceMode = true;
    unitPrice.show();
    TdlgDualPayment crowns; // a euro amount typed in crowns
    crowns.IsEuro = true;
    crowns.show();
    const struct {
        const char *Name;
        QLineEdit *Edit;
        const char *Typed, *Kept;
    } cases[] = {
        {"the line's price", advance.edPrice, "1,23456", "1,234"},
        {"the line's amount", advance.edAmount, "2,555", "2,55"},
        {"the line's yearly amount", advance.edAmountYear, "30,555", "30,55"},
        {"the line's payment", advance.edPayment, "4,555", "4,55"},
        {"a price of a euro list", price.edPrice, "12,3456", "12,345"},
        {"a price of a crowns list", crownsPrice.edPrice, "12,345", "12,34"},
        {"a unit price in the calculator", unitPrice.edPayment, "0,41234", "0,412"},
        {"an amount in the calculator", crowns.edPayment, "301,265", "301,26"},
    };
    // The digits are sent as keys, because setText would get past the limit under test. What is
    // too long is dropped, not rounded: 2,555 stays 2,55. Selecting all first makes the typed text
    // replace what the edit showed.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        c.Edit->setFocus();
        c.Edit->selectAll();
        QTest::keyClicks(c.Edit, QString::fromUtf8(c.Typed));
        EXPECT_EQ(c.Edit->text(), QString::fromUtf8(c.Kept));
    }

    // The payment shown is the one stored with the amount typed.
    advance.edAmount->selectAll();
    QTest::keyClicks(advance.edAmount, QStringLiteral("2,555"));
    EXPECT_EQ(advance.edPayment->text(), QStringLiteral("3,15")); // 1,234 × 2,55
    advance.btnOKClick();
    EXPECT_EQ(advance.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(advance.Line.EstimatedAmount, 2.55);
    EXPECT_DOUBLE_EQ(advance.Line.Payment, 3.15);
}

TEST_F(AdvancesTab, TheLineDialogShowsTheOtherCurrencyOnlyInTheChangeover)
{
    ResetOpenedDatabaseValues(2008);
    TServiceAdvanceRec line = HotWaterLine();
    TdlgServiceAdvance crowns(line, EncodeDate(2008, 3, 1), QStringLiteral("Teplá voda"), true, false);
    crowns.show();
    // The layout gets its final sizes when pending events run; the widths measured below would
    // otherwise not be reliable.
    QCoreApplication::processEvents();
    // The units and currencies show whole beside their edits.
    for (const QLabel *label : std::initializer_list<const QLabel *>{
             crowns.lbCurrencyUnit, crowns.lbAmountUnit, crowns.lbCurrency1, crowns.lbAmountYearUnit,
             crowns.lbCurrency2, crowns.lbCurrencyUnitDual, crowns.lbCurrencyDual}) {
        // Two separate faults are looked for: a label squeezed below the width of its text, and
        // one pushed past the edge of the dialog. mapTo brings the label's corner into the
        // dialog's coordinates, as it may sit in a nested container.
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
        const QRect shown(label->mapTo(&crowns, QPoint(0, 0)), label->size());
        EXPECT_TRUE(crowns.rect().contains(shown)) << label->objectName().toStdString();
    }
    SaveScreenshot(crowns, QStringLiteral("advances-service-advance-dialog-crowns.png"));
    EXPECT_EQ(crowns.edPayment->text(), QStringLiteral("89"));
    // Twelve times the rounded monthly 89, not twelve times 88,90, which would give 1067.
    EXPECT_EQ(crowns.edPaymentYear->text(), QStringLiteral("1068"));
    EXPECT_EQ(crowns.lbCurrency1->text(), QStringLiteral("Sk"));
    EXPECT_EQ(crowns.lbPaymentDual->text(), QStringLiteral("2,95")); // 89 / 30.126
    EXPECT_EQ(crowns.lbCurrencyDual->text(), QStringLiteral("€"));
    // The price is read-only here: its calculator does not open.
    crowns.lbPriceDualClick();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // An emptied amount has to empty what was computed from it, so that no payment remains without
    // its consumption. OK then refuses and names the missing amount, and the record keeps its 3,5
    // because Line is not touched by a refused OK.
    crowns.edAmount->clear();
    EXPECT_EQ(crowns.edPayment->text(), QString());
    EXPECT_EQ(crowns.edAmountYear->text(), QString());
    crowns.btnOKClick();
    EXPECT_TRUE(LastMessage().Text.contains(QStringLiteral("Množstvo")));
    EXPECT_DOUBLE_EQ(crowns.Line.EstimatedAmount, 3.5); // unchanged

    // 2010 lies past the changeover: the second amount stays empty and the unit is in euro. The
    // opened year and the month of the plan are changed together.
    ResetOpenedDatabaseValues(2010);
    line.Price = 0.8;
    TdlgServiceAdvance euro(line, EncodeDate(2010, 3, 1), QStringLiteral("Teplá voda"), true, false);
    euro.show();
    EXPECT_EQ(euro.lbPaymentDual->text(), QString());
    EXPECT_EQ(euro.lbCurrencyUnit->text(), QStringLiteral("€/m3"));
}

} // namespace

// The wizard and the three reports open from the plans tab; a cancelled
// wizard leaves the plans as they were.
TEST_F(AdvancesTab, TheWizardAndTheThreeReportsOpenFromThePlansTab)
{
    const TAdvancePlanRec plan = StorePlan(EncodeDate(2011, 3, 1));
    Open();
    ShowPlans();
    Plans()->vst->Select(Plans()->vst->FindNode(nkAdvancePlan, plan.AdvancePlanId));
    ASSERT_EQ(Plans()->CurrentKind, nkAdvancePlan);

    bool opened = false;
    // The handler closes the dialog at once, as trigger() would otherwise wait for a user. The
    // flag separates a dialog that was opened and cancelled from an action that did nothing.
    OnNextModal([&opened](TdlgAdvancePlansWizz *dialog) {
        opened = true;
        dialog->reject();
    });
    Plans()->actnAdvancePlansWizz->trigger();
    EXPECT_TRUE(opened) << "the plans wizard";
    EXPECT_EQ(Plans()->vst->Selected(), Plans()->vst->FindNode(nkAdvancePlan, plan.AdvancePlanId));

    // Tells which dialog an action opens by its type. The second argument only carries that type:
    // it is a null pointer and is never dereferenced. The flag is a local captured by reference,
    // which holds because the dialog has closed before trigger() returns.
    const auto opens = [&](QAction *action, auto *kind) {
        bool right = false;
        OnNextModal([&right](std::remove_pointer_t<decltype(kind)> *dialog) {
            right = true;
            dialog->reject();
        });
        action->trigger();
        return right;
    };
    EXPECT_TRUE(opens(Plans()->actnAdvancePlanFrx, static_cast<TfrxAdvancePlan *>(nullptr)));
    EXPECT_TRUE(opens(Plans()->actnAdvancePlansFrx, static_cast<TfrxAdvancePlans *>(nullptr)));
    EXPECT_TRUE(opens(Plans()->actnAdvancesFrx, static_cast<TfrxAdvances *>(nullptr)));
}

namespace {

// The widgets that Tab visits from the focused one, in order, once each.
QStringList TabStops()
{
    QStringList names;
    std::vector<QWidget *> visited;
    // The walk starts from the widget in focus, so a caller activates the window and sets the
    // focus first; with no focus the list is empty. It ends when Tab comes back to a widget
    // already visited, and the bound of 40 stops a chain that never closes. The walk moves the
    // focus, so a caller that goes on with keys sets it again.
    QWidget *widget = QApplication::focusWidget();
    for (int i = 0; widget && i < 40; ++i) {
        if (std::find(visited.begin(), visited.end(), widget) != visited.end())
            break;
        visited.push_back(widget);
        names << widget->objectName();
        QTest::keyClick(widget, Qt::Key_Tab);
        // A date picker's Tab walks its sections before it leaves.
        for (int section = 0; section < 3 && QApplication::focusWidget() == widget; ++section)
            QTest::keyClick(widget, Qt::Key_Tab);
        // A widget that keeps the focus through all these presses is met again in the next round,
        // found among the visited ones, and ends the walk.
        widget = QApplication::focusWidget();
    }
    return names;
}

// The key pressed on the focused widget opens the calculator; it is cancelled.
bool KeyOpensCalculator(Qt::Key key)
{
    // Something must hold the focus, since the key is sent to focusWidget() without a check.
    // Pending events run before the flag is read, so an opening that waits for the event loop
    // counts too.
    bool opened = false;
    OnNextModal([&opened](TdlgDualPayment *dialog) {
        opened = true;
        dialog->reject();
    });
    QTest::keyClick(QApplication::focusWidget(), key);
    QApplication::processEvents();
    return opened;
}

} // namespace

// In 2008 and 2009 Tab stops at the calculator of each edit that can change
// and Space or Enter opens it; Enter elsewhere presses OK, Escape cancels.
TEST_F(AdvancesTab, TheDialogsAreWorkedByKeyboard)
{
    ResetOpenedDatabaseValues(2008);
    const TDateTime month = EncodeDate(2008, 11, 1);
    {
        TdlgServicePrice dialog(TServicePriceRec{-1, Lift.ServiceId, 25, 1, QStringLiteral("m2")}, month,
                                QStringLiteral("Výťah"), QStringLiteral("m2"));
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        // The calculator's label stands right after the edit it converts. Each list starts at the
        // edit that a freshly shown dialog gives the focus to.
        EXPECT_EQ(TabStops(), (QStringList{"edPrice", "lbPaymentDual", "btnOK", "btnCancel"}));
        dialog.lbPaymentDual->setFocus();
        EXPECT_TRUE(KeyOpensCalculator(Qt::Key_Space));
        // Cancelling the calculator must close only the calculator. The price of 25 checked at the
        // end shows that it left the edit alone as well.
        EXPECT_TRUE(dialog.isVisible());
        QApplication::setActiveWindow(&dialog); // not given back by the test platform
        EXPECT_TRUE(dialog.lbPaymentDual->hasFocus());
        SaveScreenshot(dialog, QStringLiteral("advances-price-dialog-calculator-focused.png"));
        dialog.edPrice->setFocus();
        QTest::keyClick(dialog.edPrice, Qt::Key_Return);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_DOUBLE_EQ(dialog.Price.Price, 25);
    }
    TServiceAdvanceRec line = HotWaterLine();
    line.DecimalPlaces = 2;
    {
        TdlgServiceAdvance consumption(line, month, QStringLiteral("Teplá voda"), true, false);
        consumption.show();
        QApplication::setActiveWindow(&consumption);
        // The price is read-only here, so neither its edit nor its calculator is a stop. The
        // payment can be changed and therefore has both.
        EXPECT_EQ(TabStops(),
                  (QStringList{"edAmount", "edPayment", "lbPaymentDual", "edAmountYear", "btnOK", "btnCancel"}));
        consumption.lbPaymentDual->setFocus();
        // Enter on the label has to reach the calculator and not the OK button; the dialog still
        // being visible is the proof that OK was not pressed.
        EXPECT_TRUE(KeyOpensCalculator(Qt::Key_Return));
        EXPECT_TRUE(consumption.isVisible());
        consumption.edAmount->setFocus();
        QTest::keyClick(consumption.edAmount, Qt::Key_Escape);
        EXPECT_EQ(consumption.result(), QDialog::Rejected);
        EXPECT_FALSE(consumption.isVisible());
    }
    {
        // The same line turned into an individual price, with the two flags swapped. Now only the
        // price and its calculator remain as stops before the buttons.
        line.AdvanceMeasTypeId = 2;
        TdlgServiceAdvance individual(line, month, QStringLiteral("Poistenie"), false, true);
        individual.show();
        QApplication::setActiveWindow(&individual);
        EXPECT_EQ(TabStops(), (QStringList{"edPrice", "lbPriceDual", "btnOK", "btnCancel"}));
    }
    // Past the changeover there is nothing to convert: Tab passes the labels.
    ResetOpenedDatabaseValues(2011);
    TdlgServicePrice euro(TServicePriceRec{-1, Lift.ServiceId, 2.5, 1, QStringLiteral("m2")}, EncodeDate(2011, 1, 1),
                          QStringLiteral("Výťah"), QStringLiteral("m2"));
    euro.show();
    QApplication::setActiveWindow(&euro);
    EXPECT_EQ(TabStops(), (QStringList{"edPrice", "btnOK", "btnCancel"}));
}

// Every action of the plans tab is reached without the mouse: Insert, Enter
// and Delete on the tree, Ctrl+Enter and Alt+Z in the editor, the context
// menu key for the rest, Tab to the tool buttons and Ctrl+P to the reports.
TEST_F(AdvancesTab, ThePlansTabIsWorkedByKeyboard)
{
    const TAdvancePlanRec plan = StorePlan(EncodeDate(2011, 3, 1));
    Open();
    ShowPlans();
    TTreeList *tree = Plans()->vst;
    tree->Select(tree->FindNode(nkOwner, Owners.Flat.OwnerId));
    tree->setFocus();
    // Insert on an owner's row begins a plan and puts the focus on its month, so the user can go
    // on typing without the mouse.
    QTest::keyClick(tree, Qt::Key_Insert);
    ASSERT_TRUE(Plans()->Modified);
    EXPECT_EQ(QApplication::focusWidget(), Plans()->dtFromDate);
    // No price list: the new plan lacks its prices and is refused.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(LastMessage().Caption, QStringLiteral("Zápis zamietnutý"));
    EXPECT_EQ(LastMessage().Text, QStringLiteral("Najprv opravte chýbajúce vstupné údaje:  \"? ? ?\"   "));
    EXPECT_EQ(QApplication::focusWidget(), Plans()->vstServiceAdvances);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::AltModifier);
    // A mnemonic clicks its button after a short flash, late on a busy machine.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Plans()->Modified; }, KBusyMachineWaitMs));

    tree->Select(tree->FindNode(nkAdvancePlan, plan.AdvancePlanId));
    tree->setFocus();
    // Enter on a plan's row opens it for editing, where Insert on an owner's row began a new one.
    // Alt+Z cancels both.
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_TRUE(Plans()->Modified);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Plans()->Modified; }, KBusyMachineWaitMs));

    tree->setFocus();
    // The answer is set before the key is pressed, as the question is asked and answered within
    // it. With No the plan must survive, which the count of one confirms.
    Answer = TMsgResult::No;
    QTest::keyClick(tree, Qt::Key_Delete);
    EXPECT_EQ(LastMessage().Caption, QStringLiteral("Potvrdenie"));
    EXPECT_EQ(LastMessage().Text,
              QStringLiteral("Naozaj chcete vymazať tento predpis záloh?   \r\n\n    Predpis záloh - 03 / 2011   "));
    EXPECT_EQ(StoredPlans().size(), 1u);

    // The context menu key (the platform sends it as a keyboard context menu).
    bool menuShown = false;
    // The menu may hold up sendEvent in its own event loop until it closes, so the check is queued
    // beforehand and runs while the menu is open. It also closes the popup; left open, it would
    // take the keys that follow.
    QTimer::singleShot(0, [&menuShown] {
        QWidget *popup = QApplication::activePopupWidget();
        menuShown = popup && popup->objectName() == QStringLiteral("popupVst");
        if (popup)
            popup->close();
    });
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(10, 10),
                              tree->viewport()->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(tree->viewport(), &menuKey);
    // Lets the queued check run even when no menu came up. It writes to a local by reference, so
    // it has to be done before that local is read.
    QTest::qWait(50);
    EXPECT_TRUE(menuShown);
    QApplication::setActiveWindow(Panel.get()); // not given back by the test platform
    EXPECT_TRUE(Plans()->popupVst->actions().contains(Plans()->actnDeleteAllByDate));

    tree->setFocus();
    const QStringList stops = TabStops();
    EXPECT_TRUE(stops.contains(QStringLiteral("tbtnFunctions"))) << stops.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(stops.contains(QStringLiteral("vstServiceAdvances")));

    // Typing searches the owners by name; Escape ends the search.
    tree->setFocus();
    // The search ignores case: "no" finds Novák. He is the only match, hence 1 of 1, and the
    // selection moves to his row as the letters are typed.
    QTest::keyClicks(tree, QStringLiteral("no"));
    EXPECT_EQ(tree->Selected(), tree->FindNode(nkOwner, Owners.Flat.OwnerId));
    EXPECT_EQ(Plans()->SearchBar.lbSearchCount->text(), QStringLiteral("1 z 1"));
    EXPECT_FALSE(Plans()->SearchBar.shpSearch->isHidden());
    QTest::keyClick(tree, Qt::Key_Escape);
    EXPECT_TRUE(Plans()->SearchBar.shpSearch->isHidden());

    bool reportsShown = false;
    // Queued before the key for the same reason as with the context menu: the popup can block the
    // key click until something closes it.
    QTimer::singleShot(0, [&reportsShown] {
        QWidget *popup = QApplication::activePopupWidget();
        reportsShown = popup && popup->objectName() == QStringLiteral("popupPrint");
        if (popup)
            popup->close();
    });
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_P, Qt::ControlModifier);
    QTest::qWait(50);
    EXPECT_TRUE(reportsShown) << (QApplication::activeWindow()
                                      ? QApplication::activeWindow()->objectName().toStdString()
                                      : "none");
}

// In 2008 and 2009 the switch in the title shows the amounts in the other
// currency; it is reached by Tab and switched by Space like a button.
TEST_F(AdvancesTab, TheDualViewSwitchOfTheChangeoverYears)
{
    // The amounts convert at 30,126 and are shown as their currency demands: 1000 Sk is 33,19 €,
    // while 33,19 € is 999,88 Sk and rounds to 1 000 whole crowns. The thousands separator is a
    // non-breaking space, so an ordinary one in these texts would not match.
    const struct {
        int Year;
        const char *On, *Off, *Payment, *Converted;
    } cases[] = {
        {2008, "Zapnúť zobrazenie Sk v Eur", "Vypnúť zobrazenie Sk v Eur", "1\u00a0000 Sk   ", "33,19 €   "},
        {2009, "Zapnúť zobrazenie Eur v Sk", "Vypnúť zobrazenie Eur v Sk", "33,19 €   ", "1\u00a0000 Sk   "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Year);
        ResetOpenedDatabaseValues(c.Year);
        // IsDualView is not part of the panel and would carry over from an earlier round, so each
        // round starts by switching it off.
        IsDualView = false;
        TAdvancePlanRec plan = StorePlan(EncodeDate(c.Year, 2, 1));
        {
            // The plan has no lines to give it a sum, so the payment is written straight into its
            // record. This happens before Open, as the tree has to read the amount when it is
            // filled.
            plan.Payment = c.Year == 2008 ? 1000 : 33.19;
            TTransaction tx;
            tx.StartTransaction();
            UpdateAdvancePlan(&tx, plan);
            tx.Commit();
        }
        Open();
        ShowPlans();
        const TTreeNode row = Plans()->vst->FindNode(nkAdvancePlan, plan.AdvancePlanId);
        EXPECT_TRUE(Panel->imgIsDualView->isVisible());
        EXPECT_EQ(Panel->imgIsDualView->toolTip(), QString::fromUtf8(c.On));
        EXPECT_EQ(Plans()->vst->Text(row, 1), QString::fromUtf8(c.Payment));
        Panel->imgIsDualView->setFocus();
        ASSERT_TRUE(Panel->imgIsDualView->hasFocus());
        // The first press switches on, the second switches off. In between both the tooltip and
        // the row already shown have to change, without the plans page being opened again.
        QTest::keyClick(Panel->imgIsDualView, Qt::Key_Space);
        EXPECT_TRUE(IsDualView);
        EXPECT_EQ(Panel->imgIsDualView->toolTip(), QString::fromUtf8(c.Off));
        EXPECT_EQ(Plans()->vst->Text(row, 1), QString::fromUtf8(c.Converted));
        if (c.Year == 2008)
            SaveScreenshot(*Panel, QStringLiteral("advances-dual-view-2008.png"));
        QTest::keyClick(Panel->imgIsDualView, Qt::Key_Space);
        EXPECT_FALSE(IsDualView);
        // The panel is closed before its plan is deleted, so no open form still shows a plan that
        // is gone.
        Panel.reset();
        DeletePlan(plan);
    }
}

// A stored value longer than its edit allows is shown whole and comes back
// from OK unchanged, in euro and in crowns.
TEST_F(AdvancesTab, AValueLongerThanItsEditSurvivesShowAndOk)
{
    // Each price has no more decimals than its list keeps, three in euro and two in crowns, so
    // rounding has nothing to change. A difference after OK can then only come from digits lost in
    // showing or reading the text.
    const struct {
        int Year;
        double Price;
    } prices[] = {{2011, 123456789.125}, {2008, 12345678901.25}};
    for (const auto &c : prices) {
        SCOPED_TRACE(c.Year);
        ResetOpenedDatabaseValues(c.Year);
        TdlgServicePrice dialog(TServicePriceRec{-1, Lift.ServiceId, c.Price, 1, QStringLiteral("m2")},
                                EncodeDate(c.Year, 11, 1), QStringLiteral("Výťah"), QStringLiteral("m2"));
        dialog.show();
        EXPECT_GT(dialog.edPrice->text().size(), 10);
        dialog.btnOKClick();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_DOUBLE_EQ(dialog.Price.Price, c.Price);
    }
    // The payments of the two consumption lines are not price times amount: 1234,567 ×
    // 1234567890,12 is far more than 9876543210,99. OK therefore has to keep an untouched payment
    // and not compute it again. The individual prices do match their payments: 987654321,125
    // rounds to ,13 and 123456789012,50 to the whole crowns 123456789013.
    const struct {
        int Year;
        bool Consumption;
        double Price, Amount, Payment;
    } lines[] = {
        {2011, true, 1234.567, 1234567890.12, 9876543210.99},
        {2011, false, 987654321.125, 1, 987654321.13},
        {2008, true, 12345.25, 1234567890.12, 98765432109},
        {2008, false, 123456789012.5, 1, 123456789013},
    };
    for (const auto &c : lines) {
        SCOPED_TRACE(testing::Message() << c.Year << (c.Consumption ? " consumption" : " individual price"));
        ResetOpenedDatabaseValues(c.Year);
        TServiceAdvanceRec line;
        line.ServiceId = c.Consumption ? HotWater.ServiceId : Insurance.ServiceId;
        line.AdvanceMeasTypeId = c.Consumption ? 4 : 2;
        line.Price = c.Price;
        line.EstimatedAmount = c.Amount;
        line.Payment = c.Payment;
        line.MeasuringUnit = QStringLiteral("m3");
        line.DecimalPlaces = c.Consumption ? 2 : 0;
        TdlgServiceAdvance dialog(line, EncodeDate(c.Year, 11, 1), QStringLiteral("Služba"), c.Consumption,
                                  !c.Consumption);
        dialog.show();
        // The edit that can be changed is the one at risk, so the amount is looked at for a
        // consumption and the price for an individual price. More than twelve characters means
        // that the text was not cut.
        EXPECT_GT((c.Consumption ? dialog.edAmount : dialog.edPrice)->text().size(), 12);
        dialog.btnOKClick();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_DOUBLE_EQ(dialog.Line.Price, c.Price);
        EXPECT_DOUBLE_EQ(dialog.Line.EstimatedAmount, c.Amount);
        EXPECT_DOUBLE_EQ(dialog.Line.Payment, c.Payment);
    }
}

// The price lists without the mouse: Insert makes a list, Enter on a price
// opens its dialog (not on "Individ"), Ctrl+Enter stores, Delete asks;
// leaving the page while a list is edited asks first.
TEST_F(AdvancesTab, ThePriceListsAreWorkedByKeyboard)
{
    Open();
    TTreeList *lists = Lists()->vst;
    lists->setFocus();
    QTest::keyClick(lists, Qt::Key_Insert);
    ASSERT_TRUE(Lists()->Modified);
    EXPECT_EQ(QApplication::focusWidget(), Lists()->dtFromDate);
    TTreeList *prices = Lists()->vstServicePrices;
    // Opens a price by Enter, types into it and confirms by Enter, and reports whether a dialog
    // came up. The keys go to the price edit without selecting anything first, so the dialog
    // itself has to make typing replace the old text.
    const auto typePrice = [&](const TServiceRec &service, const QString &text) {
        prices->Select(PriceRow(service));
        prices->setFocus();
        bool opened = false;
        OnNextModal([&](TdlgServicePrice *price) {
            opened = true;
            EXPECT_EQ(price->focusWidget(), price->edPrice);
            QTest::keyClicks(price->edPrice, text);
            QTest::keyClick(price->edPrice, Qt::Key_Return);
        });
        QTest::keyClick(prices, Qt::Key_Return);
        QApplication::processEvents();
        QApplication::setActiveWindow(Panel.get()); // not given back by the test platform
        return opened;
    };
    EXPECT_TRUE(typePrice(Lift, QStringLiteral("12,346")));
    EXPECT_TRUE(typePrice(HotWater, QStringLiteral("2,5")));
    prices->Select(PriceRow(Insurance));
    // No handler is set here, as no dialog is expected; the row is left with its "Individ".
    QTest::keyClick(prices, Qt::Key_Return); // "Individ": nothing opens
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(prices->Text(PriceRow(Lift), 1), QStringLiteral("12,346"));

    // Leaving the page asks; Cancel stays, Yes stores.
    Answer = TMsgResult::Cancel;
    ShowPlans();
    EXPECT_EQ(LastMessage().Text, QStringLiteral("Uložiť zmeny?"));
    EXPECT_EQ(Panel->pgcPages->ActivePage()->objectName(), QStringLiteral("tabshtServicePricelists"));
    EXPECT_TRUE(Lists()->Modified);
    QTest::keyClick(prices, Qt::Key_Return, Qt::ControlModifier);
    ASSERT_FALSE(Lists()->Modified);
    TServicePricelistList stored;
    GetServicePricelists(&stored);
    ASSERT_EQ(stored.size(), 1u);

    // A new month made by keyboard moves the list with the prices it
    // shows, the one typed too.
    lists->setFocus();
    QTest::keyClick(lists, Qt::Key_Return);
    ASSERT_TRUE(Lists()->Modified);
    // The price was 12,346, so 99,000 shows that the typed 99 replaced the old text and was not
    // added to it.
    EXPECT_TRUE(typePrice(Lift, QStringLiteral("99")));
    EXPECT_EQ(prices->Text(PriceRow(Lift), 1), QStringLiteral("99,000"));
    Lists()->dtFromDate->setFocus();
    // Up moves the month from January to February. The 99 is not stored yet, so a form that read
    // the prices again from the database for the new month would lose it.
    QTest::keyClick(Lists()->dtFromDate, Qt::Key_Up);
    EXPECT_EQ(Lists()->dtFromDate->Date(), EncodeDate(2011, 2, 1));
    EXPECT_EQ(prices->Text(PriceRow(Lift), 1), QStringLiteral("99,000"));
    // Alt+Z gives up the edit, the new month included. The question asked below therefore still
    // names 01 / 2011.
    QTest::keyClick(Lists()->dtFromDate, Qt::Key_Z, Qt::AltModifier);
    // A mnemonic clicks its button after a short flash, late on a busy machine.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Lists()->Modified; }, KBusyMachineWaitMs));

    // The same key is pressed twice with different answers: No has to leave the list in the
    // database, Yes has to remove it.
    Answer = TMsgResult::No;
    lists->setFocus();
    QTest::keyClick(lists, Qt::Key_Delete);
    EXPECT_EQ(LastMessage().Caption, QStringLiteral("Potvrdenie"));
    EXPECT_EQ(LastMessage().Text, QStringLiteral("Naozaj chcete vymazať tento cenník služieb?   \r\n\n    "
                                                 "Cenník služieb - 01 / 2011   "));
    GetServicePricelists(&stored);
    EXPECT_EQ(stored.size(), 1u);
    Answer = TMsgResult::Yes;
    QTest::keyClick(lists, Qt::Key_Delete);
    GetServicePricelists(&stored);
    EXPECT_TRUE(stored.empty());
}

// "Upraviť cenník služieb" and another month: the list keeps every row as
// it is stored, though no list comes before its new month, the insurance's
// price that an older file holds beside its criterion 2 too, and OK stores
// it under that month.
TEST_F(AdvancesTab, AListMovedToAnotherMonthKeepsItsRows)
{
    // WritePricelist fills in the null id. The test needs it at the end to tell a list that was
    // moved from one that was stored a second time.
    TServicePricelistRec march{NullId, EncodeDate(2011, 3, 1)};
    TServicePriceList marchPrices = PricelistRows(march.FromDate);
    // The insurance gets a real price, 150, in place of the mark for an individual one, while its
    // criterion stays 2. Both have to survive the move side by side.
    for (TServicePriceRec &price : marchPrices)
        price.Price = price.ServiceId == Lift.ServiceId ? 12.346 : price.ServiceId == HotWater.ServiceId ? 2.5 : 150;
    {
        TTransaction tx;
        tx.StartTransaction();
        WritePricelist(tx, march, marchPrices);
        tx.Commit();
    }
    Open();
    Lists()->vst->Select(Lists()->vst->First());
    TTreeList *prices = Lists()->vstServicePrices;
    // The starting state is asserted before the month changes, as the same text after the move
    // would mean nothing if the row had not shown 150,000 to begin with.
    ASSERT_EQ(prices->Text(PriceRow(Insurance), 1), QStringLiteral("150,000"));
    ASSERT_TRUE(Lists()->actnEdit->isEnabled());
    Lists()->actnEdit->trigger();
    ASSERT_TRUE(Lists()->Modified);
    Lists()->dtFromDate->setFocus();
    // Down steps back from March to February. Prices proposed for a new February list would be
    // empty, since no earlier list exists, so the rows must be carried over and not proposed
    // again.
    QTest::keyClick(Lists()->dtFromDate, Qt::Key_Down);
    ASSERT_EQ(Lists()->dtFromDate->Date(), EncodeDate(2011, 2, 1));
    EXPECT_EQ(prices->Text(PriceRow(Lift), 1), QStringLiteral("12,346"));
    EXPECT_EQ(prices->Text(PriceRow(HotWater), 1), QStringLiteral("2,500"));
    EXPECT_EQ(prices->Text(PriceRow(Insurance), 1), QStringLiteral("150,000"));
    SaveScreenshot(*Lists()->pnlForm, QStringLiteral("advances-pricelist-moved.png"));

    const size_t messages = Messages.size();
    Lists()->btnOK->click();
    EXPECT_EQ(Messages.size(), messages);
    EXPECT_FALSE(Lists()->Modified);
    TServicePricelistList stored;
    GetServicePricelists(&stored);
    ASSERT_EQ(stored.size(), 1u);
    // One list with the same id means the stored record was updated; had OK inserted a new one,
    // March would still be there or the id would differ.
    EXPECT_EQ(stored[0].ServicePricelistId, march.ServicePricelistId);
    EXPECT_EQ(stored[0].FromDate, EncodeDate(2011, 2, 1));
    ExpectStoredPrices(stored[0].ServicePricelistId, 150);
    TServicePriceList rows;
    GetServicePrices(stored[0].ServicePricelistId, &rows);
    for (const TServicePriceRec &row : rows)
        if (row.ServiceId == Insurance.ServiceId) {
            EXPECT_EQ(row.AdvanceMeasTypeId, 2);
        }
}

// Either side of 1 January 2009 in a 2008 database: the lines in the
// currency of their month and the total also in the other currency; a
// database of 2011 shows no second total.
TEST_F(AdvancesTab, APlanShowsItsTotalInBothCurrenciesOnlyInTheChangeoverYears)
{
    // The plan's month chooses the currency of the lines, the opened year decides on the second
    // total; the second case has a euro plan in a database still opened for 2008. 4 × 25 makes 100
    // Sk, or 3,32 €; 4 × 0,83 makes 3,32 €, or 100,02 Sk. The crowns total is whole when crowns
    // are the plan's own currency and has two decimals when converted.
    const struct {
        int Year;
        TDateTime Month;
        double Price, Payment;
        const char *PriceText, *PaymentText, *Total, *DualTotal; // nullptr: no second total
    } cases[] = {
        {2008, EncodeDate(2008, 12, 1), 25, 100, "25,00", "100 Sk ", "100 Sk ", "3,32 € "},
        {2008, EncodeDate(2009, 1, 1), 0.83, 3.32, "0,830", "3,32 € ", "3,32 € ", "100,02 Sk "},
        {2009, EncodeDate(2009, 1, 1), 0.83, 3.32, "0,830", "3,32 € ", "3,32 € ", "100,02 Sk "},
        {2011, EncodeDate(2011, 1, 1), 0.83, 3.32, "0,830", "3,32 € ", "3,32 € ", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.Year << " " << QDateFromDate(c.Month).toString().toStdString());
        ResetOpenedDatabaseValues(c.Year);
        TServiceAdvanceRec line;
        line.ServiceId = Lift.ServiceId;
        line.Price = c.Price;
        line.EstimatedAmount = 4;
        line.Payment = c.Payment;
        line.AdvanceMeasTypeId = 1;
        line.MeasuringUnit = QStringLiteral("m2");
        const TAdvancePlanRec plan = StorePlan(c.Month, {line});
        Open();
        ShowPlans();
        Plans()->vst->Select(Plans()->vst->FindNode(nkAdvancePlan, plan.AdvancePlanId));
        TTreeList *lines = Plans()->vstServiceAdvances;
        EXPECT_EQ(LineCell(Lift, 1), QString::fromUtf8(c.PriceText));
        EXPECT_EQ(LineCell(Lift, 3), QString::fromUtf8(c.PaymentText));
        EXPECT_EQ(lines->Text(lines->FindNode(nkTotal, 0), 3), QString::fromUtf8(c.Total));
        // FindNode gives NoNode when the row does not exist, so in 2011 the second total has to be
        // absent, not just empty.
        const TTreeNode dual = lines->FindNode(nkDualTotal, 0);
        if (c.DualTotal)
            EXPECT_EQ(lines->Text(dual, 3), QString::fromUtf8(c.DualTotal));
        else
            EXPECT_EQ(dual, NoNode);
        // Picks the second case, the euro plan in the 2008 database, for the picture.
        if (c.Year == 2008 && c.Price < 1)
            SaveScreenshot(*Plans()->pnlForm, QStringLiteral("advances-plan-changeover.png"));
        Panel.reset();
        DeletePlan(plan);
    }
}

// A plan of the widest amount shows whole in the plans' tree and in its
// lines, whole crowns with " Sk" as well as euros; a column the user widens
// keeps its width after the other tab was shown.
TEST_F(AdvancesTab, APlanOfTheWidestAmountShowsWholeAndAWidenedColumnStays)
{
    // The same 99999999,99 is stored in both years. In crowns it rounds up to 100 000 000, a digit
    // longer than the stored number, and in euro it keeps its decimals, so each currency has its
    // own widest text.
    const struct {
        int Year;
        TDateTime Month;
        const char *Total;
    } cases[] = {
        {2008, EncodeDate(2008, 12, 1), "100\u00a0000\u00a0000 Sk "},
        {2011, EncodeDate(2011, 1, 1), "99\u00a0999\u00a0999,99 € "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Year);
        ResetOpenedDatabaseValues(c.Year);
        TServiceAdvanceRec line;
        line.ServiceId = Lift.ServiceId;
        line.Price = 99999999.99;
        line.EstimatedAmount = 1;
        line.Payment = 99999999.99;
        line.AdvanceMeasTypeId = 1;
        const TAdvancePlanRec plan = StorePlan(c.Month, {line});
        Open();
        ShowPlans();
        Plans()->vst->Select(Plans()->vst->FindNode(nkAdvancePlan, plan.AdvancePlanId));
        // The columns are measured only after the pending layout work is done; a cell judged
        // earlier might seem cut although it is shown whole in the end.
        QCoreApplication::processEvents();
        TTreeList *lines = Plans()->vstServiceAdvances;
        EXPECT_EQ(lines->Text(lines->FindNode(nkTotal, 0), 3), QString::fromUtf8(c.Total));
        // The cut cells are joined into one text and compared with an empty one, so a failure
        // prints which cells were cut and not just that there were some.
        EXPECT_EQ(CutCells(*Plans()->vst).join(u'\n'), QString());
        EXPECT_EQ(CutCells(*lines).join(u'\n'), QString());

        for (int column : {1, 3}) {
            const int widened = lines->columnWidth(column) + 40;
            // Resizing the header section stands for the user dragging the column's edge. The new
            // width is 40 more than the current one, so falling back to the fitted width would be
            // noticed.
            lines->header()->resizeSection(column, widened);
            Panel->pgcPages->SetActivePageIndex(0);
            // Events run after each change of page, so that any fitting of columns put off until
            // then has happened before the width is compared.
            QCoreApplication::processEvents();
            ShowPlans();
            QCoreApplication::processEvents();
            EXPECT_EQ(lines->columnWidth(column), widened) << column;
        }
        if (c.Year == 2008)
            SaveScreenshot(*Plans()->pnlForm, QStringLiteral("advances-plan-widest.png"));
        Panel.reset();
        DeletePlan(plan);
    }
}
