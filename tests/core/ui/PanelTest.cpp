// The module panel: the question before a modified tab is left, the page
// control that can refuse a change, the reset and the year lock; a module
// without pages says that it is being prepared.

#include "tests/core/ui/TestTab.h"

#include "TestDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/ui/MessageBox.h"
#include "core/ui/PageControl.h"
#include "core/ui/Panel.h"

#include <QAction>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabBar>
#include <deque>
#include <gtest/gtest.h>

namespace {

// A panel with two tabs, each holding its own copy of the three records, and a hook that takes the
// place of the message boxes. A test queues its replies in Answers, acts on the panel and then
// reads from Boxes what was asked.
class PanelFixture : public testing::Test {
protected:
    // Replies are used up from the front, one for each box. With the queue empty a box is answered
    // with OK, which suits messages that only inform.
    std::deque<TMsgResult> Answers;
    std::vector<TMessageRequest> Boxes;
    // The lambda uses Boxes and Answers, so both are declared before the hook and outlive it.
    // Panel comes after it and is destroyed while the hook is still in place.
    TScopedMessageHook Hook{[this](const TMessageRequest &request) {
        Boxes.push_back(request);
        if (Answers.empty())
            return TMsgResult::OK;
        const TMsgResult answer = Answers.front();
        Answers.pop_front();
        return answer;
    }};
    TfrmPanel Panel{QStringLiteral("Účtovníctvo")};
    TTestTab *First = new TTestTab(ThreeRecords());
    TTestTab *Second = new TTestTab(ThreeRecords());

    void SetUp() override
    {
        Panel.AddTab(QStringLiteral("Partneri"), First);
        Panel.AddTab(QStringLiteral("Záväzky"), Second);
        Panel.ShowModule();
    }
    void TearDown() override
    {
        // The year flags are globals. They are reset here and not at the end of a test, because
        // TearDown also runs when an ASSERT ends the test early.
        IsLockedYear = false;
        IsClosedYear = false;
    }
    // The first tab in editing with the name typed.
    void EditFirst(const QString &name)
    {
        First->actnEdit->trigger();
        First->edName->setText(name);
    }
};

} // namespace

TEST_F(PanelFixture, ShowingTheModuleActivatesTheFirstPage)
{
    EXPECT_EQ(Panel.ActiveTab(), First);
    EXPECT_EQ(First->SelectedId(), 1);
    EXPECT_EQ(Panel.GetCaption(), QStringLiteral("Účtovníctvo - Partneri"));
}

TEST_F(PanelFixture, ClosingAnUnmodifiedModuleAsksNothing)
{
    EXPECT_TRUE(Panel.CloseModule());
    EXPECT_TRUE(Boxes.empty());
    EXPECT_FALSE(Panel.pnlForm->isVisible());
}

TEST_F(PanelFixture, AnswersToSaveChanges)
{
    struct TCase {
        const char *Name;
        QString Typed;
        TMsgResult Answer;
        bool Closed;
        bool StillModified;
        QString StoredName; // of record 1 afterwards
        size_t Boxes;       // the question and the tab's refusal
    };
    // In the refused case the empty name is typed and Yes is given: the first box is the question,
    // the tab then refuses the empty name with a second box, which gets OK from the empty queue.
    // The module stays open, the tab stays modified and the record is still Alfa.
    const std::vector<TCase> cases = {
        {"Áno with valid input saves and closes", QStringLiteral("Omega"), TMsgResult::Yes, true, false,
         QStringLiteral("Omega"), 1},
        {"Áno with a refused save keeps the module", QString(), TMsgResult::Yes, false, true, QStringLiteral("Alfa"),
         2},
        {"Nie discards and closes", QStringLiteral("Omega"), TMsgResult::No, true, false, QStringLiteral("Alfa"), 1},
        {"Zrušiť stays", QStringLiteral("Omega"), TMsgResult::Cancel, false, true, QStringLiteral("Alfa"), 1},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        // The first case stores Omega in record 1 and closes the module, so every case starts with
        // fresh records and shows the module again.
        First->Stored = ThreeRecords();
        Panel.ShowModule();
        EditFirst(c.Typed);
        // Cleared after the edit, so that only the boxes of closing are counted.
        Boxes.clear();
        Answers = {c.Answer};
        EXPECT_EQ(Panel.CloseModule(), c.Closed);
        EXPECT_EQ(First->Modified, c.StillModified);
        EXPECT_EQ(First->Stored[0].Name, c.StoredName);
        ASSERT_EQ(Boxes.size(), c.Boxes);
        EXPECT_EQ(Boxes[0].Text, QStringLiteral("Uložiť zmeny?"));
        EXPECT_EQ(Boxes[0].Caption, QStringLiteral("Účtovníctvo - Partneri"));
        EXPECT_EQ(Boxes[0].Buttons, TMsgButtons::YesNoCancel);
        // Where the module stayed open the edit is still pending; cancelling it keeps it out of
        // the next case.
        if (First->Modified)
            First->btnCancel->click();
    }
}

