// The bookkeeping module as a user works in it: the pages of each
// bookkeeping mode, the dual-currency switch of the changeover years, page
// changes that never ask, and the money journal driven by its keys with the
// database checked after each step.

#include "bookkeeping/AccountingPnl.h"
#include "JournalFixture.h"
#include "bookkeeping/journal/BookEntriesTab.h"
#include "bookkeeping/journal/JournalHooks.h"
#include "bookkeeping/reports/CashVoucherDlg.h"
#include "bookkeeping/reports/MoneyJournalDlg.h"
#include "bookkeeping/reports/OwnerBalanceDlg.h"
#include "core/report/ReportDump.h"
#include "core/ui/ColumnGroupBand.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/DualViewImage.h"
#include "core/ui/ListHeader.h"
#include "core/ui/PageControl.h"
#include "core/ui/Panel.h"
#include "core/ui/TreeHelpers.h"
#include "receivables/liabilities/LiabilitiesTab.h"
#include "receivables/receivables/ReceivablesTab.h"
#include "tests/support/BankAccountRows.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/ProgramLook.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ServiceRows.h"
#include "tests/support/ShownReports.h"
#include "tests/support/UserInput.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace {

// A tab of another agenda on a page: counts what the panel asks of it.
class TCountingTab : public TfrmTab {
public:
    // Open hands the panel callbacks that raise Refreshed and Penalized; Activated and Deactivated
    // rise through the overridden virtual methods below. Nothing resets them, so a test compares
    // running totals.
    int Activated = 0, Deactivated = 0, Refreshed = 0, Penalized = 0;
    void Reload(int) override {}
    void LoadRecord() override {}
    void NewRecord() override {}
    void ShowRecord() override {}
    // Answers that saving went well, so this tab gives the panel no reason to hold back a page
    // change.
    bool SaveRecord() override { return true; }
    void DeleteRecord() override {}
    void Activate() override { ++Activated; }
    void Deactivate() override { ++Deactivated; }
};

// Fixture for the whole panel. A test first adds its rows with the helpers of the journal fixture
// and sets the globals it needs, then calls Open, since the panel reads them while it opens. From
// then on it acts through the real widgets and compares both what the list shows and what the
// database stores.
class AccountingPanel : public TJournalTest {
protected:
    // Owned by the fixture and empty until Open, so the helpers below that go through it may be
    // called only afterwards.
    std::unique_ptr<TfrmAccountingPnl> Panel;
    TCountingTab *Liabilities = nullptr;  // single entry
    TCountingTab *DLiabilities = nullptr; // double entry
    TCountingTab *Receivables = nullptr;  // single entry, without a penalization of its own

    void TearDown() override
    {
        // The panel goes before the base fixture is torn down, so no widget outlives the things
        // the base set up for it.
        Panel.reset();
        // The flag does not belong to the panel: a click on the switch leaves it set after the
        // panel is destroyed, and the next test would start in dual view.
        IsDualView = false;
        TJournalTest::TearDown();
    }
    // Builds the panel, puts counting tabs in place of the liabilities and receivables, and shows
    // the module as a user would see it. Calling it again is allowed: the new panel is constructed
    // first, and the assignment then destroys the old one. The tab pointers are overwritten too,
    // so they refer to the latest panel only.
    void Open()
    {
        Panel = std::make_unique<TfrmAccountingPnl>();
        Liabilities = new TCountingTab;
        DLiabilities = new TCountingTab;
        // Each callback captures its own tab by value, because the loop variable is gone by the
        // time the panel calls it. The first callback serves the refresh, the second the
        // penalization button.
        for (auto [mode, tab] :
             {std::pair{TBookkeeping::SingleEntry, Liabilities}, std::pair{TBookkeeping::DoubleEntry, DLiabilities}})
            Panel->SetPageTab(
                apLiabilities, mode, tab, [tab] { ++tab->Refreshed; }, [tab] { ++tab->Penalized; });
        // The receivables page's own tabs open the penalization dialog, which
        // would wait for a user: a counting tab stands in.
        Receivables = new TCountingTab;
        // Only a refresh callback is given here. With no penalization of its own, this page makes
        // the button fall back to the ExecutePenalization hook, which the page change test relies
        // on.
        Panel->SetPageTab(apReceivables, TBookkeeping::SingleEntry, Receivables, [this] { ++Receivables->Refreshed; });
        Panel->SetPageTab(apReceivables, TBookkeeping::DoubleEntry, new TCountingTab, {});
        Panel->UpdateAccountingMode();
        Panel->resize(1200, 700);
        Panel->show();
        // Qt gives keyboard focus only to widgets of the active window, so without this the
        // setFocus in SelectEntry would have no effect yet.
        QApplication::setActiveWindow(Panel.get());
        Panel->ShowModule();
    }
    // The single-entry tab in either mode. With a double-entry database it still exists but is not
    // on the page, which is how the tests can check that it stays unread.
    TfrmBookEntries *Journal() const { return Panel->frmBookEntries; }
    TTreeList *Tree() const { return Journal()->vst; }
    // Finds the row by its kind and id instead of its position, so it works under any sorting or
    // filter that still lists the entry.
    void SelectEntry(int32_t id)
    {
        Tree()->Select(Tree()->FindNode(nkBookEntry, id));
        Tree()->setFocus();
    }
    // Sends the key straight to the list, whatever widget has the focus. The parameter is a plain
    // int so that tests can loop over a list of keys.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Tree(), static_cast<Qt::Key>(key), modifiers);
    }
    // The rows' entry ids in list order.
    std::vector<int32_t> Rows() const
    {
        // Walks the list as it is displayed, so the result follows the current sorting and filter.
        // Stored gives the database side instead.
        std::vector<int32_t> ids;
        for (TTreeNode n = Tree()->First(); n != NoNode; n = Tree()->Next(n))
            ids.push_back(Tree()->Data(n).Id);
        return ids;
    }
};

} // namespace

