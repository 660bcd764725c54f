// The due-date rules of advances: a new rule's defaults, and the dialog
// driven as the user does, the database checked after each step.

#include "core/base/Calendar.h"
#include "core/rules/AdvanceDueDates.h"
#include "core/ui/DatePicker.h"
#include "core/ui/SlovakLook.h"
#include "core/ui/TabDialog.h"
#include "db/Transaction.h"
#include "services/AdvPlanMaturityDlg.h"
#include "services/AdvPlanMaturityRules.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/BusyMachineWait.h"
#include "tests/support/OpenedYearScope.h"
#include "tests/support/Screenshot.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

namespace {

// Covers the due-date rules of advances at two levels: the functions that propose and check a
// rule, and the dialog driven through its actions and buttons. This first test passes today's date
// and the picker's limit in, so its results do not depend on the clock. The first dialog test is
// one long sequence in which each step builds on the rules left by the step before. The second
// opens the dialog in a locked year and then unlocks it.
TEST(AdvPlanMaturityRules, NewRuleDefaults)
{
    TOpenedYear year(2011);
    const TDateTime limit = EncodeDate(2012, 12, 1); // December of the year after
    // The proposal is the first of the month after today. From 5 December 2012 that would be 1
    // January 2013, past the limit of 1 December 2012, so the first month of the opened year is
    // taken instead.
    struct TCase {
        const char *What;
        bool RuleSelected;
        TDateTime Today;
        TDateTime From;
    } cases[] = {
        {"the month after today's", true, EncodeDate(2011, 3, 20), EncodeDate(2011, 4, 1)},
        {"into the next year", true, EncodeDate(2011, 12, 5), EncodeDate(2012, 1, 1)},
        {"past the picker's limit: the year's first month", true, EncodeDate(2012, 12, 5), EncodeDate(2011, 1, 1)},
        {"no rule selected: the year's first month", false, EncodeDate(2011, 3, 20), EncodeDate(2011, 1, 1)},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.What);
        const TAdvPlanMaturityRec rule = NewAdvPlanMaturity(c.RuleSelected, c.Today, limit);
        EXPECT_EQ(rule.AdvPlanMaturityId, -1);
        EXPECT_EQ(QDateFromDate(rule.FromDate), QDateFromDate(c.From));
        EXPECT_EQ(rule.MaturityDay, 25);
        EXPECT_TRUE(rule.InMonth);
    }
    // The check returns something true when it refuses. A rule must start on the first of a month,
    // so 2 March fails; day 31 passes and 32 does not.
    EXPECT_FALSE(CheckAdvPlanMaturity({-1, EncodeDate(2011, 3, 1), 31, false}));
    EXPECT_TRUE(CheckAdvPlanMaturity({-1, EncodeDate(2011, 3, 2), 31, false}));
    EXPECT_TRUE(CheckAdvPlanMaturity({-1, EncodeDate(2011, 3, 1), 32, false}));
}

class AdvPlanMaturityDialog : public TAgendaTest {
protected:
    // Reads the rules from the database at each call, not from the dialog, so a check made with it
    // shows what was really stored.
    static TAdvPlanMaturityList Stored()
    {
        TAdvPlanMaturityList rules;
        GetAdvPlanMaturities(&rules);
        return rules;
    }
    // The picker holds a whole date, of which the rule uses the day. The date is taken in January,
    // which has 31 days, so each day from 1 to 31 can be set: 31 is 1 January plus 30 days.
    static void PickDay(TdlgAdvPlanMaturity &dialog, int day)
    {
        dialog.dtMaturityDay->setDate(QDateFromDate(StartOfYear(TodayDate())).addDays(day - 1));
    }
};

