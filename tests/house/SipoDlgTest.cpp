// The SIPO history of an owner driven as a user drives it: the list and the
// database after every step.
#include "house/SipoDlg.h"
#include "OwnerFixture.h"
#include "core/base/Calendar.h"
#include "core/ui/DatePicker.h"
#include "core/ui/TabDialog.h"
#include "db/tables/AdvancePlans.h"
#include "house/OwnerRules.h"
#include "tests/support/BusyMachineWait.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Fixture that stores one owner, then opens the dialog over that owner and works it through its
// own actions, fields and buttons. Tab is a plain pointer that Open replaces together with Dialog,
// so it must not be used between Dialog.reset() and the next Open.
class SipoDialog : public TOwnerTest {
protected:
    // Copy of the record written in SetUp. A test may change it before Open to give the dialog
    // another ownership start; the stored row keeps its own date.
    TOwnerRec Owner;
    std::unique_ptr<TTabDialog> Dialog;
    TdlgSipo *Tab = nullptr;

    // The ownership starts in 02/2011, one month into the year, so that the ownership's start and
    // the year's first month give different answers. Owner is taken from edit after the write, so
    // it keeps whatever WriteOwner puts into the record.
    void SetUp() override
    {
        TOwnerTest::SetUp();
        TOwnerEdit edit;
        edit.Person = APerson(QStringLiteral("Novák"), QStringLiteral("Ján"), QStringLiteral("Ing."));
        edit.Owner = NewOwnership(Flat, EncodeDate(2012, 12, 1), TodayDate());
        edit.Owner.FromDate = EncodeDate(2011, 2, 1);
        TTransaction tx;
        InTransaction(&tx, [&] { WriteOwner(tx, edit); });
        Owner = edit.Owner;
    }
    // Waits for the window to become active because Qt gives a widget keyboard focus only in an
    // active window, and the tests both check and set the focus. A failed ASSERT leaves only this
    // method; the calling test goes on.
    void Open()
    {
        Tab = new TdlgSipo(Owner, StoredPersons());
        Dialog = std::make_unique<TTabDialog>(Tab, QStringLiteral("SIPO vlastníka"));
        Dialog->resize(500, 460);
        Dialog->show();
        Dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Dialog.get(), KBusyMachineWaitMs));
    }
    // Reads the tree in its own order and joins the two columns with a space, so a row reads
    // "Zaradenie do SIPO 02 / 2011".
    QStringList Rows() const
    {
        QStringList rows;
        for (TTreeNode node = Tab->vst->First(); node != NoNode; node = Tab->vst->Next(node))
            rows << Tab->vst->Text(node, 0) + " " + Tab->vst->Text(node, 1);
        return rows;
    }
    // Leaves the state as New proposes it and sets just the month. A refusal is not reported here;
    // it shows in Messages and in the unchanged rows.
    void AddRow(TDateTime month)
    {
        Tab->actnNew->trigger();
        Tab->dtFromDate->SetDate(month);
        Tab->btnOK->click();
    }
    static void AddRule(TDateTime fromDate, bool inMonth)
    {
        TAdvPlanMaturityRec rule{-1, fromDate, 15, inMonth};
        TTransaction tx;
        InTransaction(&tx, [&] { InsertAdvPlanMaturity(&tx, rule); });
    }
};

} // namespace

