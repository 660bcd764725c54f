// The advance plans wizard on the small house of AdvanceFixture.h (a 2008
// database, crowns): which ownerships get a plan, the ways of filling the
// consumptions, the month's existing plans, the inputs that stop a run; then
// the dialog driven as a user drives it, the database checked after each
// run. The flat 2's area counts from April, so PlanMarch lacks it.

#include "services/AdvancePlansWizz.h"
#include "AdvanceFixture.h"
#include "core/ui/DatePicker.h"
#include "db/DbError.h"
#include "services/AdvancePlansWizzRules.h"
#include "services/AdvanceSnapshot.h"
#include "tests/support/CaughtMessages.h"
#include "tests/support/CoreFixtures.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {

// The months are made when asked for: the date epoch is not set up before main.
TDateTime PlanMarch()
{
    return EncodeDate(2008, 3, 1);
}
TDateTime April()
{
    return EncodeDate(2008, 4, 1);
}

// Gives the house a full price list, the flat 2 an area and Owner1 a hot water consumption, so
// that a run for April has all it needs. Owner2 has no consumption, so his hot water waits for the
// user in the ways of filling tested below.
class AdvancePlansWizz : public TAdvanceTest {
protected:
    void SetUp() override
    {
        TAdvanceTest::SetUp();
        CurrentDatabase.Name = QStringLiteral("SVB Lipová");
        AddAreaValue(Owner2.RoomId, EncodeDate(2008, 3, 20), 50); // counts from April
        // No price here is -1, so the months up to May have no individual price. The tests that
        // need one add a later list, which replaces this one from its first month on.
        AddPricelist(EncodeDate(2008, 1, 1),
                     {{Management, 150}, {Insurance, 350}, {Waste, 45.50}, {Heating, 12.40}, {HotWater, 18}});
        // Of the two amounts only the 120 enters the expected results, as last year's consumption.
        AddConsumption(HotWater, Owner1, 90, 120);
    }

    // The defaults describe the plainest run: the consumption left to the user, no increase and
    // the existing plans kept.
    static TAdvancePlansWizzInput AnInput(TDateTime month, int mode = amLeftToUser, int increase = 0,
                                          bool deletePlans = false)
    {
        TAdvancePlansWizzInput input;
        input.Month = month;
        input.Mode = mode;
        input.IncreasePercent = increase;
        input.DeletePlans = deletePlans;
        return input;
    }

    // Only computes the plans and writes nothing, so it can be repeated for the same month. The
    // lists are read on each call and so include what the test has added just before.
    static std::vector<TWizzPlan> Compute(const TAdvancePlansWizzInput &input)
    {
        TAdvancePlansWizzLists lists;
        lists.Read();
        TAdvanceSnapshot snapshot;
        return ComputeWizzPlans(input, lists, snapshot);
    }

    // A run committed or rolled back.
    static TAdvancePlansWizzResult Run(const TAdvancePlansWizzInput &input, bool commit)
    {
        TAdvancePlansWizzLists lists;
        lists.Read();
        TAdvanceSnapshot snapshot;
        TTransaction tx;
        tx.StartTransaction();
        const TAdvancePlansWizzResult result = RunAdvancePlansWizz(tx, input, lists, snapshot);
        if (commit)
            tx.Commit();
        else
            tx.Rollback();
        return result;
    }

    static TAdvancePlanList PlansOf(TDateTime month)
    {
        TAdvancePlanList all, of;
        GetAdvancePlans(&all);
        for (const TAdvancePlanRec &plan : all)
            if (plan.FromDate == month)
                of.push_back(plan);
        return of;
    }

    // Returns a reference into the plan, valid only as long as the plan is. A missing line records
    // a failure and yields a static empty record, so the caller still has an object to read from.
    static const TServiceAdvanceRec &LineOf(const TWizzPlan &plan, int32_t serviceId)
    {
        for (const TServiceAdvanceRec &line : plan.Lines)
            if (line.ServiceId == serviceId)
                return line;
        ADD_FAILURE() << "no line of the service " << serviceId;
        static const TServiceAdvanceRec none;
        return none;
    }
};

