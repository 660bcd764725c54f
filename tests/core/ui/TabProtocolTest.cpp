// The edit protocol of the tab base: each step of a session and the calls it
// makes, with the Modified flag, the kind in the editor and the selected row.

#include "tests/core/ui/TestTab.h"
#include "tests/support/BusyMachineWait.h"
#include "tests/support/UserInput.h"

#include "core/state/OpenedYear.h"
#include "core/ui/MessageBox.h"
#include "core/ui/TabDialog.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using TLog = std::vector<std::string>;

// One step of a session: the action, the calls it must cause in exact order, and the state it must
// leave behind.
struct TStep {
    const char *Name;
    std::function<void(TTestTab &)> Do;
    // The digit after M in an entry is the Modified flag at the time of that call. An empty list
    // means that the step must cause no logged call.
    TLog Calls;
    bool Modified;
    TNodeKind Kind;
    int32_t SelectedId; // 0: nothing selected
};

class TabProtocol : public testing::Test {
protected:
    std::vector<TMessageRequest> Boxes;
    // Records each message and answers OK, so a refusal does not block the run. Declared after
    // Boxes, it is destroyed first and cannot write to a vector that is gone.
    TScopedMessageHook Hook{[this](const TMessageRequest &request) {
        Boxes.push_back(request);
        return TMsgResult::OK;
    }};
    // The flag is global. Resetting it here also covers a test that an assertion ends early, so
    // the next one does not start with a locked year.
    void TearDown() override { IsLockedYear = false; }
};

// setText emits textChanged but not textEdited, so the tab has to take a change made by code for
// typing unless it is loading a record itself.
void Type(TTestTab &tab, const QString &text)
{
    tab.edName->setText(text);
}

} // namespace

TEST_F(TabProtocol, ReplaysTheStatesOfASession)
{
    // One tab lives through all the steps and each starts from the state left by the one before,
    // so a step cannot be moved or removed without changing those after it.
    TTestTab tab(ThreeRecords());
    const std::vector<TStep> steps = {
        {"activate: the first row is selected and shown",
         [](TTestTab &t) { t.Activate(); },
         {"Reload(-5)", "LoadRecord", "ShowRecord L1", "UpdateControls M0", "UpdateControls M0"},
         false,
         nkPartner,
         1},
        {"selecting another row shows it",
         [](TTestTab &t) { t.vst->Select(t.vst->FindNode(nkPartner, 2)); },
         {"LoadRecord", "ShowRecord L1", "UpdateControls M0"},
         false,
         nkPartner,
         2},
        {"edit enters editing",
         [](TTestTab &t) { t.actnEdit->trigger(); },
         {"UpdateControls M1", "FocusForEdit"},
         true,
         nkPartner,
         2},
        {"typing while editing changes nothing more",
         [](TTestTab &t) { Type(t, QStringLiteral("Béta")); },
         {},
         true,
         nkPartner,
         2},
        {"cancel shows the stored record again",
         [](TTestTab &t) { t.btnCancel->click(); },
         {"LoadRecord", "ShowRecord L1", "UpdateControls M0"},
         false,
         nkPartner,
         2},
        {"new: defaults shown unmodified, then editing",
         [](TTestTab &t) { t.actnNew->trigger(); },
         {"NewRecord", "ShowRecord L1", "UpdateControls M1", "FocusForEdit"},
         true,
         nkPartner,
         2},
        {"OK with an empty name is refused and keeps editing",
         [](TTestTab &t) { t.btnOK->click(); },
         {"SaveRecord"},
         true,
         nkPartner,
         2},
        {"OK with a name saves and selects the new record",
         [](TTestTab &t) {
             // The three stored records have the ids 1 to 3, so the saved one gets 4. Reload
             // receives that id and selects the new row instead of row 2, which was selected
             // before.
             Type(t, QStringLiteral("Delta"));
             t.btnOK->click();
         },
         {"SaveRecord", "Reload(4)", "LoadRecord", "ShowRecord L1", "UpdateControls M0", "UpdateControls M0"},
         false,
         nkPartner,
         4},
        {"typing into the editor of a shown record enters editing",
         [](TTestTab &t) { Type(t, QStringLiteral("Delta 2")); },
         {"UpdateControls M1"},
         true,
         nkPartner,
         4},
        {"cancel again",
         [](TTestTab &t) { t.btnCancel->click(); },
         {"LoadRecord", "ShowRecord L1", "UpdateControls M0"},
         false,
         nkPartner,
         4},
        {"delete refused by the confirmation does nothing",
         [](TTestTab &t) {
             // The answer stays in force for later steps, so the next deletion has to set it back
             // to true.
             t.ConfirmAnswer = false;
             t.actnDelete->trigger();
         },
         {"ConfirmDelete"},
         false,
         nkPartner,
         4},
        {"deleting the last row selects the row before it",
         [](TTestTab &t) {
             t.ConfirmAnswer = true;
             t.actnDelete->trigger();
         },
         {"ConfirmDelete", "DeleteRecord", "Reload(-3)", "LoadRecord", "ShowRecord L1", "UpdateControls M0"},
         false,
         nkPartner,
         3},
    };
    for (const TStep &step : steps) {
        SCOPED_TRACE(step.Name);
        step.Do(tab);
        // TakeLog also empties the log, so each step is compared with its own calls only.
        EXPECT_EQ(tab.TakeLog(), step.Calls);
        EXPECT_EQ(tab.Modified, step.Modified);
        EXPECT_EQ(tab.CurrentKind, step.Kind);
        EXPECT_EQ(tab.SelectedId(), step.SelectedId);
        // A Loading flag left set would make the tab take the next typing for its own filling of
        // the editor.
        EXPECT_FALSE(tab.Loading);
        // The tab agrees to close only while nothing is being edited.
        EXPECT_EQ(tab.FormCloseQuery(), !step.Modified);
    }
    // Only the OK with an empty name brings up a message; the two deletions ask through
    // ConfirmDelete, which uses no box here.
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Caption, QStringLiteral("Zápis zamietnutý"));
    EXPECT_EQ(Boxes[0].Text, QStringLiteral("Zadajte nejaký údaj."));
}