TEST_F(AdvPlanMaturityDialog, RulesAddedRefusedEditedAndDeleted)
{
    auto *tab = new TdlgAdvPlanMaturity;
    TTabDialog dialog(tab, QStringLiteral("Splatnosť predpisov záloh"));
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, KBusyMachineWaitMs)); // the focus checks below need it
    EXPECT_EQ(tab->vst->NodeCount(), 0);
    // Without a rule the advance of March is due on 25 March.
    EXPECT_EQ(QDateFromDate(AdvanceDueDate(Stored(), EncodeDate(2011, 3, 1))), QDate(2011, 3, 25));

    // The first rule: January of the opened year, the 25th in the month.
    tab->actnNew->trigger();
    EXPECT_EQ(QDateFromDate(tab->dtFromDate->Date()), QDate(2011, 1, 1));
    EXPECT_EQ(tab->dtMaturityDay->date().day(), 25);
    EXPECT_EQ(tab->cboxInMonth->currentText(), QStringLiteral("v mesiaci"));
    EXPECT_FALSE(dialog.btnClose->isEnabled());
    tab->btnOK->click();
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(tab->vst->Text(tab->vst->First(), 0), QStringLiteral("Od 01 / 2011"));
    EXPECT_EQ(tab->vst->Text(tab->vst->First(), 1), QStringLiteral("do 25. dňa v mesiaci"));
    EXPECT_TRUE(dialog.btnClose->isEnabled());

    // A second rule for January is refused and nothing is stored.
    tab->actnNew->trigger();
    tab->dtFromDate->SetDate(EncodeDate(2011, 1, 1));
    tab->btnOK->click();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Zápis zamietnutý"));
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Platné")));
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Splatnosť pre toto obdobie už existuje.")));
    // The refused rule stays open for editing. The next step relies on this: it corrects the month
    // and presses OK without starting a new rule.
    EXPECT_TRUE(tab->Modified);
    EXPECT_EQ(Stored().size(), 1u);

    // From March the 31st a month ahead: March's advance is due on 28 February.
    tab->dtFromDate->SetDate(EncodeDate(2011, 3, 1));
    PickDay(*tab, 31);
    tab->cboxInMonth->setCurrentIndex(tab->cboxInMonth->findText(QStringLiteral("mesiac vopred")));
    tab->btnOK->click();
    TAdvPlanMaturityList rules = Stored();
    ASSERT_EQ(rules.size(), 2u);
    // The day is stored as picked, 31; it is cut to the 28 days of February 2011 only when the due
    // date is worked out.
    EXPECT_EQ(rules[1].MaturityDay, 31);
    EXPECT_FALSE(rules[1].InMonth);
    EXPECT_EQ(QDateFromDate(AdvanceDueDate(rules, EncodeDate(2011, 3, 1))), QDate(2011, 2, 28));
    EXPECT_EQ(tab->vst->Text(tab->vst->Selected(), 1), QStringLiteral("do 31. dňa, mesiac vopred"));

    // Edit: the 15th; the rule keeps its month.
    tab->actnEdit->trigger();
    EXPECT_TRUE(tab->dtMaturityDay->hasFocus());
    PickDay(*tab, 15);
    tab->btnOK->click();
    rules = Stored();
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[1].MaturityDay, 15);
    EXPECT_EQ(QDateFromDate(rules[1].FromDate), QDate(2011, 3, 1));

    // Delete the selected rule from the list (which has the focus).
    QApplication::setActiveWindow(&dialog);
    tab->vst->setFocus();
    ASSERT_TRUE(tab->actnDelete->isEnabled());
    // The refusal of the second January rule is still in the list; without clearing it the count
    // below would be 2.
    Messages.clear();
    tab->actnDelete->trigger();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Naozaj chcete vymazať túto splatnosť?")));
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Od 03 / 2011")));
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("do 15. dňa, mesiac vopred")));
    // The March rule is gone, so the question recorded above was answered with consent. The size
    // is asserted before the first element is read.
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(QDateFromDate(Stored()[0].FromDate), QDate(2011, 1, 1));
}

TEST_F(AdvPlanMaturityDialog, LockedYearAndItsPicture)
{
    ApplySlovakLook(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    // The rules go straight into the database and are committed before the dialog is built, which
    // is expected to show them as it opens.
    TTransaction tx;
    tx.StartTransaction();
    for (TAdvPlanMaturityRec rule : {TAdvPlanMaturityRec{-1, EncodeDate(2011, 1, 1), 25, true},
                                     TAdvPlanMaturityRec{-1, EncodeDate(2011, 7, 1), 15, false}})
        InsertAdvPlanMaturity(&tx, rule);
    tx.Commit();

    IsLockedYear = true;
    auto *tab = new TdlgAdvPlanMaturity;
    TTabDialog dialog(tab, QStringLiteral("Splatnosť predpisov záloh"));
    dialog.show();
    // The newest rule is selected and shown, nothing can change.
    EXPECT_EQ(tab->vst->Text(tab->vst->Selected(), 0), QStringLiteral("Od 07 / 2011"));
    EXPECT_EQ(tab->dtMaturityDay->date().day(), 15);
    EXPECT_EQ(tab->cboxInMonth->currentText(), QStringLiteral("mesiac vopred"));
    EXPECT_TRUE(tab->grpbxAdvPlanMaturity->isVisible());
    EXPECT_FALSE(tab->grpbxAdvPlanMaturity->isEnabled());
    EXPECT_FALSE(tab->actnNew->isEnabled());
    EXPECT_FALSE(tab->actnEdit->isEnabled());
    EXPECT_FALSE(tab->actnDelete->isEnabled());
    EXPECT_TRUE(dialog.btnClose->isEnabled());
    SaveScreenshot(dialog, QStringLiteral("adv-plan-maturity-locked.png"));

    // The actions are expected to follow the flag once UpdateControls has run, so it is called
    // before they are checked.
    IsLockedYear = false;
    tab->UpdateControls();
    EXPECT_TRUE(tab->actnNew->isEnabled());
    EXPECT_TRUE(tab->actnEdit->isEnabled());
    tab->actnEdit->trigger();
    SaveScreenshot(dialog, QStringLiteral("adv-plan-maturity-edit.png"));
    // The edit was opened for the picture; Cancel is pressed to end it before the dialog is
    // destroyed.
    tab->btnCancel->click();
}

} // namespace