// An ownership with only the fields that decide whether it belongs to a month. Without an end date
// it goes on without limit.
TOwnerRec AnOwnership(int32_t id, int32_t roomId, TDateTime from, TDateTime to = NullDate)
{
    TOwnerRec owner;
    owner.OwnerId = id;
    owner.RoomId = roomId;
    owner.FromDate = from;
    owner.ToDate = to;
    return owner;
}

// Needs no database. The rooms are passed with 7 before 3, and the result follows that order and
// not the ids: first ownerships 3 and 4 of room 7, then 2 and 6 of room 3. The date is the 15th,
// yet those beginning on the 31st or ending on the 1st count too, so the whole month is compared.
TEST(AdvancePlansWizzOwnerships, EveryOwnershipValidOnSomeDayOfTheMonthInRoomOrder)
{
    TRoomRec first, second;
    first.RoomId = 7;
    second.RoomId = 3;
    const std::vector<TOwnerRec> owners = {
        AnOwnership(1, 3, EncodeDate(2000, 1, 1), EncodeDate(2011, 2, 28)), // ended the day before
        AnOwnership(2, 3, EncodeDate(2011, 3, 10)),                         // from the 10th
        AnOwnership(3, 7, EncodeDate(2000, 1, 1), EncodeDate(2011, 3, 1)),  // ends on the first day
        AnOwnership(4, 7, EncodeDate(2011, 3, 31)),                         // from the last day
        AnOwnership(5, 7, EncodeDate(2011, 4, 1)),                          // from the next month
        AnOwnership(6, 3, EncodeDate(2011, 3, 1), EncodeDate(2011, 3, 31)), // the whole month
    };
    std::vector<int32_t> ids;
    for (const TOwnerRec &owner : OwnershipsOfMonth({first, second}, owners, EncodeDate(2011, 3, 15)))
        ids.push_back(owner.OwnerId);
    EXPECT_EQ(ids, (std::vector<int32_t>{3, 4, 2, 6}));
}

TEST_F(AdvancePlansWizz, EachWayOfFillingTheConsumptions)
{
    // Owner 1's earlier plans: February's counts, April's own does not (the
    // previous plan is one of an earlier month).
    AddPlan(Owner1, EncodeDate(2008, 2, 1), {{HotWater, 18, 7, 126}});
    AddPlan(Owner1, April(), {{HotWater, 18, 9, 162}});
    // Each case gives the way of filling, the increase in percent and the hot water expected for
    // both owners. An amount of -1 is one the user must fill in, and its payment is 0. At the
    // price of 18 the payments of Owner1 are 18 × 11 = 198, 18 × 10 = 180 and 18 × 7 = 126.
    struct TCase {
        const char *What;
        int Mode, Increase;
        double Owner1Amount, Owner1Payment, Owner2Amount;
    } cases[] = {
        {"last year's consumption + 10 %: 120 × 1,10 / 12", amFromLastYear, 10, 11, 198, -1},
        {"last year's consumption: 120 / 12", amFromLastYear, 0, 10, 180, -1},
        {"the previous plan, one of an earlier month", amFromPrevPlan, 0, 7, 126, -1},
        {"left to the user", amLeftToUser, 0, -1, 0, -1},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.What);
        const std::vector<TWizzPlan> plans = Compute(AnInput(April(), c.Mode, c.Increase));
        ASSERT_EQ(plans.size(), 2u);
        EXPECT_EQ(plans[0].Plan.OwnerId, Owner1.OwnerId);
        EXPECT_EQ(plans[0].Plan.FromDate, April());
        // A computed plan carries -1 as its id until it is written.
        EXPECT_EQ(plans[0].Plan.AdvancePlanId, -1);
        EXPECT_DOUBLE_EQ(LineOf(plans[0], HotWater).EstimatedAmount, c.Owner1Amount);
        EXPECT_DOUBLE_EQ(LineOf(plans[0], HotWater).Payment, c.Owner1Payment);
        EXPECT_DOUBLE_EQ(LineOf(plans[1], HotWater).EstimatedAmount, c.Owner2Amount);
        EXPECT_DOUBLE_EQ(LineOf(plans[1], HotWater).Payment, 0);
        // A line waiting for the user leaves the plan without a total.
        EXPECT_EQ(plans[0].Plan.Payment == NullAmount, c.Owner1Amount == -1);
        EXPECT_EQ(plans[1].Plan.Payment, NullAmount);
    }
    // A plan without a waiting line totals its lines.
    const std::vector<TWizzPlan> plans = Compute(AnInput(April(), amFromLastYear, 10));
    double total = 0;
    for (const TServiceAdvanceRec &line : plans[0].Lines)
        total += line.Payment;
    EXPECT_EQ(plans[0].Lines.size(), 5u);
    EXPECT_DOUBLE_EQ(plans[0].Plan.Payment, total);
}