TEST_F(SipoDialog, InclusionsAndExclusionsAlternateAndOnlyTheLastIsDeleted)
{
    Open();
    EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("SIPO vlastníka"));
    EXPECT_EQ(Tab->grpbxSipos->title(), QStringLiteral("Ing. Ján Novák"));
    EXPECT_TRUE(Rows().isEmpty());
    EXPECT_FALSE(Tab->grpbxSipo->isVisible());

    // No row: New proposes an inclusion in the opened year's first month
    // (today lies beyond the months the picker offers), here the ownership's
    // first month, which comes later.
    Tab->actnNew->trigger();
    EXPECT_TRUE(Tab->grpbxSipo->isVisible());
    EXPECT_TRUE(Tab->grpbxSipo->isEnabled());
    // Closing is blocked while a row is being entered and allowed again once the row is stored, as
    // checked below.
    EXPECT_FALSE(Dialog->btnClose->isEnabled());
    EXPECT_EQ(Tab->cboxSipo->currentText(), QStringLiteral("Zaradenie"));
    EXPECT_EQ(Tab->dtFromDate->Date(), EncodeDate(2011, 2, 1));
    // A month before the ownership's first is refused, its first accepted.
    Tab->dtFromDate->SetDate(EncodeDate(2011, 1, 1));
    Tab->btnOK->click();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Zápis zamietnutý"));
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("<V inkasnom mesiaci>")));
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Zadajte obdobie od 02/2011")));
    // A refusal leaves the entry open with the focus back in the wrong field, so the next attempt
    // corrects the date and presses OK without another New.
    EXPECT_TRUE(Tab->dtFromDate->hasFocus());
    EXPECT_TRUE(StoredSipos().empty());
    Tab->dtFromDate->SetDate(EncodeDate(2011, 2, 1));
    Tab->btnOK->click();
    ASSERT_EQ(StoredSipos().size(), 1u);
    EXPECT_TRUE(StoredSipos()[0].IsSipo);
    EXPECT_EQ(StoredSipos()[0].FromDate, EncodeDate(2011, 2, 1));
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("Zaradenie do SIPO 02 / 2011")});
    EXPECT_TRUE(Dialog->btnClose->isEnabled());

    // Afterwards New proposes an exclusion in the month after; the same
    // month is refused.
    Messages.clear();
    Tab->actnNew->trigger();
    EXPECT_EQ(Tab->cboxSipo->currentText(), QStringLiteral("Vyradenie"));
    EXPECT_EQ(Tab->dtFromDate->Date(), EncodeDate(2011, 3, 1));
    EXPECT_FALSE(Tab->dtFromPeriod->isEnabled()); // an exclusion pays no advance
    Tab->dtFromDate->SetDate(EncodeDate(2011, 2, 1));
    Tab->btnOK->click();
    ASSERT_EQ(Messages.size(), 1u);
    // An equal month gets this text of its own, not the "Zadajte obdobie od" text of a month that
    // is too early.
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Hodnota s rovnakou platnosťou už existuje.")));
    EXPECT_EQ(StoredSipos().size(), 1u);
    // June goes into the entry still open after the refusal; September then takes a whole new
    // round. The states alternate by themselves: 02 in, 06 out, 09 in.
    Tab->dtFromDate->SetDate(EncodeDate(2011, 6, 1));
    Tab->btnOK->click();
    AddRow(EncodeDate(2011, 9, 1));
    EXPECT_EQ(Rows(),
              (QStringList{QStringLiteral("Zaradenie do SIPO 02 / 2011"), QStringLiteral("Vyradenie zo SIPO 06 / 2011"),
                           QStringLiteral("Zaradenie do SIPO 09 / 2011")}));

    // An edited row keeps between its neighbours.
    Messages.clear();
    Tab->vst->Select(Tab->vst->FindNode(nkSipo, StoredSipos()[1].SipoId));
    Tab->actnEdit->trigger();
    Tab->dtFromDate->SetDate(EncodeDate(2011, 10, 1));
    Tab->btnOK->click();
    ASSERT_EQ(Messages.size(), 1u);
    // The upper limit is the month before the next row: September gives 08/2011.
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Zadajte obdobie do 08/2011")));
    Tab->dtFromDate->SetDate(EncodeDate(2011, 7, 1));
    Tab->btnOK->click();
    EXPECT_EQ(StoredSipos()[1].FromDate, EncodeDate(2011, 7, 1));
    // Editing moved the month from June to July and left the state an exclusion.
    EXPECT_FALSE(StoredSipos()[1].IsSipo);

    // Only the last row may be deleted.
    Messages.clear();
    // No row is selected anew: the middle one edited above is still current. QAction::trigger does
    // nothing on a disabled action, so the controls are brought up to date after the focus moves
    // and before the trigger.
    Tab->vst->setFocus();
    Tab->UpdateControls();
    Tab->actnDelete->trigger();
    // One message means that the refusal comes instead of the question whether to delete, not
    // after it.
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Vymazanie zamietnuté"));
    EXPECT_EQ(Messages[0].Icon, TMsgIcon::Warning);
    // The whole text is compared, so the three trailing spaces count.
    EXPECT_EQ(Messages[0].Text, QStringLiteral("Vymazať sa dá len posledný záznam.   "));
    EXPECT_EQ(StoredSipos().size(), 3u);
    Messages.clear();
    Tab->vst->Select(Tab->vst->FindNode(nkSipo, StoredSipos()[2].SipoId));
    Tab->vst->setFocus();
    Tab->UpdateControls();
    Tab->actnDelete->trigger();
    ASSERT_EQ(Messages.size(), 1u);
    // For the last row the question is the one message, and the row is gone afterwards, so the
    // question counts as confirmed here.
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Naozaj chcete vymazať túto hodnotu?")));
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Zaradenie do SIPO  -  09 / 2011")));
    EXPECT_EQ(StoredSipos().size(), 2u);
    EXPECT_EQ(Rows().size(), 2);
}