TEST_F(AccountingPanel, EachModeShowsItsTabsOnThePages)
{
    // Opens in single entry, the mode of this database; the loop below then changes the mode on
    // the same panel.
    Open();
    // The database keeps single entry: the voucher journal would read tables
    // it does not have.
    Panel->SetPageTab(apBookEntries, TBookkeeping::DoubleEntry, new TCountingTab);
    // Single entry comes twice, so the way back from double entry is checked as well as the way
    // there.
    const struct {
        bool Single;
        const char *Caption;
    } cases[] = {{true, "Peňažný denník"}, {false, "Účtovné doklady"}, {true, "Peňažný denník"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Caption);
        // The setting has to change before UpdateAccountingMode, which takes no argument and
        // follows what is set here.
        DbSettings.IsSingleEntry = c.Single;
        Panel->Reset();
        Panel->UpdateAccountingMode();
        Panel->ShowModule();
        EXPECT_EQ(Panel->pgcPages->PageCaption(apBookEntries), QString::fromUtf8(c.Caption));
        EXPECT_EQ(Journal()->pnlForm->isVisibleTo(Panel.get()), c.Single);
        // A tab is put on a page by giving its pnlForm the page's sheet as parent, so the parent
        // tells which mode's tab the page holds, even for a page that is not the active one.
        EXPECT_EQ(Journal()->pnlForm->parentWidget() == Panel->tabshtBookEntries, c.Single);
        EXPECT_EQ(Liabilities->pnlForm->parentWidget() == Panel->tabshtLiabilities, c.Single);
        EXPECT_EQ(DLiabilities->pnlForm->parentWidget() == Panel->tabshtLiabilities, !c.Single);
        EXPECT_EQ(Panel->ModeTab(apBookEntries) == Journal(), c.Single);
        EXPECT_EQ(Panel->GetCaption(), QStringLiteral("Účtovníctvo - ") + QString::fromUtf8(c.Caption));
    }
}

TEST_F(AccountingPanel, TheLiabilitiesAndReceivablesOfTheOpenedModeAreOnTheirPages)
{
    // Built directly and not through Open, which would replace these tabs with counting ones. The
    // panel is never shown and ShowModule is not called: only the placing of the real tabs is
    // under test.
    TfrmAccountingPnl panel;
    const struct {
        TAccountingPage Page;
        QWidget *Sheet;
        TfrmTab *Single, *Double;
    } pages[] = {{apLiabilities, panel.tabshtLiabilities, panel.frmLiabilities, panel.frmDLiabilities},
                 {apReceivables, panel.tabshtReceivables, panel.frmReceivables, panel.frmDReceivables}};
    for (const bool single : {true, false, true}) {
        DbSettings.IsSingleEntry = single;
        panel.UpdateAccountingMode();
        for (const auto &page : pages) {
            SCOPED_TRACE(testing::Message() << single << " page " << page.Page);
            // The two modes swap roles: with single true the first tab of the pair must be on the
            // sheet and the second must not, and with false the other way round.
            TfrmTab *shown = single ? page.Single : page.Double;
            TfrmTab *hidden = single ? page.Double : page.Single;
            EXPECT_EQ(panel.ModeTab(page.Page), shown);
            EXPECT_EQ(shown->pnlForm->parentWidget(), page.Sheet);
            EXPECT_NE(hidden->pnlForm->parentWidget(), page.Sheet);
        }
    }
}

TEST_F(AccountingPanel, TheDualViewSwitchBelongsToTheChangeoverYearsAndRefreshesTheActivePageOnly)
{
    // Slovakia changed from the koruna to the euro at the start of 2009. The 2008 books are
    // therefore kept in Sk and offer a view in Eur, the 2009 books the reverse, and the years on
    // either side have no switch and no texts to compare.
    const struct {
        int Year;
        bool Shown;
        const char *Off, *On;
    } cases[] = {{2007, false, "", ""},
                 {2008, true, "Zapnúť zobrazenie Sk v Eur", "Vypnúť zobrazenie Sk v Eur"},
                 {2009, true, "Zapnúť zobrazenie Eur v Sk", "Vypnúť zobrazenie Eur v Sk"},
                 {2010, false, "", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Year);
        // The year must be set before Open, because the panel decides about the switch while it
        // opens.
        ResetOpenedDatabaseValues(c.Year);
        IsDualView = false;
        Open();
        EXPECT_EQ(Panel->imgIsDualView->isVisible(), c.Shown);
        // A year without the switch ends here with its panel still open; the next Open replaces
        // it.
        if (!c.Shown)
            continue;
        EXPECT_EQ(Panel->imgIsDualView->toolTip(), QString::fromUtf8(c.Off));
        // Kept as an image so that the comparison after the click looks at the pixels and not at
        // the identity of the pixmap.
        const QImage offPicture = Panel->imgIsDualView->pixmap().toImage();
        // On "Záväzky" a click refreshes the liabilities only.
        ASSERT_TRUE(Panel->pgcPages->SetActivePageIndex(apLiabilities));
        QTest::mouseClick(Panel->imgIsDualView, Qt::LeftButton);
        EXPECT_TRUE(IsDualView);
        EXPECT_EQ(Panel->imgIsDualView->toolTip(), QString::fromUtf8(c.On));
        EXPECT_NE(Panel->imgIsDualView->pixmap().toImage(), offPicture);
        // One click, one refresh, and only in the tab of the current mode: the double-entry tab of
        // the same page stays at 0.
        EXPECT_EQ(Liabilities->Refreshed, 1);
        EXPECT_EQ(DLiabilities->Refreshed, 0);
        QTest::mouseClick(Panel->imgIsDualView, Qt::LeftButton);
        EXPECT_FALSE(IsDualView);
        EXPECT_EQ(Panel->imgIsDualView->toolTip(), QString::fromUtf8(c.Off));
        // The count runs on: one refresh for switching on and one for switching off make 2.
        EXPECT_EQ(Liabilities->Refreshed, 2);
        // Leaving the module and coming back keeps picture and hint.
        EXPECT_TRUE(Panel->CloseModule());
        Panel->ShowModule();
        EXPECT_EQ(Panel->imgIsDualView->toolTip(), QString::fromUtf8(c.Off));
        // The panel is gone before the next round sets another year, so no widget of the old year
        // sees the new values.
        Panel.reset();
    }
}