TEST_F(PanelFixture, APageChangeCanBeRefused)
{
    EditFirst(QStringLiteral("Omega"));
    Answers = {TMsgResult::Cancel};
    // The tab bar has already moved to the new page when the question comes, so a refusal has to
    // move it back as well; both indexes are checked for that.
    Panel.pgcPages->TabBar()->setCurrentIndex(1);
    EXPECT_EQ(Panel.pgcPages->ActivePageIndex(), 0);
    EXPECT_EQ(Panel.pgcPages->TabBar()->currentIndex(), 0);
    EXPECT_TRUE(First->Modified);

    Answers = {TMsgResult::No};
    // The log is taken first, so that the front entry below comes from this change of page.
    Second->TakeLog();
    Panel.pgcPages->TabBar()->setCurrentIndex(1);
    EXPECT_EQ(Panel.pgcPages->ActivePageIndex(), 1);
    EXPECT_FALSE(First->Modified);
    ASSERT_FALSE(Second->Log.empty());
    // The page entered is loaded with -5, the code that CarriedSelectId turns into the carried
    // owner or room.
    EXPECT_EQ(Second->Log.front(), "Reload(-5)");
}

// FormKeyDown tells by its result whether it used the key. Plain Enter is left alone and saves
// nothing; with Ctrl it saves the active tab, while the records of the other tab keep their names.
TEST_F(PanelFixture, CtrlEnterOfTheMainWindowSavesTheActiveTab)
{
    EditFirst(QStringLiteral("Omega"));
    QKeyEvent plain(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    EXPECT_FALSE(Panel.FormKeyDown(&plain));
    EXPECT_TRUE(First->Modified);
    QKeyEvent ctrlEnter(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(Panel.FormKeyDown(&ctrlEnter));
    EXPECT_FALSE(First->Modified);
    EXPECT_EQ(First->Stored[0].Name, QStringLiteral("Omega"));
    EXPECT_EQ(Second->Stored[0].Name, QStringLiteral("Alfa"));
}

TEST_F(PanelFixture, ResetClearsEveryTabAndShowsTheFirstPage)
{
    // The second page is opened first, otherwise the return to page 0 would prove nothing.
    Panel.pgcPages->SetActivePageIndex(1);
    ASSERT_TRUE(Panel.CloseModule());
    Panel.Reset();
    EXPECT_EQ(Panel.pgcPages->ActivePageIndex(), 0);
    EXPECT_EQ(First->CurrentKind, nkNone);
    EXPECT_EQ(Second->CurrentKind, nkNone);
}

TEST_F(PanelFixture, UnlockingAClosedYearAsksTheLongerQuestion)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    // The lock is kept twice, in the settings table and in the globals. The test sets both, and
    // unlocking has to clear both.
    db.Dm().SetSysBoolean(QStringLiteral("IsLockedYear"), true);
    db.Dm().SetSysBoolean(QStringLiteral("IsClosedYear"), true);
    IsLockedYear = true;
    IsClosedYear = true;
    Panel.ShowModule();
    // isHidden() tells whether the widget itself was hidden, whatever the state of its parents, so
    // it works without the panel on the screen.
    EXPECT_FALSE(Panel.imgIsLocked->isHidden());
    EXPECT_FALSE(First->actnNew->isEnabled());

    Answers = {TMsgResult::No};
    Panel.ToggleLock();
    EXPECT_TRUE(IsLockedYear);
    EXPECT_TRUE(IsClosedYear);
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_TRUE(Boxes[0].Text.startsWith(QStringLiteral("Databáza je pripravená na prechod")));
    EXPECT_EQ(Boxes[0].DefaultButton, TMsgResult::No);

    Answers = {TMsgResult::Yes};
    Panel.ToggleLock();
    EXPECT_FALSE(IsLockedYear);
    EXPECT_FALSE(IsClosedYear);
    // The default passed is the opposite of the expected value, so a missing entry would fail the
    // check instead of passing as false. The same holds for the check with false at the end.
    EXPECT_FALSE(db.Dm().GetSysBoolean(QStringLiteral("IsLockedYear"), true));
    EXPECT_FALSE(db.Dm().GetSysBoolean(QStringLiteral("IsClosedYear"), true));
    EXPECT_TRUE(Panel.imgIsLocked->isHidden());
    EXPECT_TRUE(First->actnNew->isEnabled());

    Boxes.clear();
    Panel.ToggleLock(); // locking asks nothing
    EXPECT_TRUE(Boxes.empty());
    EXPECT_TRUE(IsLockedYear);
    EXPECT_TRUE(db.Dm().GetSysBoolean(QStringLiteral("IsLockedYear"), false));
}

TEST_F(PanelFixture, UnlockingAnOpenYearAsksTheShortQuestionAndRenewsTheCaption)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    db.Dm().SetSysBoolean(QStringLiteral("IsLockedYear"), true);
    IsLockedYear = true;
    int captions = 0;
    // The signal is counted to show when the caption is renewed: once on showing the module, not
    // at all after No, and once more after Yes, which makes 2.
    QObject::connect(&Panel, &TfrmPanel::LockShown, [&captions] { ++captions; });
    Panel.ShowModule();
    EXPECT_EQ(captions, 1);

    Answers = {TMsgResult::No};
    Panel.ToggleLock();
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Text, QStringLiteral("Naozaj chcete databázu odomknúť?   "));
    EXPECT_EQ(Boxes[0].Caption, QStringLiteral("Potvrdenie"));
    EXPECT_EQ(Boxes[0].DefaultButton, TMsgResult::No);
    EXPECT_TRUE(IsLockedYear);
    EXPECT_EQ(captions, 1);
    EXPECT_FALSE(First->actnNew->isEnabled());

    // The global still says that the year is not closed, so the table alone holds this value.
    // Unlocking has to clear the entry without relying on the global.
    db.Dm().SetSysBoolean(QStringLiteral("IsClosedYear"), true); // stale in the table
    Answers = {TMsgResult::Yes};
    Panel.ToggleLock();
    EXPECT_FALSE(IsLockedYear);
    EXPECT_FALSE(db.Dm().GetSysBoolean(QStringLiteral("IsLockedYear"), true));
    EXPECT_FALSE(db.Dm().GetSysBoolean(QStringLiteral("IsClosedYear"), true));
    EXPECT_EQ(captions, 2);
    EXPECT_TRUE(Panel.imgIsLocked->isHidden());
    EXPECT_TRUE(First->actnNew->isEnabled());
    EXPECT_TRUE(First->actnEdit->isEnabled());
    EXPECT_TRUE(First->actnDelete->isEnabled());
}