TEST_F(AdvancePlansWizz, AMonthWithAPlanFailsAsAWholeUnlessItsPlansAreDeleted)
{
    AddPlan(Owner1, April(), {{Management, 150, 0.5, 75}});
    const TAdvancePlanList old = PlansOf(April());
    ASSERT_EQ(old.size(), 1u);

    try {
        Run(AnInput(April()), true);
        ADD_FAILURE() << "the second plan of the month was written";
    } catch (const TDbError &error) {
        EXPECT_TRUE(error.Text().contains(QStringLiteral("UN_ADVANCEPLANS_OWNERID_FROMDATE")))
            << error.Text().toStdString();
    }
    // Still one plan: Owner2, who had none in April, did not get one either. The refusal for one
    // owner undoes the whole month.
    EXPECT_EQ(PlansOf(April()).size(), 1u);

    // Deleting first, then answering No: the old plan stays.
    EXPECT_EQ(Run(AnInput(April(), amLeftToUser, 0, true), false).Created, 2);
    ASSERT_EQ(PlansOf(April()).size(), 1u);
    EXPECT_EQ(PlansOf(April())[0].AdvancePlanId, old[0].AdvancePlanId);

    // Deleting first, then Yes: two new plans with their five and two lines.
    EXPECT_EQ(Run(AnInput(April(), amLeftToUser, 0, true), true).Created, 2);
    const TAdvancePlanList plans = PlansOf(April());
    ASSERT_EQ(plans.size(), 2u);
    std::vector<size_t> lineCounts;
    for (const TAdvancePlanRec &plan : plans) {
        // A different id shows that the old plan was removed and a new one inserted, not rewritten
        // in place.
        EXPECT_NE(plan.AdvancePlanId, old[0].AdvancePlanId);
        EXPECT_EQ(plan.Payment, NullAmount); // the consumption waits for the user
        TServiceAdvanceList lines;
        GetServiceAdvances(plan.AdvancePlanId, &lines);
        lineCounts.push_back(lines.size());
    }
    // The plans come in no order the test relies on, so the line counts are sorted before they are
    // compared.
    std::sort(lineCounts.begin(), lineCounts.end());
    EXPECT_EQ(lineCounts, (std::vector<size_t>{2, 5}));
}