TEST_F(AccountingPanel, PageChangesNeverAskAndDeactivateTheTabLeft)
{
    Open();
    int penalizations = 0;
    // Stands in for the program's penalization dialog and counts its calls. It refers to a local
    // variable, so it has to be cleared before the test returns.
    JournalHooks().ExecutePenalization = [&](QWidget *) { ++penalizations; };
    // Taken as a base so that the check holds whatever number of activations opening the module
    // caused.
    const int before = Liabilities->Activated;
    ASSERT_TRUE(Panel->pgcPages->SetActivePageIndex(apLiabilities));
    EXPECT_EQ(Liabilities->Activated, before + 1);
    Panel->btnPenalization->click();
    // This page has its own penalization, so the click lands in the tab's counter and not in the
    // hook's.
    EXPECT_EQ(Liabilities->Penalized, 1);
    ASSERT_TRUE(Panel->pgcPages->SetActivePageIndex(apReceivables));
    EXPECT_EQ(Liabilities->Deactivated, 1);
    EXPECT_EQ(Receivables->Activated, 1);
    Panel->btnPenalization->click(); // a tab without its own: the program's penalization
    ASSERT_TRUE(Panel->pgcPages->SetActivePageIndex(apBookEntries));
    Panel->btnPenalization->click();
    // Two of the three clicks reach the hook: the one on receivables and the one on the journal. A
    // 3 would mean that the liabilities click ran the program's penalization too.
    EXPECT_EQ(penalizations, 2);
    EXPECT_TRUE(Panel->CloseModule());
    EXPECT_FALSE(Panel->IsModified());
    // Every question or notice would have been recorded in Messages, so an empty list proves that
    // nothing was asked on the way.
    EXPECT_TRUE(Messages.empty());
    JournalHooks().ExecutePenalization = {};
}

// No entry and no bank account exist here. The entry actions are off for lack of a selected row,
// while the bank ones need an account: the import, the pairing and the advance payments become
// enabled once one is added, as a later test shows.
TEST_F(AccountingPanel, AnEmptyJournalOffersOnlyTheNewEntries)
{
    Open();
    EXPECT_EQ(Tree()->NodeCount(), 0);
    const auto enabled = [&](QAction *a) { return a->isEnabled(); };
    for (QAction *a : {Journal()->actnNew, Journal()->actnCashIncome, Journal()->actnCashExpense,
                       Journal()->actnInternalIncome, Journal()->actnInternalExpense, Journal()->actnResortByDate})
        EXPECT_TRUE(enabled(a)) << a->text().toStdString();
    for (QAction *a : {Journal()->actnEdit, Journal()->actnDelete, Journal()->actnMark, Journal()->actnMoveUp,
                       Journal()->actnMoveDown, Journal()->actnBankIncome, Journal()->actnBankExpense,
                       Journal()->actnAdvancePayments, Journal()->actnImportBank, Journal()->actnPairVouchers})
        EXPECT_FALSE(enabled(a)) << a->text().toStdString();
    EXPECT_FALSE(Journal()->btnBankIncome->isEnabled());
    EXPECT_EQ(Journal()->pnlCashBalance->text(), QStringLiteral("0,00"));

    // The list's menu shows exactly the enabled items: the reports are
    // offered also for an empty journal.
    Journal()->popupVst->popup(QPoint(0, 0));
    // popup returns at once, unlike exec, so the items can be read while the menu is open and its
    // visibility rules have been applied.
    QStringList shown;
    for (QAction *a : Journal()->popupVst->actions())
        if (a->isVisible() && !a->isSeparator())
            shown << a->text();
    Journal()->popupVst->hide();
    EXPECT_EQ(shown, QStringList({QStringLiteral("Nový doklad"), QStringLiteral("Náhľad"), QStringLiteral("Tlač"),
                                  QStringLiteral("Zotriediť denník podľa dátumu")}));
}

// Entering the journal selects its last entry, whichever way it is entered
// (the module opened, its page chosen again, the module shown again after
// the year was opened anew): it can be edited, marked and deleted at once,
// and Enter opens it.
TEST_F(AccountingPanel, EnteringTheJournalSelectsItsLastEntry)
{
    // Both entries share one day, so which of them is last follows from the order they were added
    // in, not from the date.
    const TDateTime d = EncodeDate(2011, 3, 1);
    Add(0, true, d, 10, QStringLiteral("Nájom"));
    const int32_t last = Add(0, false, d, 4, QStringLiteral("Čistenie"));
    int32_t edited = 0;
    // Takes the place of the entry dialog: it notes which entry it was opened for and returns
    // false, as if cancelled, so the journal stays the same between the rounds.
    JournalHooks().EditBookEntry = [&](const TBookEntryEditRequest &, TBookEntryRec &entry) {
        edited = entry.BookEntryId;
        return false;
    };
    const auto expectLastSelected = [&](const char *how) {
        SCOPED_TRACE(how);
        ASSERT_NE(Tree()->Selected(), NoNode);
        EXPECT_EQ(Tree()->Data(Tree()->Selected()).Id, last);
        // The row selected in the list and the key the tab keeps for itself must agree.
        EXPECT_EQ(Journal()->SelectedKey.Id, last);
        for (QAction *a : {Journal()->actnEdit, Journal()->actnMark, Journal()->actnDelete})
            EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
        // Cleared in every round, or the id left from the previous one would pass the check even
        // if Enter did nothing.
        edited = 0;
        Key(Qt::Key_Return);
        EXPECT_EQ(edited, last);
    };
    Open();
    expectLastSelected("the module opened");
    Panel->pgcPages->SetActivePageIndex(apLiabilities);
    Panel->pgcPages->SetActivePageIndex(apBookEntries);
    expectLastSelected("its page chosen again");
    // Closing, resetting and showing again makes the tab read the same database anew, so the same
    // entry is expected to be last.
    Panel->CloseModule();
    Panel->Reset();
    Panel->ShowModule();
    expectLastSelected("the year opened anew");
    // The hook refers to the local edited and outlives this test unless it is cleared.
    JournalHooks().EditBookEntry = {};
}