// The tab is deleted while its panel is on the screen. Repainting would reach a form left behind,
// and finding no TTreeList shows that the form went with the tab. The panel must then report no
// active tab and still close.
TEST(PanelLifetime, ATabCanGoBeforeItsPanel)
{
    auto *panel = new TfrmPanel(QStringLiteral("Dom"));
    auto *tab = new TTestTab(ThreeRecords());
    panel->AddTab(QStringLiteral("Priestory"), tab);
    panel->ShowModule();
    panel->show();
    delete tab; // its form leaves the page with it
    panel->repaint();
    EXPECT_EQ(panel->findChildren<TTreeList *>().size(), 0u);
    EXPECT_EQ(panel->ActiveTab(), nullptr);
    EXPECT_TRUE(panel->CloseModule());
    delete panel;
}

TEST(PanelWithoutPages, SaysThatTheModuleIsBeingPrepared)
{
    TfrmPanel empty(QStringLiteral("Služby"));
    empty.ShowModule();
    // isVisibleTo() asks whether the label would be seen if the panel were shown, so the panel
    // needs no window here.
    EXPECT_TRUE(empty.lbPreparing->isVisibleTo(&empty));
    EXPECT_EQ(empty.lbPreparing->text(), QStringLiteral("Tento modul sa pripravuje."));
    EXPECT_FALSE(empty.pgcPages->isVisibleTo(&empty));
    EXPECT_TRUE(empty.CloseModule());

    TfrmPanel built(QStringLiteral("Dom"));
    built.AddTab(QStringLiteral("Priestory"), new TTestTab(ThreeRecords()));
    built.ShowModule();
    EXPECT_FALSE(built.lbPreparing->isVisibleTo(&built));
    EXPECT_TRUE(built.pgcPages->isVisibleTo(&built));
}
