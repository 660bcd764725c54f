/*
 * Builds the accounting panel and moves tab forms between its three pages according to the
 * bookkeeping mode. The constructor creates the tabs of both modes and keeps them with their
 * callbacks in FSlots; the tabs stay hidden and only their forms (pnlForm) travel.
 * UpdateAccountingMode puts the forms of the mode in force onto the pages and takes the others
 * back. Activation, updates, the dual-view switch and the penalization find their tab through
 * ModeSlot, which reads DbSettings at each call. UpdateAccountingMode therefore has to run after a
 * change of mode, or those calls reach a tab whose form is on no page.
 */
#include "bookkeeping/AccountingPnl.h"

#include "bookkeeping/journal/BookEntriesTab.h"
#include "bookkeeping/journal/JournalHooks.h"
#include "core/rules/BookNames.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/ui/DualViewImage.h"
#include "core/ui/PageControl.h"
#include "core/ui/Tab.h"
#include "core/ui/TreeList.h"
#include "receivables/liabilities/LiabilitiesTab.h"
#include "receivables/receivables/ReceivablesTab.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>
#include <QTabBar>

namespace {

// The tab's form back into the tab itself (hidden, off every page).
void TakeBack(TfrmTab *tab)
{
    // An empty slot passes nullptr, and a form already at home is left alone. Adding the form to
    // the tab's layout also reparents it, which takes it off the page.
    if (tab && tab->pnlForm->parentWidget() != tab)
        tab->layout()->addWidget(tab->pnlForm);
}

} // namespace

// The pages have to exist before the SetPageTab calls. FModeApplied is still false here, so those
// calls only fill the slots, and the pages stay empty until UpdateAccountingMode runs.
TfrmAccountingPnl::TfrmAccountingPnl(QWidget *parent) : TfrmPanel(QStringLiteral("Účtovníctvo"), parent)
{
    setObjectName(QStringLiteral("frmAccountingPnl"));
    // The rows follow the order of TAccountingPage: the loop fills FPages by row number and the
    // enum reads it back, so row 1 must be apLiabilities.
    const struct {
        const char *Name;
        QString Caption;
    } pages[] = {{"tabshtBookEntries", VoucherBookName(DbSettings.Bookkeeping())},
                 {"tabshtLiabilities", QStringLiteral("Záväzky")},
                 {"tabshtReceivables", QStringLiteral("Pohľadávky")}};
    for (int i = 0; i < 3; ++i) {
        FPages[i] = pgcPages->Page(AddTab(pages[i].Caption, nullptr));
        FPages[i]->setObjectName(QLatin1String(pages[i].Name));
    }
    tabshtBookEntries = FPages[apBookEntries];
    tabshtLiabilities = FPages[apLiabilities];
    tabshtReceivables = FPages[apReceivables];
    pgcPages->TabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { min-width: 110px; }"));

    btnPenalization = new QPushButton(QStringLiteral("Penalizácia"), pnlTitleIn);
    btnPenalization->setObjectName(QStringLiteral("btnPenalization"));
    // Inserting at the index of the lock picture puts the button directly before it.
    if (auto *titleRow = qobject_cast<QHBoxLayout *>(pnlTitleIn->layout()))
        titleRow->insertWidget(titleRow->indexOf(imgIsLocked), btnPenalization);
    connect(btnPenalization, &QPushButton::clicked, this, &TfrmAccountingPnl::btnPenalizationClick);
    imgIsDualView = new TDualViewImage(pnlTitleIn, imgIsLocked);
    connect(imgIsDualView, &TClickLabel::Clicked, this, &TfrmAccountingPnl::imgIsDualViewMouseDown);

    frmBookEntries = new TfrmBookEntries(TBookkeeping::SingleEntry, this);
    SetPageTab(
        apBookEntries, TBookkeeping::SingleEntry, frmBookEntries, [this] { frmBookEntries->RefreshTotals(); },
        [this] { frmBookEntries->ExecutePenalization(); });
    frmDBookEntries = new TfrmBookEntries(TBookkeeping::DoubleEntry, this);
    SetPageTab(
        apBookEntries, TBookkeeping::DoubleEntry, frmDBookEntries, [this] { frmDBookEntries->RefreshTotals(); },
        [this] { frmDBookEntries->ExecutePenalization(); });
    frmLiabilities = new TfrmLiabilities(this);
    // The liabilities tabs get no penalization callback, so on this page the button falls through
    // to the hook in btnPenalizationClick.
    SetPageTab(apLiabilities, TBookkeeping::SingleEntry, frmLiabilities, [this] { frmLiabilities->RefreshTotals(); });
    frmDLiabilities = new TfrmDLiabilities(this);
    SetPageTab(apLiabilities, TBookkeeping::DoubleEntry, frmDLiabilities, [this] { frmDLiabilities->RefreshTotals(); });
    frmReceivables = new TfrmReceivables(this);
    SetPageTab(
        apReceivables, TBookkeeping::SingleEntry, frmReceivables, [this] { frmReceivables->RefreshTotals(); },
        [this] { frmReceivables->ExecutePenalization(); });
    frmDReceivables = new TfrmDReceivables(this);
    SetPageTab(
        apReceivables, TBookkeeping::DoubleEntry, frmDReceivables, [this] { frmDReceivables->RefreshTotals(); },
        [this] { frmDReceivables->ExecutePenalization(); });
    pgcPages->SetActivePageIndex(0, false);
}