TEST_F(AccountingPanel, MarkMoveAndDeleteByKeys)
{
    const TDateTime d = EncodeDate(2011, 3, 1);
    // The first argument says where the money moves: 0 is the cash desk, -2 an internal entry, a
    // positive id a bank account. Three entries share 1 March and one lies on 2 March, so moving
    // within a day can be told from moving across days.
    const int32_t a = Add(0, true, d, 10, QStringLiteral("Nájom")), b = Add(0, false, d, 4, QStringLiteral("Čistenie")),
                  c = Add(-2, true, d, 7, QStringLiteral("Prevod")),
                  e = Add(0, true, EncodeDate(2011, 3, 2), 1, QStringLiteral("Poplatok"));
    Open(); // reading renumbers the journal
    ASSERT_EQ(Rows(), std::vector<int32_t>({a, b, c, e}));
    // Numbers maps an entry id to its journal number and its voucher number. The journal number
    // runs through all entries of the year, so the second row has 110002.
    EXPECT_EQ(Numbers()[b].first, 110002);

    SelectEntry(b);
    Key(Qt::Key_Space);
    EXPECT_TRUE(Stored()[1].IsMarked);
    EXPECT_EQ(Journal()->actnMark->text(), QStringLiteral("Odznačiť doklad"));

    Key(Qt::Key_Up, Qt::ControlModifier);
    // Moving b up swaps the journal numbers of a and b. The voucher numbers both stay 1, because a
    // is cash income and b a cash expense, and each kind counts for itself.
    EXPECT_EQ(Rows(), std::vector<int32_t>({b, a, c, e}));
    EXPECT_EQ(Numbers()[b], std::make_pair(110001, 1)); // V-001
    EXPECT_EQ(Numbers()[a], std::make_pair(110002, 1)); // P-001
    EXPECT_EQ(Tree()->Data(Tree()->Selected()).Id, b);
    EXPECT_FALSE(Journal()->actnMoveUp->isEnabled()); // the first of its day
    Key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(Rows(), std::vector<int32_t>({a, b, c, e}));
    EXPECT_EQ(Numbers()[b].first, 110002);

    // Sorted by another column nothing moves.
    Journal()->Header->SortRequested(3);
    // Column 3 is the description, so the order is alphabetical: Čistenie, Nájom, Poplatok,
    // Prevod, which is b, a, e, c.
    EXPECT_EQ(Rows(), std::vector<int32_t>({b, a, e, c}));
    SelectEntry(a);
    EXPECT_FALSE(Journal()->actnMoveUp->isEnabled());
    EXPECT_FALSE(Journal()->actnMoveDown->isEnabled());
    Key(Qt::Key_Down, Qt::ControlModifier);
    // The key was pressed although the action is off; the stored number shows that it moved
    // nothing.
    EXPECT_EQ(Numbers()[a].first, 110001);
    // Back to the journal's own order, in which the rows after the deletion are compared below.
    Journal()->Header->SortRequested(0);

    SelectEntry(b);
    Answer = TMsgResult::No;
    Key(Qt::Key_Delete);
    // Answered with No, the deletion leaves all four entries stored.
    EXPECT_EQ(Stored().size(), 4u);
    Answer = TMsgResult::Yes;
    Key(Qt::Key_Delete);
    EXPECT_TRUE(LastMessage().Text.startsWith(QStringLiteral("Naozaj chcete vymazať tento doklad?")));
    const auto numbers = Numbers();
    EXPECT_EQ(numbers.count(b), 0u);
    // The gap closes: c goes from 110003 to 110002 and e from 110004 to 110003, while a before the
    // gap keeps its number.
    EXPECT_EQ(numbers.at(c).first, 110002);
    EXPECT_EQ(numbers.at(e).first, 110003);
    EXPECT_EQ(Rows(), std::vector<int32_t>({a, c, e}));
    EXPECT_EQ(Tree()->Data(Tree()->Selected()).Id, c); // the row after the deleted one
}

// A click below the last entry clears the selection: Edit, Mark and Delete
// go off at once, and their keys do nothing.
TEST_F(AccountingPanel, AClickBelowTheEntriesLeavesNothingToEditMarkOrDelete)
{
    const TDateTime d = EncodeDate(2011, 3, 1);
    Add(0, true, d, 10, QStringLiteral("Nájom"));
    const int32_t b = Add(0, false, d, 4, QStringLiteral("Čistenie"));
    Open();
    SelectEntry(b);
    // Makes sure the action was on before the click; otherwise finding it off afterwards would
    // prove nothing.
    ASSERT_TRUE(Journal()->actnDelete->isEnabled());
    ClickBesideTheRows(Tree());
    EXPECT_EQ(Tree()->Selected(), NoNode);
    EXPECT_FALSE(Tree()->currentIndex().isValid()); // no entry is drawn as chosen
    for (QAction *a : {Journal()->actnEdit, Journal()->actnMark, Journal()->actnDelete})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_TRUE(Journal()->actnNew->isEnabled());
    // With Yes as the answer, a Delete key that still worked would really remove an entry and show
    // up in the count below.
    Answer = TMsgResult::Yes;
    int edits = 0;
    JournalHooks().EditBookEntry = [&](const TBookEntryEditRequest &, TBookEntryRec &) { return ++edits, false; };
    for (int key : {Qt::Key_Delete, Qt::Key_Space, Qt::Key_Return})
        Key(key);
    JournalHooks().EditBookEntry = {};
    EXPECT_EQ(edits, 0);
    EXPECT_EQ(Stored().size(), 2u);
    EXPECT_FALSE(Stored()[1].IsMarked);
    EXPECT_TRUE(Messages.empty());
}