TEST_F(TabProtocol, NewThenCancelInAnEmptyTreeLeavesNoKind)
{
    TTestTab tab;
    tab.Activate();
    EXPECT_EQ(tab.CurrentKind, nkNone);
    tab.actnNew->trigger();
    // The kind comes from the new record, as there is no row to take it from. Cancel must
    // therefore clear it again, or the editor would show a record that does not exist.
    EXPECT_EQ(tab.CurrentKind, nkPartner);
    // The tree hides its selection while a new record is being entered, since the selected row is
    // not the one in the editor. Cancel shows it again.
    EXPECT_FALSE(tab.vst->ShowsSelection());
    tab.btnCancel->click();
    EXPECT_EQ(tab.CurrentKind, nkNone);
    EXPECT_FALSE(tab.Modified);
    EXPECT_TRUE(tab.vst->ShowsSelection());
}

TEST_F(TabProtocol, NewThenCancelShowsTheSelectedRecordAgain)
{
    TTestTab tab(ThreeRecords());
    tab.Activate();
    tab.vst->Select(tab.vst->FindNode(nkPartner, 2));
    tab.actnNew->trigger();
    EXPECT_EQ(tab.edName->text(), QString());
    Type(tab, QStringLiteral("Nový"));
    tab.btnCancel->click();
    EXPECT_FALSE(tab.Modified);
    EXPECT_EQ(tab.CurrentKind, nkPartner);
    EXPECT_EQ(tab.SelectedId(), 2);
    // The record behind the editor must be the stored one again, not just the text shown, or a
    // later save would write to the wrong record.
    EXPECT_EQ(tab.Work.Id, 2);
    EXPECT_EQ(tab.edName->text(), QStringLiteral("Beta"));
    EXPECT_TRUE(tab.vst->ShowsSelection());
    EXPECT_TRUE(tab.vst->isEnabled());
    EXPECT_EQ(tab.Stored.size(), 3u); // nothing was written
}

TEST_F(TabProtocol, EditingDisablesTheTreeAndEnablesOkCancel)
{
    TTestTab tab(ThreeRecords());
    tab.Activate();
    EXPECT_TRUE(tab.vst->isEnabled());
    EXPECT_TRUE(tab.actnEdit->isEnabled());
    EXPECT_FALSE(tab.btnOK->isEnabled());
    // Editing locks the tree, so the user cannot move to another row and lose the changes; the
    // only ways on are OK and Cancel.
    tab.actnEdit->trigger();
    EXPECT_FALSE(tab.vst->isEnabled());
    EXPECT_FALSE(tab.actnNew->isEnabled());
    EXPECT_FALSE(tab.actnEdit->isEnabled());
    EXPECT_TRUE(tab.btnOK->isEnabled());
    EXPECT_TRUE(tab.btnCancel->isEnabled());
}