TEST_F(AdvancePlansWizz, AMissingInputStopsTheRunBeforeAnythingIsWritten)
{
    AddPlan(Owner1, PlanMarch(), {{Management, 150, 0.5, 75}});
    // The run is asked to delete the month's plans and is committed. A run that deleted first and
    // looked for missing inputs afterwards would therefore lose the old plan for good, which the
    // check after the first call would show.
    const auto expectMissing = [](TDateTime month, const QString &text, bool isWarning) {
        const TAdvancePlansWizzResult result = Run(AnInput(month, amLeftToUser, 0, true), true);
        EXPECT_EQ(result.Created, 0);
        ASSERT_TRUE(result.Missing);
        EXPECT_EQ(result.Missing->Text, text);
        EXPECT_EQ(result.Missing->IsWarning, isWarning);
    };
    // Flat 2 without its area in PlanMarch; PlanMarch's plan is not deleted.
    expectMissing(PlanMarch(),
                  QStringLiteral("Chýbajúce údaje k 03 / 2008:\r\n\n    P - Byt 2  (Lipová 12)   \r\n\n"
                                 "Zadajte parameter \"Plocha\" v Priestoroch.   "),
                  true);
    EXPECT_EQ(PlansOf(PlanMarch()).size(), 1u);

    // A price list without the hot water from July.
    AddPricelist(EncodeDate(2008, 7, 1), {{Management, 150}, {Insurance, 350}, {Waste, 45.50}, {Heating, 12.40}});
    expectMissing(EncodeDate(2008, 7, 1),
                  QStringLiteral("Chýbajúce údaje k 07 / 2008:\r\n\n    Teplá voda\r\n\n"
                                 "Zadajte cenu tejto služby v Cenníku služieb.   "),
                  true);

    // A meter type as the criterion of a sixth service of flat 1, priced from June.
    {
        TTransaction tx;
        tx.StartTransaction();
        TMeasureTypeRec meter;
        meter.MeasureTypeId = -1;
        meter.Name = QStringLiteral("Vodomer");
        meter.MeasuringUnit = QStringLiteral("m3");
        meter.Category = mcMeter;
        InsertMeasureType(&tx, meter);
        const int32_t metered = AddService(tx, QStringLiteral("Vodné"), meter.MeasureTypeId, 6);
        AddServiceRoom(tx, metered, Owner1.RoomId, 100);
        tx.Commit();
        AddPricelist(
            EncodeDate(2008, 6, 1),
            {{Management, 150}, {Insurance, 350}, {Waste, 45.50}, {Heating, 12.40}, {HotWater, 18}, {metered, 30}});
    }
    expectMissing(EncodeDate(2008, 6, 1), QStringLiteral("Chýbajúce vstupné údaje."), false);
    EXPECT_TRUE(PlansOf(EncodeDate(2008, 6, 1)).empty());
    EXPECT_TRUE(PlansOf(EncodeDate(2008, 7, 1)).empty());
}

TEST(AdvancePlansWizzTexts, TheQuestionCountsThePlans)
{
    const QString head = QStringLiteral("Súhlasíte s tým, aby Pomocník vytvoril:    \r\n\n    ");
    // Slovak has three forms after a number: one for 1, one for 2 to 4 and one from 5 on. The
    // values 1, 3 and 12 take one from each.
    EXPECT_EQ(AdvancePlansWizzQuestion(1), head + QStringLiteral("1 predpis záloh    "));
    EXPECT_EQ(AdvancePlansWizzQuestion(3), head + QStringLiteral("3 predpisy záloh    "));
    EXPECT_EQ(AdvancePlansWizzQuestion(12), head + QStringLiteral("12 predpisov záloh    "));
    // The increase of 15 % becomes the factor 1.15. PrevPlanUpToDate stays false because a
    // previous plan has to come from an earlier month than the new one.
    const TAdvanceOptions options = AdvancePlansWizzOptions({NullDate, false, amFromLastYear, 15, false});
    EXPECT_DOUBLE_EQ(options.Factor, 1.15);
    EXPECT_FALSE(options.PrevPlanUpToDate);
    EXPECT_FALSE(options.UsePrevPlanPrice);
}