TEST_F(AccountingPanel, TheListWithItsBandWhileScrolled)
{
    const int32_t bank = AddBankAccount(QStringLiteral("Bežný účet"), QStringLiteral("BU"), 1500);
    // Set before Open, so that the tab starts on this account and shows its balance.
    LastBankAccountId = bank;
    for (const char *name : {"Teplo", "Teplá voda", "Studená voda", "Výťah", "Fond opráv"})
        AService(1, QString::fromUtf8(name), 1);
    const TDateTime d = EncodeDate(2011, 2, 1);
    Add(bank, true, d, 120, QStringLiteral("Zálohy za február"));
    Add(0, false, EncodeDate(2011, 2, 3), 35.5, QStringLiteral("Kancelárske potreby"));
    // An internal entry: its 12 belongs neither to the cash balance nor to the bank balance
    // checked below.
    const int32_t marked = Add(-2, true, EncodeDate(2011, 2, 4), 12, QStringLiteral("Preúčtovanie"));
    Add(0, false, EncodeDate(2011, 2, 5), 80, QStringLiteral("Výber do pokladne"));
    Open();
    SelectEntry(marked);
    Key(Qt::Key_Space);
    // Only the two cash payments count: 0 - 35.50 - 80 = -115.50.
    EXPECT_EQ(Journal()->pnlCashBalance->text(), QStringLiteral("-115,50"));
    // The opening 1500 plus the income of 120 gives 1620. The thousands are separated by a
    // no-break space, so a plain space would not match.
    EXPECT_EQ(Journal()->pnlBankBalance->text(), QStringLiteral("1\u00a0620,00"));
    EXPECT_EQ(Journal()->Header->Lines(), 2);
    EXPECT_EQ(Tree()->header(), Journal()->Header);
    EXPECT_EQ(Journal()->Header->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Popis operácie"));
    // Twelve fixed columns and ten more, which fits two for each of the five services added above.
    // This makes the list wider than the panel, as the scrolling part needs.
    EXPECT_EQ(Journal()->Columns().size(), 12u + 10u);
    // The captions are drawn: dark pixels in the header of "Popis operácie".
    const QImage header = Journal()->Header->grab().toImage();
    int dark = 0;
    // Scans from the left edge of column 3 to the left edge of column 4 and stops at the image's
    // border, as reading a pixel outside would be invalid. Lightness runs from 0 to 255, so below
    // 100 means text rather than background.
    for (int x = Journal()->Header->sectionViewportPosition(3);
         x < Journal()->Header->sectionViewportPosition(4) && x < header.width(); ++x)
        for (int y = 0; y < header.height(); ++y)
            dark += header.pixelColor(x, y).lightness() < 100 ? 1 : 0;
    EXPECT_GT(dark, 20);
    SaveScreenshot(*Panel, QStringLiteral("accounting-journal.png"));

    QScrollBar *scroll = Tree()->horizontalScrollBar();
    // Without room to scroll the comparison below would hold trivially with 0 on both sides.
    ASSERT_GT(scroll->maximum(), 0);
    const QRect before = Journal()->PaintBox->GroupRect(Journal()->PaintBox->Groups()[1]);
    scroll->setValue(scroll->maximum());
    const QRect after = Journal()->PaintBox->GroupRect(Journal()->PaintBox->Groups()[1]);
    // The band above the columns is painted separately from the list, so it has to shift left by
    // exactly the scrolled distance to stay over its columns.
    EXPECT_EQ(before.left() - after.left(), scroll->maximum());
    SaveScreenshot(*Panel, QStringLiteral("accounting-journal-scrolled.png"));

    // Sorted by the cash payments: those rows first, the caption red.
    scroll->setValue(0);
    Journal()->Header->SortRequested(8);
    EXPECT_EQ(Journal()->Header->SortColumn(), 8);
    // Stored()[1] is the payment of 35.50. It comes before the 80, and both come before the rows
    // with no cash payment at all.
    EXPECT_EQ(Tree()->Data(Tree()->First()).Id, Stored()[1].BookEntryId); // 35.50, then 80
    SaveScreenshot(*Panel, QStringLiteral("accounting-journal-sorted.png"));
}

TEST_F(AccountingPanel, NewEntriesGoThroughTheEntryDialogAndFiltersNarrowTheList)
{
    const int32_t bank = AddBankAccount(QStringLiteral("Bežný účet"), QStringLiteral("BU"), 0);
    const TDateTime d = EncodeDate(2011, 4, 1);
    // One entry of each kind, so that every filter below has exactly one of these to find.
    const int32_t cash = Add(0, true, d, 5), internal = Add(-2, true, d, 6), paid = Add(bank, true, d, 7);
    // A day later than the entries, so the date offered for a new entry can be recognised as
    // coming from here.
    LastBookEntryDate = EncodeDate(2011, 4, 2);
    Open();
    TBookEntryRec asked;
    JournalHooks().EditBookEntry = [&](const TBookEntryEditRequest &request, TBookEntryRec &entry) {
        asked = entry;
        EXPECT_EQ(request.BookEntries, &Journal()->BookEntries);
        entry.Payment = 42;
        entry.PurposeId = 3;
        // The dialog itself stores the entry; returning true only tells the tab to reload.
        InsertBookEntry(TCommitted(), entry);
        return true;
    };
    Journal()->btnCashIncome->click();
    JournalHooks().EditBookEntry = {};
    // An id of -1 marks an entry that is not stored yet.
    EXPECT_EQ(asked.BookEntryId, -1);
    EXPECT_EQ(asked.BankAccountId, 0);
    EXPECT_TRUE(asked.IsIncome);
    EXPECT_EQ(asked.EntryDate, LastBookEntryDate);
    ASSERT_EQ(Stored().size(), 4u);
    const int32_t added = Stored().back().BookEntryId;
    EXPECT_EQ(Tree()->Data(Tree()->Selected()).Id, added); // reloaded on the stored entry
    LastBookEntryDate = NullDate;

    // The dialog cancelled: nothing changes.
    Journal()->btnInternalExpense->click();
    // The hook was cleared above, so this click gets no entry back and the count stays at 4.
    EXPECT_EQ(Stored().size(), 4u);

    const auto choose = [&](QComboBox *combo, int index) {
        // Qt sends activated only when a user picks an item; setCurrentIndex alone does not, so
        // the signal is sent by hand.
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    };
    choose(Journal()->cboxEntryType, efCash);
    // The entry added through the dialog is a cash income, so it passes this filter along with the
    // first one, and its later date puts it second.
    EXPECT_EQ(Rows(), std::vector<int32_t>({cash, added}));
    EXPECT_TRUE(Journal()->btnFilterOff->isEnabled());
    choose(Journal()->cboxEntryType, efInternal);
    EXPECT_EQ(Rows(), std::vector<int32_t>({internal}));
    choose(Journal()->cboxEntryType, efBank);
    EXPECT_EQ(Rows(), std::vector<int32_t>({paid}));
    Journal()->btnFilterOff->click();
    EXPECT_EQ(Rows().size(), 4u);
    EXPECT_FALSE(Journal()->btnFilterOff->isEnabled());

    // Leaving the page remembers the bank account.
    LastBankAccountId = -1;
    ASSERT_TRUE(Panel->pgcPages->SetActivePageIndex(apLiabilities));
    // The value was overwritten with -1 just before, so finding the account here proves that
    // leaving the page wrote it.
    EXPECT_EQ(LastBankAccountId, bank);
}

TEST_F(AccountingPanel, PreviewAndPrintOpenTheMoneyJournalOverTheFilteredList)
{
    const TDateTime d = EncodeDate(2011, 4, 1);
    Add(0, true, d, 5, QStringLiteral("Hotovosť"));
    Add(-2, true, d, 6, QStringLiteral("Interný"));
    Add(0, false, d, 2, QStringLiteral("Poštovné"));
    Open();
    // Collects the reports previewed and printed in separate lists, so that each can be examined
    // afterwards.
    TShownReports shown;
    const auto open = [&](QMenu *menu, const std::function<void(TfrxBookEntries *)> &steps) {
        // The steps must be registered before the action is triggered: the trigger opens a modal
        // dialog and does not return until that dialog is closed.
        OnNextModal([&](TfrxBookEntries *report) { steps(report); });
        // Both menus share the same actions. The menu about to show decides whether the next
        // report opens for preview or for print, so the signal has to come before the trigger.
        emit menu->aboutToShow();
        Journal()->actnBookEntriesFrx->trigger();
    };
    // Both menus must list the same reports in the same order. A separator has an empty text, so
    // it shows up as the empty strings in the expected list.
    for (QMenu *menu : {Journal()->popupPreview, Journal()->popupPrint}) {
        QStringList items;
        for (QAction *a : menu->actions())
            items << a->text();
        EXPECT_EQ(
            items,
            QStringList({QStringLiteral("OKU - Predpisy a úhrady vlastníkov"),
                         QStringLiteral("OKU - Príjmy a výdavky služieb (Obdobie)"),
                         QStringLiteral("OKU - Príjmy a výdavky služieb (Dátum)"), QString(),
                         QStringLiteral("ÚČT - Pokladničný doklad"), QStringLiteral("ÚČT - Interný doklad"), QString(),
                         QStringLiteral("ÚČT - Pokladničná kniha"), QStringLiteral("ÚČT - Kniha bankového účtu"),
                         QStringLiteral("ÚČT - Kniha interných dokladov"), QStringLiteral("ÚČT - Peňažný denník"),
                         QString(), QStringLiteral("ÚČT - Príjmy a výdavky účtovných položiek")}));
    }
    EXPECT_EQ(Journal()->tbtnPreview->menu(), Journal()->popupPreview);
    // The owner balance opens in the menu's mode over the tab's entries.
    bool ownerBalance = false;
    // The result is kept in a flag outside the steps, so the test also fails if the dialog never
    // opens.
    OnNextModal([&](TfrxOwnerBalance *dialog) {
        ownerBalance = dialog->windowTitle() == QStringLiteral("Tlač");
        dialog->reject();
    });
    emit Journal()->popupPrint->aboutToShow();
    Journal()->actnOwnerBalanceFrx->trigger();
    EXPECT_TRUE(ownerBalance);
    open(Journal()->popupPreview, [](TfrxBookEntries *dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Náhľad"));
        EXPECT_EQ(dialog->grpbxReport->title(), QStringLiteral("Peňažný denník"));
        dialog->rbtnBankCash->setChecked(true);
        dialog->btnPreview->click();
    });
    // Stops the test here if nothing was previewed, since the next line takes the first element.
    ASSERT_EQ(shown.Previewed.size(), 1u);
    const QString all = DumpPreparedReport(shown.Previewed[0]);
    EXPECT_TRUE(all.contains(QStringLiteral("Interný")));
    // Without a filter only the cash desk's column group says "Pokladňa".
    EXPECT_EQ(all.count(QStringLiteral("\"Pokladňa\"")), 1);

    // The cash filter of the tab: its lines only, numbered 1 and 2, under the filter line.
    Journal()->cboxEntryType->setCurrentIndex(efCash);
    // As with any change made from code, the combo box has to be told to announce the choice
    // before the tab filters its list.
    emit Journal()->cboxEntryType->activated(efCash);
    open(Journal()->popupPrint, [](TfrxBookEntries *dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Tlač"));
        dialog->rbtnBankCash->setChecked(true);
        dialog->btnPrint->click();
    });
    ASSERT_EQ(shown.Printed.size(), 1u);
    const QString cash = DumpPreparedReport(shown.Printed[0]);
    EXPECT_TRUE(cash.contains(QStringLiteral("Hotovosť")));
    EXPECT_TRUE(cash.contains(QStringLiteral("Poštovné")));
    // The internal entry was in the unfiltered preview above, so its absence here is the work of
    // the filter.
    EXPECT_FALSE(cash.contains(QStringLiteral("Interný")));
    EXPECT_EQ(cash.count(QStringLiteral("\"Pokladňa\"")), 2); // and the filter line
    EXPECT_EQ(Journal()->BookEntries.size(), 3u);             // the tab's lists are only read
}

// The vouchers of the Preview menu take the entry selected in the tab: a
// cash entry for the cash voucher; an internal one leaves only all vouchers.
TEST_F(AccountingPanel, VouchersOfTheReportMenuTakeTheSelectedEntry)
{
    const TDateTime d = EncodeDate(2011, 4, 1);
    const int32_t cash = Add(0, true, d, 5, QStringLiteral("Hotovosť"));
    const int32_t internal = Add(-2, true, d, 6, QStringLiteral("Interný"));
    Open();
    TShownReports shown;
    SelectEntry(cash);
    // With a cash entry selected the dialog starts on that one voucher, so a plain click on
    // Preview is enough.
    OnNextModal([](TfrxCashVoucher *voucher) {
        EXPECT_TRUE(voucher->rbtnSelected->isChecked());
        voucher->btnPreview->click();
    });
    emit Journal()->popupPreview->aboutToShow();
    Journal()->actnCashVoucherFrx->trigger();
    ASSERT_EQ(shown.Previewed.size(), 1u);
    // The quotes are part of the searched text, so the description has to stand alone in its field
    // of the report.
    EXPECT_TRUE(DumpPreparedReport(shown.Previewed[0]).contains(QStringLiteral("\"Hotovosť\"")));

    SelectEntry(internal);
    OnNextModal([](TfrxCashVoucher *voucher) {
        EXPECT_FALSE(voucher->rbtnSelected->isEnabled());
        EXPECT_TRUE(voucher->rbtnAll->isChecked());
        voucher->btnCancel->click();
    });
    emit Journal()->popupPreview->aboutToShow();
    Journal()->actnCashVoucherFrx->trigger();
    // The dialog was cancelled, so the list still holds only the report of the first voucher.
    EXPECT_EQ(shown.Previewed.size(), 1u);
}

TEST_F(AccountingPanel, ResortingByDateRenumbersTheJournal)
{
    // The later date is inserted first, so the order of ids and the order of dates differ.
    const int32_t late = Add(0, true, EncodeDate(2011, 5, 1)), early = Add(0, true, EncodeDate(2011, 4, 1));
    {
        // The block ends the transaction before Open, so the panel reads the numbers that were set
        // here.
        TCommitted tx; // numbered with the year, out of date order
        UpdateBookEntryNumbers(tx, late, 110001, 1);
        UpdateBookEntryNumbers(tx, early, 110002, 2);
    }
    Open();
    // The list follows the numbers, not the dates, until the user asks for resorting.
    ASSERT_EQ(Rows(), std::vector<int32_t>({late, early}));
    Journal()->actnResortByDate->trigger();
    EXPECT_EQ(Rows(), std::vector<int32_t>({early, late}));
    // Both numbers are given out again: the entry of April gets 110001 and voucher 1, the entry of
    // May 110002 and voucher 2.
    EXPECT_EQ(Numbers()[early], std::make_pair(110001, 1));
    EXPECT_EQ(Numbers()[late], std::make_pair(110002, 2));
    EXPECT_EQ(LastMessage().Caption, QStringLiteral("Informácia"));
}

namespace {

// Same panel and helpers over a double-entry database. Only the schema differs, so Open brings the
// panel up in the other mode without any switching in the test.
class DoubleEntryAccountingPanel : public AccountingPanel {
protected:
    TTestDatabase::Schema DbSchema() const override { return TTestDatabase::Schema::DoubleEntry; }
};

} // namespace

TEST_F(DoubleEntryAccountingPanel, ShowsTheVoucherBookAndNoSingleEntryTab)
{
    Open();
    EXPECT_EQ(Panel->pgcPages->PageCaption(apBookEntries), QStringLiteral("Účtovné doklady"));
    EXPECT_FALSE(Journal()->pnlForm->isVisibleTo(Panel.get()));
    EXPECT_EQ(Panel->ModeTab(apBookEntries), Panel->frmDBookEntries);
    EXPECT_EQ(Panel->ModeTab(apLiabilities), DLiabilities);
    EXPECT_FALSE(Liabilities->pnlForm->isVisibleTo(Panel.get()));
    EXPECT_EQ(Tree()->NodeCount(), 0); // the single-entry journal is never read
    // A tab hosted after the mode came in force is on its page at once.
    auto *receivables = new TCountingTab;
    // No callbacks are passed: the test looks only at where the tab is placed.
    Panel->SetPageTab(apReceivables, TBookkeeping::DoubleEntry, receivables);
    EXPECT_EQ(receivables->pnlForm->parentWidget(), Panel->tabshtReceivables);
    EXPECT_TRUE(receivables->pnlForm->isVisibleTo(Panel->tabshtReceivables));
    ASSERT_TRUE(Panel->pgcPages->SetActivePageIndex(apLiabilities));
    // Only the tab of the mode in force is activated; the single-entry one sharing the page must
    // hear nothing.
    EXPECT_EQ(DLiabilities->Activated, 1);
    EXPECT_EQ(Liabilities->Activated, 0);
    EXPECT_TRUE(Messages.empty());
}

TEST_F(AccountingPanel, WithABankAccountTheNewEntryMenuOffersTheImportAndThePairing)
{
    AddBankAccount(QStringLiteral("Bežný účet"), QStringLiteral("BU"), 0);
    Open();
    // A real bank account has a positive id, unlike the cash desk with 0 and internal entries with
    // -2. This checks that the tab chose the account by itself.
    ASSERT_GT(ComboSelectedId(Journal()->cboxBankAccount), 0);
    for (QAction *a : {Journal()->actnImportBank, Journal()->actnPairVouchers, Journal()->actnAdvancePayments})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    QStringList items;
    // Separators are written as a dash, so the comparison covers the grouping of the menu and not
    // only its items.
    for (QAction *a : Journal()->popupNew->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(items, QStringList({QStringLiteral("Bankový účet - Príjem"), QStringLiteral("Bankový účet - Výdavok"),
                                  QStringLiteral("Import bankového výpisu..."), QStringLiteral("Párovanie dokladov..."),
                                  QStringLiteral("Hromadné zálohy od vlastníkov..."), QStringLiteral("-"),
                                  QStringLiteral("Pokladňa - Príjem"), QStringLiteral("Pokladňa - Výdavok"),
                                  QStringLiteral("-"), QStringLiteral("Interný doklad - Príjem"),
                                  QStringLiteral("Interný doklad - Výdavok")}));
}

// The bar under the journal ("Pokladňa", "Bankový účet", "Interný doklad")
// lies whole in the narrowest panel the main window shows: every button and
// every text whole, the account's name, balances of millions, the bank's
// name unless it is long; that one is cut short with its whole text in the
// tip, and shown whole as soon as the panel is wide enough.
TEST_F(AccountingPanel, TheBarUnderTheJournalIsWholeInTheNarrowestPanel)
{
    // Has to live for the whole test, since the widths measured below depend on the look the
    // widgets are given.
    const TProgramLook look;
    const struct {
        const char *Name, *Bank, *City;
        double Balance;
        const char *Shown;
        bool BankWhole; // in the narrowest panel
    } accounts[] = {
        {"Prevádzkový účet", "SLSP", "Žilina", 104291.6, "104 291,60", true},
        {"Fond opráv a údržby", "Tatra banka", "Bratislava", -9876543.21, "-9 876 543,21", false},
    };
    // Each round adds one cash entry for the difference, so the cash desk ends at the account's
    // balance. First 104291.60 comes in; then 9980834.81 goes out, which leaves -9876543.21.
    double cash = 0; // the cash desk's balance: as the account's
    for (const auto &a : accounts) {
        SCOPED_TRACE(a.Name);
        TBankAccountRec account = NewBankAccount(QStringLiteral("2612345678"), QStringLiteral("1100"),
                                                 QString::fromUtf8(a.Name), QString::fromUtf8(a.Name).left(2));
        account.BankName = QString::fromUtf8(a.Bank);
        account.City = QString::fromUtf8(a.City);
        account.InitialBalance = a.Balance;
        InsertBankAccount(TCommitted(), account);
        // Inserting fills in the new id, and remembering it makes the next Open start on this
        // account and not on the one from the round before.
        LastBankAccountId = account.BankAccountId;
        Add(0, a.Balance > cash, EncodeDate(2011, 2, 3), std::abs(a.Balance - cash));
        cash = a.Balance;
        Open();
        Panel->resize(KModulePanelMinimumWidth, 600);
        // Lets the layouts settle after the resize; widths read earlier could still be the old
        // ones.
        QApplication::processEvents();
        EXPECT_LE(Panel->minimumSizeHint().width(), KModulePanelMinimumWidth);
        // A widget cannot be made smaller than its layout allows. If the bar needed more room, the
        // panel would stay wider and everything below would be measured at the wrong width.
        ASSERT_EQ(Panel->width(), KModulePanelMinimumWidth);
        // What the main window gives a module at its minimum width.
        ASSERT_EQ(Panel->pnlForm->width(), KModulePanelMinimumWidth);
        // The distance from the start of the array is the index of the account, 0 or 1, so each
        // round keeps its own picture.
        SaveScreenshot(*Panel, QStringLiteral("accounting-journal-narrowest-%1.png").arg(&a - accounts));
        const QString bank = QString::fromUtf8(a.Bank) + QStringLiteral(", ") + a.City;
        EXPECT_EQ(Journal()->lbAccountName->text(), QString::fromUtf8(a.Name));
        // The long bank name must really be cut short here, not merely be allowed to be: the check
        // fails as well if it fits.
        EXPECT_EQ(Journal()->lbBankName->text() == bank, a.BankWhole) << Journal()->lbBankName->text().toStdString();
        EXPECT_EQ(Journal()->lbBankName->toolTip(), bank);
        // No-break spaces become plain ones, so that the table above can be written with ordinary
        // spaces.
        EXPECT_EQ(Journal()->pnlBankBalance->text().replace(QChar(0xA0), u' '), QString::fromUtf8(a.Shown));
        EXPECT_EQ(Journal()->pnlCashBalance->text().replace(QChar(0xA0), u' '), QString::fromUtf8(a.Shown));
        const QWidget *form = Journal()->pnlForm;
        for (const char *group : {"grpbxCash", "grpbxBankAccount", "grpbxInternal"}) {
            const auto *box = form->findChild<QGroupBox *>(QString::fromLatin1(group));
            ASSERT_NE(box, nullptr) << group;
            // The right edge is converted to the form's coordinates, so a group pushed partly out
            // of view is caught even if its own width is fine.
            EXPECT_LE(box->mapTo(form, QPoint(box->width(), 0)).x(), form->width()) << group;
            for (const QLabel *label : box->findChildren<QLabel *>())
                if (label->isVisible() && !label->text().isEmpty()) {
                    EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
                    // Compares the drawn text with the space inside the label's margins. The
                    // shortened bank name passes too, since its text is already the cut one.
                    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                        << label->text().toStdString();
                }
        }
        // Takes in the buttons of the whole tab, not just those of the three groups: each must be
        // as wide as its caption asks and end inside the form.
        for (const QPushButton *button : form->findChildren<QPushButton *>())
            if (button->isVisible()) {
                EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
                EXPECT_LE(button->mapTo(form, QPoint(button->width(), 0)).x(), form->width())
                    << button->text().toStdString();
            }
        Panel->resize(KModulePanelMinimumWidth + 200, 600);
        QApplication::processEvents();
        // With 200 pixels more both bank names fit, so the cut one must return to its full text
        // after a resize alone, without reading the journal again.
        EXPECT_EQ(Journal()->lbBankName->text(), bank);
    }
}