TEST_F(TabProtocol, LockedYearDisablesNewEditAndDelete)
{
    TTestTab tab(ThreeRecords());
    // Set before Activate, whose calls to UpdateControls read it.
    IsLockedYear = true;
    tab.Activate();
    EXPECT_FALSE(tab.actnNew->isEnabled());
    EXPECT_FALSE(tab.actnEdit->isEnabled());
    EXPECT_FALSE(tab.actnDelete->isEnabled());
    IsLockedYear = false;
    // Assigning the global flag tells the tab nothing, so the controls are brought up to date by
    // hand.
    tab.UpdateControls();
    EXPECT_TRUE(tab.actnNew->isEnabled());
    EXPECT_TRUE(tab.actnDelete->isEnabled());
}

TEST_F(TabProtocol, TheTreeMenuShowsOnlyWhatCanBeDone)
{
    TTestTab tab(ThreeRecords());
    QMenu menu;
    menu.addAction(tab.actnNew);
    menu.addAction(tab.actnEdit);
    menu.addSeparator();
    menu.addAction(tab.actnDelete);
    tab.SetTreePopup(tab.vst, &menu);
    tab.Activate();
    tab.actnEdit->trigger(); // editing: New, Edit and Delete are disabled
    // Lists what the user would see in the menu, with a dash for a separator, so that a separator
    // left over between hidden entries shows up as well.
    const auto shown = [&] {
        QStringList texts;
        for (QAction *action : menu.actions())
            if (action->isVisible())
                texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    };
    // Emitted by hand in place of opening the menu, which would wait for a user. The signal is the
    // moment at which the entries are shown or hidden to match the state of the actions.
    emit menu.aboutToShow();
    // The separator has to vanish along with the actions on both sides of it.
    EXPECT_TRUE(shown().isEmpty());
    tab.btnCancel->click();
    emit menu.aboutToShow();
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("Nový"), QStringLiteral("Upraviť"), QStringLiteral("-"),
                                    QStringLiteral("Vymazať")}));
    // The shortcuts of the shared actions still work.
    EXPECT_TRUE(tab.actnNew->isVisible());
    EXPECT_TRUE(tab.actnNew->isEnabled());
}

TEST_F(TabProtocol, AFailedShowStillClearsLoading)
{
    TTestTab tab(ThreeRecords());
    tab.Activate();
    tab.ThrowOnShow = true;
    // The exception reaches the caller, yet Loading has to be reset on the way out.
    EXPECT_THROW(tab.ShowRecordUnmodified(), std::runtime_error);
    EXPECT_FALSE(tab.Loading);
    tab.ThrowOnShow = false;
    // If Loading were still set, this change would pass for the tab's own filling and Modified
    // would stay false.
    tab.edName->setText(QStringLiteral("x"));
    EXPECT_TRUE(tab.Modified);
}

TEST_F(TabProtocol, ClearSelectionForgetsTheKey)
{
    TTestTab tab(ThreeRecords());
    tab.Activate();
    tab.ClearSelection();
    // Kind, id and index all return to zero values, so no later action can still find the old row
    // by its key.
    EXPECT_EQ(tab.SelectedKey, (TNodeData{nkNone, 0, 0}));
    EXPECT_EQ(tab.CurrentKind, nkNone);
    EXPECT_FALSE(tab.actnEdit->isEnabled());
}