// Drives the real dialog while its messages are caught and answered by the test. Messages and
// Answer are only other names for members of Caught, so Caught has to stay declared before them.
class AdvancePlansWizzDialog : public AdvancePlansWizz {
protected:
    TCaughtMessages Caught;
    std::vector<TMessageRequest> &Messages = Caught.Messages;
    TMsgResult &Answer = Caught.Answer;

    // Old messages are dropped first, so a count of one after a press means one message from that
    // run.
    void Press(TdlgAdvancePlansWizz &dialog)
    {
        Messages.clear();
        dialog.btnOK->click();
    }
};

TEST_F(AdvancePlansWizzDialog, TheUserChoosesTheWayOfFillingAndCreatesTheMonthsPlans)
{
    AddPricelist(EncodeDate(2008, 6, 1),
                 {{Management, 150}, {Insurance, -1}, {Waste, 45.50}, {Heating, 12.40}, {HotWater, 18}});
    // The day in the middle of April becomes the first of the month, the only day on which a plan
    // may begin here.
    TdlgAdvancePlansWizz dialog(nullptr, EncodeDate(2008, 4, 20));
    // The dialog must be shown before the panel is checked: a child of a hidden window reports
    // itself as not visible whatever its own state.
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Pomocník na vytvorenie predpisov"));
    EXPECT_EQ(dialog.dtFromDate->Date(), April());
    EXPECT_EQ(dialog.dtFromDate->MaxDate(), EncodeDate(2009, 12, 1));
    EXPECT_TRUE(dialog.rbtnPrevAdvPlanAmount->isChecked());
    EXPECT_FALSE(dialog.chkbxDeleteAdvancePlans->isChecked());
    EXPECT_FALSE(dialog.chkbxIncreaseAmount->isEnabled());
    EXPECT_FALSE(dialog.udIncreaseAmount->isEnabled());
    EXPECT_TRUE(dialog.edIncreaseAmount->text().trimmed().isEmpty());
    // The individual prices are offered only with a -1 price in the month's list.
    EXPECT_FALSE(dialog.pnlIndivPrice->isVisible());
    dialog.dtFromDate->SetDate(EncodeDate(2008, 6, 1));
    EXPECT_TRUE(dialog.pnlIndivPrice->isVisible());
    EXPECT_TRUE(dialog.rbtnPrevAdvPlanIndivPrice->isChecked());

    // The increase: from last year only, in steps of 5 %, cleared by another way.
    dialog.rbtnLastYearAmount->click();
    EXPECT_TRUE(dialog.chkbxIncreaseAmount->isEnabled());
    dialog.chkbxIncreaseAmount->click();
    EXPECT_TRUE(dialog.udIncreaseAmount->isEnabled());
    EXPECT_EQ(dialog.edIncreaseAmount->text(), QStringLiteral("o 5%"));
    dialog.udIncreaseAmount->stepUp();
    EXPECT_EQ(dialog.edIncreaseAmount->text(), QStringLiteral("o 10%"));
    EXPECT_EQ(dialog.Input().IncreasePercent, 10);
    // Choosing another way clears the tick and the shown text, and the input then holds 0 %. The
    // box itself keeps its number: after the return to last year's consumption and a new tick it
    // shows 10 % again, not the first 5 %.
    dialog.rbtnEmptyAmount->click();
    EXPECT_FALSE(dialog.chkbxIncreaseAmount->isChecked());
    EXPECT_FALSE(dialog.chkbxIncreaseAmount->isEnabled());
    EXPECT_TRUE(dialog.edIncreaseAmount->text().trimmed().isEmpty());
    EXPECT_EQ(dialog.Input().IncreasePercent, 0);
    dialog.rbtnLastYearAmount->click();
    dialog.chkbxIncreaseAmount->click();
    EXPECT_EQ(dialog.edIncreaseAmount->text(), QStringLiteral("o 10%"));
    SaveScreenshot(dialog, QStringLiteral("advance-plans-wizard.png"));

    // PlanMarch lacks the area of flat 2: a warning, nothing written.
    dialog.dtFromDate->SetDate(PlanMarch());
    // March falls under the January list, which has no -1 price, so the panel offered for June is
    // hidden again.
    EXPECT_FALSE(dialog.pnlIndivPrice->isVisible());
    Press(dialog);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Upozornenie"));
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("\"Plocha\"")));
    EXPECT_TRUE(PlansOf(PlanMarch()).empty());

    // Before any ownership: nothing to create.
    dialog.dtFromDate->SetDate(EncodeDate(2006, 5, 1));
    Press(dialog);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Informácia"));
    EXPECT_EQ(Messages[0].Text, QStringLiteral("Na základe zadaných údajov sa nepodarilo vytvoriť žiadny predpis.   "));

    // April, answered No, then Yes.
    dialog.dtFromDate->SetDate(April());
    // Answer has to be set before the press, because the question is answered while the click is
    // still being handled. No leaves the dialog open with nothing stored, so the same dialog can
    // be used for the second try.
    Answer = TMsgResult::No;
    Press(dialog);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Potvrdenie"));
    EXPECT_EQ(Messages[0].Text, AdvancePlansWizzQuestion(2));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(PlansOf(April()).empty());
    Answer = TMsgResult::Yes;
    Press(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const TAdvancePlanList plans = PlansOf(April());
    ASSERT_EQ(plans.size(), 2u);
    TServiceAdvanceList lines;
    // The plan and its line are looked up by owner and service, so the check does not depend on
    // the order in which the database returns them.
    const auto owner1 =
        std::find_if(plans.begin(), plans.end(), [&](const TAdvancePlanRec &p) { return p.OwnerId == Owner1.OwnerId; });
    ASSERT_NE(owner1, plans.end());
    GetServiceAdvances(owner1->AdvancePlanId, &lines);
    const auto hotWater =
        std::find_if(lines.begin(), lines.end(), [&](const TServiceAdvanceRec &l) { return l.ServiceId == HotWater; });
    ASSERT_NE(hotWater, lines.end());
    EXPECT_DOUBLE_EQ(hotWater->EstimatedAmount, 11); // 120 × 1,10 / 12
}