TModuleDescriptor TfrmAccountingPnl::Module()
{
    return {QStringLiteral("Accounting"),
            QStringLiteral("Účtovníctvo"),
            QStringLiteral("Úč&tovníctvo"),
            Qt::Key_F6,
            QStringLiteral("accessories-calculator"),
            [] { return new TfrmAccountingPnl; }};
}

// The second index is 0 for single and 1 for double entry, so the liabilities of double entry are
// FSlots[1][1]. The page is not checked; callers pass 0 to 2.
TfrmAccountingPnl::TModeTab &TfrmAccountingPnl::Slot(int page, TBookkeeping mode)
{
    return FSlots[page][mode == TBookkeeping::SingleEntry ? 0 : 1];
}

const TfrmAccountingPnl::TModeTab *TfrmAccountingPnl::ModeSlot(int page) const
{
    if (page < 0 || page >= 3)
        return nullptr;
    const TModeTab &slot = FSlots[page][DbSettings.Bookkeeping() == TBookkeeping::SingleEntry ? 0 : 1];
    // The QPointer is empty in a slot never filled and turns empty when its tab is destroyed.
    // Returning nullptr then keeps callers from running callbacks that capture a tab already gone.
    return slot.Tab ? &slot : nullptr;
}

TfrmTab *TfrmAccountingPnl::ModeTab(int page) const
{
    const TModeTab *slot = ModeSlot(page);
    return slot ? slot->Tab.data() : nullptr;
}

void TfrmAccountingPnl::SetPageTab(TAccountingPage page, TBookkeeping mode, TfrmTab *tab,
                                   std::function<void()> refreshTotals, std::function<void()> penalization)
{
    TModeTab &slot = Slot(page, mode);
    // A tab being replaced gets its form back before the slot is overwritten, since afterwards the
    // slot no longer knows that tab.
    TakeBack(slot.Tab);
    tab->setParent(this);
    tab->hide();
    slot = {tab, std::move(refreshTotals), std::move(penalization)};
    // A tab of the mode in force goes onto its page at once.
    if (FModeApplied && mode == DbSettings.Bookkeeping()) {
        FPages[page]->layout()->addWidget(tab->pnlForm);
        // Qt hides a widget when its parent changes, so the form has to be shown explicitly.
        tab->pnlForm->show();
    }
}

void TfrmAccountingPnl::UpdateAccountingMode()
{
    FModeApplied = true;
    const TBookkeeping mode = DbSettings.Bookkeeping();
    pgcPages->TabBar()->setTabText(apBookEntries, VoucherBookName(mode));
    const TBookkeeping other =
        mode == TBookkeeping::SingleEntry ? TBookkeeping::DoubleEntry : TBookkeeping::SingleEntry;
    for (int page = 0; page < 3; ++page) {
        // The other mode's form leaves first, so the two never share a page. Going from single to
        // double entry, page 0 gives up the form of frmBookEntries and takes that of
        // frmDBookEntries.
        TakeBack(Slot(page, other).Tab);
        if (TfrmTab *tab = Slot(page, mode).Tab) {
            FPages[page]->layout()->addWidget(tab->pnlForm);
            tab->pnlForm->show();
        }
    }
}

void TfrmAccountingPnl::DeactivateTab()
{
    if (TfrmTab *tab = ModeTab(pgcPages->ActivePageIndex()))
        tab->Deactivate();
}

void TfrmAccountingPnl::UpdateTab()
{
    if (TfrmTab *tab = ModeTab(pgcPages->ActivePageIndex()))
        tab->UpdateControls();
}

void TfrmAccountingPnl::ActivateTab()
{
    if (TfrmTab *tab = ModeTab(pgcPages->ActivePageIndex()))
        tab->Activate();
}

void TfrmAccountingPnl::ShowModule()
{
    TfrmPanel::ShowModule();
    UpdateDualViewImage();
}

void TfrmAccountingPnl::Reset()
{
    // The selection is cleared on all three pages, not just the active one, but only in the tabs
    // of the mode in force.
    for (int page = 0; page < 3; ++page)
        if (TfrmTab *tab = ModeTab(page))
            tab->ClearSelection();
    pgcPages->SetActivePageIndex(0, false);
}

void TfrmAccountingPnl::UpdateDualViewImage()
{
    imgIsDualView->clear();
    imgIsDualView->Update();
}

void TfrmAccountingPnl::imgIsDualViewMouseDown()
{
    // The flag flips before any redraw, so that totals and trees are drawn by the new value. It
    // stays flipped even when the page has no tab to refresh.
    IsDualView = !IsDualView;
    UpdateDualViewImage();
    const TModeTab *slot = ModeSlot(pgcPages->ActivePageIndex());
    if (!slot)
        return;
    // The constructor gives all six tabs a RefreshTotals; the repaint serves a tab hosted later
    // without one.
    if (slot->RefreshTotals)
        slot->RefreshTotals();
    else
        for (TTreeList *tree : slot->Tab->pnlForm->findChildren<TTreeList *>())
            tree->Repaint();
}

void TfrmAccountingPnl::btnPenalizationClick()
{
    const TModeTab *slot = ModeSlot(pgcPages->ActivePageIndex());
    // The hook also runs when the page has no tab at all. With neither a callback nor a hook the
    // click does nothing.
    if (slot && slot->Penalization)
        slot->Penalization();
    else if (JournalHooks().ExecutePenalization)
        JournalHooks().ExecutePenalization(this);
}