// A click on the empty part of the list below its rows clears the selection:
// at once nothing is selected or shown, and Edit, Delete (its key too) and
// Enter have nothing to act on.
TEST_F(TabProtocol, AClickBesideTheRowsLeavesNothingToEditOrDelete)
{
    TTestTab tab(ThreeRecords());
    // High enough to leave an empty area below the three rows for the click.
    tab.resize(400, 500);
    tab.show();
    tab.activateWindow();
    // The keys sent further down need an active window. The test ends here if the window does not
    // become active in time.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tab, KBusyMachineWaitMs));
    tab.Activate();
    tab.vst->Select(tab.vst->FindNode(nkPartner, 2));
    ASSERT_TRUE(tab.actnDelete->isEnabled());
    // Throws away the calls made by Activate and Select, so the next TakeLog holds those of the
    // click alone.
    tab.TakeLog();
    // Measured before the click, because afterwards there is no current row to ask for its place.
    const QRect chosen = tab.vst->visualRect(tab.vst->currentIndex());
    ClickBesideTheRows(tab.vst);
    // No row is drawn as chosen: the row chosen before shows the list's own
    // background, not the style's tint of a current row.
    const QImage drawn = tab.vst->viewport()->grab().toImage();
    // Taken two pixels inside the right edge at half height, where a short name does not reach, so
    // the colour is that of the background.
    EXPECT_EQ(drawn.pixelColor(chosen.right() - 2, chosen.center().y()), tab.vst->palette().color(QPalette::Base));
    EXPECT_FALSE(tab.vst->currentIndex().isValid());
    EXPECT_EQ(tab.SelectedId(), 0);
    // Losing the selection takes the same path as choosing a row: load, show and update, here with
    // an empty record.
    EXPECT_EQ(tab.TakeLog(), (std::vector<std::string>{"LoadRecord", "ShowRecord L1", "UpdateControls M0"}));
    EXPECT_EQ(tab.SelectedKey, (TNodeData{nkNone, 0, 0}));
    EXPECT_EQ(tab.CurrentKind, nkNone);
    EXPECT_EQ(tab.edName->text(), QString());
    EXPECT_FALSE(tab.actnEdit->isEnabled());
    EXPECT_FALSE(tab.actnDelete->isEnabled());
    EXPECT_TRUE(tab.actnNew->isEnabled());
    // On a selected row these keys would edit or delete. The empty log and the three stored
    // records below show that neither was even begun.
    QTest::keyClick(tab.vst, Qt::Key_Return);
    QTest::keyClick(tab.vst, Qt::Key_Delete);
    EXPECT_FALSE(tab.Modified);
    EXPECT_EQ(tab.TakeLog(), std::vector<std::string>{});
    EXPECT_EQ(tab.Stored.size(), 3u);
    // Choosing a row again brings everything back.
    tab.vst->Select(tab.vst->FindNode(nkPartner, 3));
    EXPECT_EQ(tab.edName->text(), QStringLiteral("Gama"));
    EXPECT_TRUE(tab.actnEdit->isEnabled());
    EXPECT_TRUE(tab.actnDelete->isEnabled());
}

// A selection cleared while a record is being edited keeps the edit.
TEST_F(TabProtocol, AClearedSelectionKeepsAnEditInProgress)
{
    TTestTab tab(ThreeRecords());
    tab.Activate();
    tab.actnEdit->trigger();
    Type(tab, QStringLiteral("Alfa 2"));
    // Cleared by code, since the tree is disabled for the user during an edit. Outside an edit the
    // same change empties the editor; here it must leave the editor and the kind as they are.
    tab.vst->ClearSelected();
    EXPECT_TRUE(tab.Modified);
    EXPECT_EQ(tab.CurrentKind, nkPartner);
    EXPECT_EQ(tab.edName->text(), QStringLiteral("Alfa 2"));
    EXPECT_TRUE(tab.btnOK->isEnabled());
}

TEST_F(TabProtocol, CtrlEnterInADatePickerSaves)
{
    TTestTab tab(ThreeRecords());
    tab.show();
    tab.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tab, KBusyMachineWaitMs));
    tab.Activate();
    tab.actnEdit->trigger();
    // The date picker gets the focus because it handles keys itself and could swallow the Enter
    // meant for the tab.
    tab.dtDate->setFocus();
    tab.TakeLog();
    QTest::keyClick(tab.dtDate, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(tab.Modified);
    // An assertion, because front on an empty log is undefined.
    ASSERT_FALSE(tab.Log.empty());
    // Only the first call matters here: the key went straight to saving. The steps after a save
    // are covered by the session test.
    EXPECT_EQ(tab.Log.front(), "SaveRecord");
}

TEST_F(TabProtocol, ADialogHostsATabAndStaysOpenWhileEditing)
{
    auto *tab = new TTestTab(ThreeRecords());
    TTabDialog dialog(tab, QStringLiteral("Partneri"));
    dialog.show();
    // The test never calls Activate; showing the dialog does it, and the first row is selected as
    // a result.
    EXPECT_EQ(tab->SelectedId(), 1); // activated when shown
    EXPECT_TRUE(dialog.btnClose->isEnabled());
    tab->actnEdit->trigger();
    EXPECT_FALSE(dialog.btnClose->isEnabled());
    // Esc, like close() below, is refused while the tab is editing, and the edit goes on.
    dialog.reject(); // Esc
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.close());
    tab->btnCancel->click();
    EXPECT_TRUE(dialog.btnClose->isEnabled());
    dialog.btnClose->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(TabProtocol, EscInADialogThatSaysSoCancelsTheEdit)
{
    auto *tab = new TTestTab(ThreeRecords());
    TTabDialog dialog(tab, QStringLiteral("Partneri"));
    // Changes what Esc means during an edit: instead of being refused, it cancels the edit.
    dialog.EscCancelsEdit = true;
    dialog.show();
    tab->actnEdit->trigger();
    // The first Esc ends only the edit and leaves the dialog open. The second finds nothing being
    // edited and closes it.
    dialog.reject(); // Esc
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(tab->Modified);
    dialog.reject();
    EXPECT_FALSE(dialog.isVisible());
}