TEST_F(SipoDialog, TheAdvanceMonthFollowsTheDueDateRule)
{
    // The collection month is March 2010 in each case. Only a rule with InMonth false moves the
    // advance to April; having no rule gives the same month as a rule due in the month.
    const struct {
        const char *What;
        bool Rule, InMonth;
        TDateTime Expected;
    } cases[] = {
        {"no rule", false, false, EncodeDate(2010, 3, 1)},
        {"due a month ahead", true, false, EncodeDate(2010, 4, 1)},
        {"due in the month", true, true, EncodeDate(2010, 3, 1)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        // The cases share one database, so a rule left by the previous case would decide this one
        // too.
        Db->Exec(QStringLiteral("delete from AdvPlanMaturities"));
        if (c.Rule)
            AddRule(EncodeDate(2010, 1, 1), c.InMonth);
        Owner.FromDate = EncodeDate(2010, 1, 1);
        Open();
        Tab->actnNew->trigger();
        Tab->dtFromDate->SetDate(EncodeDate(2010, 3, 1));
        EXPECT_EQ(Tab->dtFromPeriod->Date(), c.Expected);
        EXPECT_TRUE(Tab->dtFromPeriod->isEnabled()); // an inclusion
        // Cancelling stores nothing, so the next case again starts without a row and New again
        // proposes an inclusion, the state that has an advance month.
        Tab->btnCancel->click();
        Dialog.reset();
    }
}

// The current month is proposed when the opened year is this year.
TEST_F(SipoDialog, NewProposesThisMonthInThisYear)
{
    // Must outlive the New below, which asks for today: 20 May gives 1 May, later than the
    // ownership's start in February and so not moved.
    const TFixedToday today(EncodeDate(2011, 5, 20));
    Open();
    Tab->actnNew->trigger();
    EXPECT_EQ(Tab->dtFromDate->Date(), EncodeDate(2011, 5, 1));
    EXPECT_EQ(Tab->cboxSipo->currentText(), QStringLiteral("Zaradenie"));
}

// The dialog is reached only through the owners tab's editor, which the
// lock disables; the dialog itself keeps a locked year unchanged too.
TEST_F(SipoDialog, ALockedYearChangesNothing)
{
    // Set before Open, so that the dialog is built with the year already locked.
    IsLockedYear = true;
    Open();
    EXPECT_FALSE(Tab->actnNew->isEnabled());
    EXPECT_TRUE(Dialog->btnClose->isEnabled());
}