TEST_F(AdvancePlansWizzDialog, TheMonthsPlansStayUnlessDeletedAndConfirmed)
{
    AddPlan(Owner1, April(), {{Management, 150, 0.5, 75}});
    const int32_t oldId = PlansOf(April()).at(0).AdvancePlanId;
    TdlgAdvancePlansWizz dialog(nullptr, April());
    dialog.show();
    Press(dialog);
    ASSERT_EQ(Messages.size(), 1u);
    // The database's refusal reaches the user as a message that names the field and the reason,
    // without the name of the constraint being expected. No question is asked before it.
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Zápis zamietnutý"));
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Platný")));
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Predpis záloh s rovnakou platnosťou už existuje.")));
    // The focus goes back to the date so that it can be corrected. It can be checked only in an
    // active window, so the test accepts an inactive one.
    EXPECT_TRUE(dialog.dtFromDate->hasFocus() || !dialog.isActiveWindow());

    dialog.chkbxDeleteAdvancePlans->setChecked(true);
    // The plans were already deleted inside the transaction when the question came. After No the
    // plan with its old id is there again, which shows that the deletion was undone too.
    Answer = TMsgResult::No;
    Press(dialog);
    ASSERT_EQ(Messages.size(), 1u);
    ASSERT_EQ(PlansOf(April()).size(), 1u);
    EXPECT_EQ(PlansOf(April())[0].AdvancePlanId, oldId);
    EXPECT_TRUE(dialog.isVisible());

    Answer = TMsgResult::Yes;
    Press(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const TAdvancePlanList plans = PlansOf(April());
    ASSERT_EQ(plans.size(), 2u);
    EXPECT_TRUE(
        std::none_of(plans.begin(), plans.end(), [&](const TAdvancePlanRec &p) { return p.AdvancePlanId == oldId; }));
}

} // namespace

// Without the mouse: the arrows choose the way of filling (and with it
// enable the increase), Space ticks, Up and Down step the increase by 5 %
// within 5 to 30 %, the month is typed; Escape leaves without a run.
TEST_F(AdvancePlansWizzDialog, TheWizardIsWorkedByKeyboard)
{
    AddPricelist(EncodeDate(2008, 6, 1),
                 {{Management, 150}, {Insurance, -1}, {Waste, 45.50}, {Heating, 12.40}, {HotWater, 18}});
    TdlgAdvancePlansWizz dialog(nullptr, EncodeDate(2008, 4, 20));
    dialog.show();
    // Keyboard focus exists only in the active window, and the test asks QApplication for the
    // focused widget all the way through.
    QApplication::setActiveWindow(&dialog);
    ASSERT_EQ(QApplication::focusWidget(), dialog.dtFromDate);
    QTest::keyClick(dialog.dtFromDate, Qt::Key_Up); // the month section: May
    QTest::keyClick(dialog.dtFromDate, Qt::Key_Up); // June, whose list has an individual price
    EXPECT_EQ(dialog.dtFromDate->Date(), EncodeDate(2008, 6, 1));
    EXPECT_TRUE(dialog.pnlIndivPrice->isVisible());

    dialog.rbtnPrevAdvPlanAmount->setFocus();
    QTest::keyClick(dialog.rbtnPrevAdvPlanAmount, Qt::Key_Down);
    EXPECT_TRUE(dialog.rbtnLastYearAmount->isChecked());
    ASSERT_TRUE(dialog.chkbxIncreaseAmount->isEnabled());
    // The arrow has moved the focus to another button, so the key is sent to whichever widget has
    // it now. The next stop must be the increase box, which was enabled only by that arrow.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), dialog.chkbxIncreaseAmount);
    QTest::keyClick(dialog.chkbxIncreaseAmount, Qt::Key_Space);
    ASSERT_TRUE(dialog.udIncreaseAmount->isEnabled());
    EXPECT_EQ(dialog.edIncreaseAmount->text(), QStringLiteral("o 5%"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), dialog.udIncreaseAmount);
    QTest::keyClick(dialog.udIncreaseAmount, Qt::Key_Up);
    EXPECT_EQ(dialog.edIncreaseAmount->text(), QStringLiteral("o 10%"));
    EXPECT_EQ(dialog.Input().IncreasePercent, 10);
    // Four of the eight presses lead from 10 over 15, 20 and 25 to 30; the rest change nothing, so
    // the value neither passes the limit nor starts again from the bottom. On the way down five
    // presses reach 5 and the other three have no effect.
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(dialog.udIncreaseAmount, Qt::Key_Up);
    EXPECT_EQ(dialog.Input().IncreasePercent, 30);
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(dialog.udIncreaseAmount, Qt::Key_Down);
    EXPECT_EQ(dialog.Input().IncreasePercent, 5);
    QTest::keyClicks(dialog.udIncreaseAmount, QStringLiteral("7"));
    EXPECT_EQ(dialog.Input().IncreasePercent, 5); // the box is not typed into

    // Another way of filling clears the increase.
    dialog.rbtnLastYearAmount->setFocus();
    QTest::keyClick(dialog.rbtnLastYearAmount, Qt::Key_Down);
    EXPECT_TRUE(dialog.rbtnEmptyAmount->isChecked());
    EXPECT_FALSE(dialog.chkbxIncreaseAmount->isChecked());
    EXPECT_FALSE(dialog.chkbxIncreaseAmount->isEnabled());
    EXPECT_EQ(dialog.Input().IncreasePercent, 0);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(PlansOf(EncodeDate(2008, 6, 1)).empty());
}
