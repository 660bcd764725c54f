// The tool bars of every tab on the smallest screen the program is used on,
// 1024 x 768 less the task bar and the title bar, in either bookkeeping:
// whatever a user reaches of a bar on a wide screen (its buttons and the
// items of their menus: "Nový doklad", the reports of "Náhľad" and "Tlač",
// "Ďalšie funkcie...") is reached here too, shown as enabled or disabled as
// there, a button that does not fit through the "»" at the bar's end: with
// the mouse, and with the keyboard (Tab reaches "»", Space drops its menu,
// the arrows reach each enabled item). Each enabled item, clicked where it
// is reached, does what it does: opens its dialog (a report's in the mode of
// its menu), its record in the tab's editor, or tells its message. A picture
// of the money journal with "Začiatočné zostatky..." reached through "»" is
// saved to be looked at.
#include "bookkeeping/balances/DInitialBalancesDlg.h"
#include "bookkeeping/balances/InitialBalancesDlg.h"
#include "bookkeeping/bookentry/BookEntryDlg.h"
#include "bookkeeping/reports/AccountingReportDlg.h"
#include "bookkeeping/reports/CashVoucherDlg.h"
#include "bookkeeping/reports/MoneyBookDlg.h"
#include "bookkeeping/reports/MoneyJournalDlg.h"
#include "bookkeeping/reports/OwnerBalanceDlg.h"
#include "bookkeeping/reports/PurposeBalanceDlg.h"
#include "bookkeeping/reports/ServiceBalanceDlg.h"
#include "core/ui/Panel.h"
#include "core/ui/Tab.h"
#include "core/ui/TabDialog.h"
#include "core/ui/ToolBarOverflow.h"
#include "house/ImportRoomsCsvDlg.h"
#include "house/InmateReportDialogs.h"
#include "house/MeasuresWizz.h"
#include "house/RoomsWizzDlg.h"
#include "house/reports/MeasuresReportDlg.h"
#include "house/reports/OwnersReportDlg.h"
#include "house/reports/RoomsReportDlg.h"
#include "receivables/liabilities/LiabilityDlg.h"
#include "receivables/receivables/ReceivableDlg.h"
#include "services/AdvancePlansWizz.h"
#include "services/RenameServiceGroupDlg.h"
#include "statements/ImportMeasurementCsvDlg.h"
#include "statements/ImportMeasurementYzamerDlg.h"
#include "statements/reports/CostAllocationReportDlg.h"
#include "statements/reports/ReadingCollectionReportDlg.h"
#include "tests/app/SmallScreenFixture.h"
#include "tests/support/KeyboardReach.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/PopupMenu.h"
#include "tests/support/Screenshot.h"

#include <QMenu>
#include <QPainter>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <type_traits>

namespace {

// A screen of 1920 x 1080 less the task bar and the title bar, where every
// bar shows all its buttons.
const QSize KWideWindow(1920, 1080 - 40 - 30);

// --- What a user reaches of a tool bar ---

// A user's way to an item of a tool bar: the button clicked, then the menu
// entries chosen one after the other.
struct TWay {
    QToolButton *Button = nullptr;
    QStringList Entries;
};

// An item at the end of a way, as it shows.
struct TReached {
    TWay Way;
    QAction *Action = nullptr;
    bool Enabled = false;

    // What the user reads on the way, the "»" left out: the button's
    // caption, then the menus' entries.
    QStringList Texts() const
    {
        QStringList texts = Way.Entries;
        if (OverflowButton(qobject_cast<QToolBar *>(Way.Button->parentWidget())) != Way.Button)
            texts.prepend(Way.Button->text());
        return texts;
    }
    std::string Shown() const
    {
        return (Texts().join(QStringLiteral(" › ")) + (Enabled ? QString() : QStringLiteral(" (disabled)")))
            .toStdString();
    }
};

// What the first items show and the others do not, one a line.
std::string ShownOnlyIn(const std::vector<TReached> &these, const std::vector<TReached> &others)
{
    std::vector<std::string> shown;
    for (const TReached &r : these)
        if (std::none_of(others.begin(), others.end(), [&](const TReached &o) { return o.Shown() == r.Shown(); }))
            shown.push_back(r.Shown() + "\n");
    return std::accumulate(shown.begin(), shown.end(), std::string());
}

// Whether the whole widget is on the window and not covered by its parents.
bool ShownWhole(const QWidget &widget, const QWidget &window)
{
    const QRect inWindow(widget.mapTo(&window, QPoint(0, 0)), widget.size());
    return widget.isVisible() && window.rect().contains(inWindow) && widget.visibleRegion() == QRegion(widget.rect());
}

// The menu the button drops down: its own or its action's.
QMenu *MenuOf(const QToolButton &button)
{
    if (button.menu())
        return button.menu();
    return button.defaultAction() ? button.defaultAction()->menu() : nullptr;
}

// Clicks the button, then runs the steps in the menu it drops down.
bool InMenuOf(QToolButton *button, const std::function<void(QMenu &)> &steps)
{
    return InPopupMenu([button] { QTest::mouseClick(button, Qt::LeftButton); }, steps);
}

// Clicks the menu's entry; for an entry of a submenu, true once it shows.
bool ClickEntry(QMenu &menu, QAction *entry)
{
    const QPoint at = menu.actionGeometry(entry).center();
    QTest::mouseMove(&menu, at);
    QTest::mouseClick(&menu, Qt::LeftButton, {}, at);
    return !entry->menu() || QTest::qWaitFor([entry] { return entry->menu()->isVisible(); }, KBusyMachineWaitMs);
}

// The menu's items a user sees, through its enabled submenus.
void CollectMenu(QMenu &menu, const TWay &way, std::vector<TReached> &reached)
{
    for (QAction *action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible() || menu.actionGeometry(action).isEmpty())
            continue;
        TWay next = way;
        next.Entries << action->text();
        if (!action->menu() || !action->isEnabled())
            reached.push_back({next, action, action->isEnabled()});
        else if (ClickEntry(menu, action))
            CollectMenu(*action->menu(), next, reached);
        else
            ADD_FAILURE() << "the submenu " << action->text().toStdString() << " does not open";
    }
}

// The bar's buttons for its visible actions, then its "»".
std::vector<QToolButton *> ButtonsOf(QToolBar &bar)
{
    std::vector<QToolButton *> buttons;
    for (QAction *action : bar.actions())
        if (auto *button = qobject_cast<QToolButton *>(bar.widgetForAction(action)); button && action->isVisible())
            buttons.push_back(button);
    if (QToolButton *more = OverflowButton(&bar))
        buttons.push_back(more);
    return buttons;
}

// What the mouse reaches of the bar: its buttons shown whole on the window
// and what their menus drop down.
std::vector<TReached> ReachedOf(QToolBar &bar, const QWidget &window)
{
    std::vector<TReached> reached;
    for (QToolButton *button : ButtonsOf(bar)) {
        if (!ShownWhole(*button, window))
            continue;
        if (!MenuOf(*button) || !button->isEnabled())
            reached.push_back({{button, {}}, button->defaultAction(), button->isEnabled()});
        else if (!InMenuOf(button, [&](QMenu &menu) { CollectMenu(menu, {button, {}}, reached); }))
            ADD_FAILURE() << bar.objectName().toStdString() << ": " << button->text().toStdString()
                          << " drops down nothing";
    }
    return reached;
}

// The texts of the items that the arrows reach in the menu and its
// submenus, the way to them before.
void CollectByKeys(QMenu &menu, const QStringList &way, std::vector<std::string> &reached)
{
    std::vector<QAction *> seen;
    for (;;) {
        QTest::keyClick(&menu, Qt::Key_Down);
        QAction *active = menu.activeAction();
        if (!active || std::find(seen.begin(), seen.end(), active) != seen.end())
            return;
        seen.push_back(active);
        const QStringList next = way + QStringList(active->text());
        if (!active->menu()) {
            reached.push_back(next.join(QStringLiteral(" › ")).toStdString());
            continue;
        }
        QTest::keyClick(&menu, Qt::Key_Right);
        if (!QTest::qWaitFor([active] { return active->menu()->isVisible(); }, KBusyMachineWaitMs)) {
            ADD_FAILURE() << "Right opens no submenu " << active->text().toStdString();
            continue;
        }
        // The submenu shows its first item active: Up and Down again.
        QTest::keyClick(active->menu(), Qt::Key_Up);
        CollectByKeys(*active->menu(), next, reached);
        QTest::keyClick(active->menu(), Qt::Key_Left);
    }
}

// --- What clicking an item does ---

// What the click leaves to be checked: the message boxes before it and the
// tab's page.
struct TClicked {
    const std::vector<TMessageRequest> &Boxes;
    size_t BoxesBefore;
    QWidget *Page;
};

// What an item does when clicked: the dialog it opens, awaited (a report's
// in the mode of the menu it was chosen from) and closed unanswered, and
// what it leaves.
struct TOutcome {
    std::function<void(TReportMode, std::shared_ptr<bool> opened)> Await;
    std::function<void(const TClicked &)> Check;
};

template <class TDialog> TOutcome Opens()
{
    return {[](TReportMode mode, std::shared_ptr<bool> opened) {
                OnNextModal([mode, opened](TDialog *dialog) {
                    *opened = true;
                    if constexpr (std::is_base_of_v<TReportDialog, TDialog>) {
                        EXPECT_EQ(dialog->Mode, mode);
                    }
                    dialog->reject();
                });
            },
            {}};
}

// A new record in the tab's editor, which Cancel leaves.
TOutcome Edits()
{
    return {{}, [](const TClicked &clicked) {
                std::vector<TfrmTab *> editing;
                for (TfrmTab *tab : clicked.Page->window()->findChildren<TfrmTab *>())
                    if (tab->Modified && clicked.Page->isAncestorOf(tab->pnlForm))
                        editing.push_back(tab);
                ASSERT_EQ(editing.size(), 1u);
                QTest::mouseClick(editing.front()->btnCancel, Qt::LeftButton);
                EXPECT_FALSE(editing.front()->Modified);
            }};
}

// A message that says so.
TOutcome Tells(const char *text)
{
    return {{}, [text = QString::fromUtf8(text)](const TClicked &clicked) {
                ASSERT_EQ(clicked.Boxes.size(), clicked.BoxesBefore + 1);
                EXPECT_TRUE(clicked.Boxes.back().Text.contains(text)) << clicked.Boxes.back().Text.toStdString();
            }};
}

// What each enabled item of each bar does on an association's new
// database, by the bar's name and the item's action.
const std::map<QString, std::map<QString, TOutcome>> &Outcomes()
{
    static const std::map<QString, std::map<QString, TOutcome>> outcomes = {
        {QStringLiteral("tbarRooms"),
         {{QStringLiteral("actnNew"), Edits()},
          {QStringLiteral("actnPreview"), Opens<TfrxRooms>()},
          {QStringLiteral("actnPrint"), Opens<TfrxRooms>()},
          {QStringLiteral("actnRoomsWizz"), Opens<TdlgRoomsWizz>()},
          {QStringLiteral("actnImportRoomsCSV"), Opens<TdlgImportRoomsCSV>()}}},
        {QStringLiteral("tbarMeasures"),
         {{QStringLiteral("actnPreview"), Opens<TfrxMeasures>()},
          {QStringLiteral("actnPrint"), Opens<TfrxMeasures>()},
          {QStringLiteral("actnMeasuresWizz"), Opens<TdlgMeasuresWizz>()}}},
        {QStringLiteral("tbarOwners"),
         {{QStringLiteral("actnPreview"), Opens<TfrxOwners>()}, {QStringLiteral("actnPrint"), Opens<TfrxOwners>()}}},
        {QStringLiteral("tbarInmates"),
         {{QStringLiteral("actnInmatesFrx"), Opens<TfrxInmates>()},
          {QStringLiteral("actnInmateSummaryFrx"), Opens<TfrxInmateSummary>()}}},
        {QStringLiteral("tbarServices"),
         {{QStringLiteral("actnNew"), Edits()},
          {QStringLiteral("actnRenameServiceGroup"), Opens<TdlgRenameServiceGroup>()}}},
        {QStringLiteral("tbarServicePricelists"), {{QStringLiteral("actnNew"), Edits()}}},
        {QStringLiteral("tbarAdvancePlans"),
         {{QStringLiteral("actnAdvancePlansWizz"), Opens<TdlgAdvancePlansWizz>()},
          {QStringLiteral("actnAdvPlanMaturity"), Opens<TTabDialog>()}}},
        {QStringLiteral("tbarBookEntries"),
         {{QStringLiteral("actnCashIncome"), Opens<TdlgBookEntry>()},
          {QStringLiteral("actnCashExpense"), Opens<TdlgBookEntry>()},
          {QStringLiteral("actnInternalIncome"), Opens<TdlgBookEntry>()},
          {QStringLiteral("actnInternalExpense"), Opens<TdlgBookEntry>()},
          {QStringLiteral("actnOwnerBalanceFrx"), Opens<TfrxOwnerBalance>()},
          {QStringLiteral("actnServiceBalancePeriodFrx"), Opens<TfrxServiceBalance>()},
          {QStringLiteral("actnServiceBalanceDateFrx"), Opens<TfrxServiceBalance>()},
          {QStringLiteral("actnCashVoucherFrx"), Opens<TfrxCashVoucher>()},
          {QStringLiteral("actnInternalVoucherFrx"), Opens<TfrxCashVoucher>()},
          {QStringLiteral("actnCashBookFrx"), Opens<TfrxMoneyBook>()},
          {QStringLiteral("actnBankBookFrx"), Opens<TfrxMoneyBook>()},
          {QStringLiteral("actnInternalBookFrx"), Opens<TfrxMoneyBook>()},
          {QStringLiteral("actnBookEntriesFrx"), Opens<TfrxBookEntries>()},
          {QStringLiteral("actnPurposeBalanceFrx"), Opens<TfrxPurposeBalance>()},
          {QStringLiteral("actnJournalFrx"), Opens<TfrxAccountingReport>()},
          {QStringLiteral("actnLedgerFrx"), Opens<TfrxAccountingReport>()},
          {QStringLiteral("actnAccountMovementsFrx"), Opens<TfrxAccountingReport>()},
          {QStringLiteral("actnBalanceSheetFrx"), Opens<TfrxAccountingReport>()},
          {QStringLiteral("actnProfitAndLossFrx"), Opens<TfrxAccountingReport>()},
          {QStringLiteral("actnResortByDate"), Tells("podľa dátumu.")},
          {QStringLiteral("actnAccounts"), Opens<TTabDialog>()},
          {QStringLiteral("actnDInitialBalance"), Opens<TdlgDInitialBalances>()},
          {QStringLiteral("actnInitialBalance"), Opens<TdlgInitialBalances>()}}},
        {QStringLiteral("tbarLiabilities"),
         {{QStringLiteral("actnNew"), Opens<TLiabilityDlg>()},
          {QStringLiteral("actnNewInvoice"), Opens<TLiabilityDlg>()},
          {QStringLiteral("actnNewOther"), Opens<TLiabilityDlg>()},
          {QStringLiteral("actnSortByDate"), Tells("Záväzky boli zotriedené podľa dátumu.")}}},
        {QStringLiteral("tbarReceivables"),
         {{QStringLiteral("actnNew"), Opens<TdlgReceivable>()},
          {QStringLiteral("actnNewInvoiceOut"), Opens<TdlgReceivable>()},
          {QStringLiteral("actnNewReceivable"), Opens<TdlgReceivable>()},
          {QStringLiteral("actnResortByDate"), Tells("Pohľadávky boli zotriedené podľa dátumu.")}}},
        {QStringLiteral("tbarMassReadings"),
         {{QStringLiteral("actnReadingCollectionFrx"), Opens<TfrxReadingCollection>()},
          {QStringLiteral("actnImportMeasurementCSV"), Opens<TdlgImportMeasurementCSV>()},
          {QStringLiteral("actnImportMeasurementYzamer"), Opens<TdlgImportMeasurementYzamer>()}}},
        {QStringLiteral("tbarCostAllocations"),
         {{QStringLiteral("actnPreview"), Opens<TfrxCostAllocations>()},
          {QStringLiteral("actnPrint"), Opens<TfrxCostAllocations>()}}},
    };
    return outcomes;
}

// Clicks the item at the end of its way. A modal dialog that nobody awaits
// and a menu where none is expected fail the test and are closed.
void Click(const TWay &way)
{
    QTimer unexpected;
    QObject::connect(&unexpected, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (dialog && ModalDialogWait::Waits().empty() && !ModalDialogWait::TellsProgressOnly(*dialog)) {
            ADD_FAILURE() << "an unexpected " << dialog->metaObject()->className() << " opened";
            dialog->done(QDialog::Rejected);
        }
        if (way.Entries.isEmpty() && QApplication::activePopupWidget()) {
            ADD_FAILURE() << "an unexpected menu dropped down";
            QApplication::activePopupWidget()->close();
        }
    });
    unexpected.start(20);
    if (way.Entries.isEmpty()) {
        QTest::mouseClick(way.Button, Qt::LeftButton);
        return;
    }
    const bool dropped = InMenuOf(way.Button, [&](QMenu &top) {
        QMenu *menu = &top;
        for (const QString &text : way.Entries) {
            const QList<QAction *> actions = menu->actions();
            const auto entry = std::find_if(actions.begin(), actions.end(),
                                            [&](QAction *a) { return a->isVisible() && a->text() == text; });
            ASSERT_NE(entry, actions.end()) << text.toStdString();
            ASSERT_TRUE(ClickEntry(*menu, *entry));
            menu = (*entry)->menu();
        }
    });
    EXPECT_TRUE(dropped) << way.Button->text().toStdString();
}

// The window with its open menus over it, as the screen shows them.
QImage WithOpenMenus(QWidget &window)
{
    QImage picture = window.grab().toImage();
    QPainter painter(&picture);
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *menu = qobject_cast<QMenu *>(top); menu && menu->isVisible())
            painter.drawPixmap(menu->pos() - origin, menu->grab());
    return picture;
}

class SmallestScreenActions : public SmallScreen, public ::testing::WithParamInterface<TBookkeeping> {
protected:
    // The visible bars of the page.
    static std::vector<QToolBar *> BarsOf(QWidget *page)
    {
        std::vector<QToolBar *> bars;
        for (QToolBar *bar : page->findChildren<QToolBar *>())
            if (bar->isVisible())
                bars.push_back(bar);
        return bars;
    }
    // What the mouse reaches of the bar in a window of that size.
    std::vector<TReached> ReachedIn(QSize size, QToolBar &bar)
    {
        Window->resize(size);
        QCoreApplication::processEvents();
        EXPECT_EQ(Window->size(), size);
        return ReachedOf(bar, *Window);
    }
    // Tab reaches the "»" from the bar's first button; Space drops its menu,
    // where the arrows reach its enabled items.
    static void ExpectTheKeysReachTheOverflow(QToolBar &bar, const std::vector<TReached> &reached)
    {
        QToolButton *more = OverflowButton(&bar);
        ASSERT_TRUE(more && more->isVisible());
        const std::vector<QToolButton *> buttons = ButtonsOf(bar);
        const auto first = std::find_if(buttons.begin(), buttons.end(),
                                        [](QToolButton *b) { return b->isVisible() && b->isEnabled(); });
        ASSERT_NE(first, buttons.end());
        ASSERT_TRUE(ShowActive(bar.window())); // again after the menus and dialogs
        (*first)->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([first] { return QApplication::focusWidget() == *first; }, KBusyMachineWaitMs));
        EXPECT_TRUE(TabReaches(TabWalk(), more));
        std::vector<std::string> byKeys, enabled;
        more->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(InPopupMenu([more] { QTest::keyClick(more, Qt::Key_Space); },
                                [&](QMenu &menu) { CollectByKeys(menu, {}, byKeys); }));
        for (const TReached &r : reached)
            if (r.Way.Button == more && r.Enabled)
                enabled.push_back(r.Way.Entries.join(QStringLiteral(" › ")).toStdString());
        std::sort(byKeys.begin(), byKeys.end());
        std::sort(enabled.begin(), enabled.end());
        EXPECT_EQ(byKeys, enabled);
    }
    // Clicks each enabled item where the user reaches it; it does what it does.
    void ExpectEachItemDoesItsWork(const QToolBar &bar, const std::vector<TReached> &reached, QWidget *page)
    {
        const auto outcomes = Outcomes().find(bar.objectName());
        for (const TReached &r : reached) {
            if (!r.Enabled)
                continue;
            SCOPED_TRACE(r.Shown());
            const QString name = r.Action ? r.Action->objectName() : QString();
            if (outcomes == Outcomes().end() || !outcomes->second.count(name)) {
                ADD_FAILURE() << "what " << bar.objectName().toStdString() << " " << name.toStdString()
                              << " does is not told";
                continue;
            }
            const TOutcome &outcome = outcomes->second.at(name);
            auto opened = std::make_shared<bool>(false);
            if (outcome.Await)
                outcome.Await(r.Texts().front() == QStringLiteral("Tlač") ? TReportMode::Print : TReportMode::Preview,
                              opened);
            const size_t boxes = Boxes.size();
            Click(r.Way);
            QCoreApplication::processEvents();
            EXPECT_EQ(*opened, static_cast<bool>(outcome.Await));
            if (outcome.Check)
                outcome.Check({Boxes, boxes, page});
        }
    }
};

TEST_P(SmallestScreenActions, EveryToolBarActionOfEveryTabIsReached)
{
    OpenProgram(false, KSmallestWindow, 2026, GetParam());
    ASSERT_FALSE(HasFatalFailure());
    TfrmMain &window = *Window;
    int overflowing = 0;
    for (uint8_t module = miFoc; module <= miStatements; ++module) {
        window.SwitchModule(module);
        TfrmPanel *panel = window.Panel(module);
        for (int page = 0; page < panel->pgcPages->PageCount(); ++page) {
            if (!panel->pgcPages->TabBar()->isTabVisible(page))
                continue;
            ASSERT_TRUE(panel->pgcPages->SetActivePageIndex(page));
            QCoreApplication::processEvents();
            SCOPED_TRACE(panel->pgcPages->PageCaption(page).toStdString());
            for (QToolBar *bar : BarsOf(panel->pgcPages->Page(page))) {
                SCOPED_TRACE(bar->objectName().toStdString());
                ASSERT_NE(OverflowButton(bar), nullptr);
                const std::vector<TReached> wide = ReachedIn(KWideWindow, *bar);
                EXPECT_FALSE(OverflowButton(bar)->isVisible());
                const std::vector<TReached> reached = ReachedIn(KSmallestWindow, *bar);
                EXPECT_EQ(ShownOnlyIn(wide, reached), "") << "reached only on a wide screen";
                EXPECT_EQ(ShownOnlyIn(reached, wide), "") << "reached only on the smallest screen";
                if (OverflowButton(bar)->isVisible()) {
                    ++overflowing;
                    ExpectTheKeysReachTheOverflow(*bar, reached);
                }
                ExpectEachItemDoesItsWork(*bar, reached, panel->pgcPages->Page(page));
            }
        }
    }
    EXPECT_GT(overflowing, 0); // the journal's bar is wider than the smallest screen

    // The money journal's "Začiatočné zostatky..." reached with the mouse
    // through "»" and "Ďalšie funkcie...".
    auto *accounting = ShowPage<TfrmPanel>(miAccounting, 0);
    ASSERT_NE(accounting, nullptr);
    auto *bar = accounting->pgcPages->Page(0)->findChild<QToolBar *>(QStringLiteral("tbarBookEntries"));
    ASSERT_NE(bar, nullptr);
    const QString opening = GetParam() == TBookkeeping::SingleEntry ? QStringLiteral("Začiatočné zostatky...")
                                                                    : QStringLiteral("Začiatočné zostatky služieb...");
    const auto reachOpening = [&](QMenu &menu) {
        const QList<QAction *> entries = menu.actions();
        const auto functions = std::find_if(entries.begin(), entries.end(), [](QAction *a) {
            return a->text() == QStringLiteral("Ďalšie funkcie...");
        });
        ASSERT_NE(functions, entries.end());
        ASSERT_TRUE(ClickEntry(menu, *functions));
        QMenu *items = (*functions)->menu();
        const QList<QAction *> shown = items->actions();
        const auto item = std::find_if(shown.begin(), shown.end(),
                                       [&](QAction *a) { return a->text() == opening && a->isVisible(); });
        ASSERT_NE(item, shown.end());
        QTest::mouseMove(items, items->actionGeometry(*item).center());
        EXPECT_EQ(items->activeAction(), *item);
        SaveScreenshot(WithOpenMenus(window), QStringLiteral("journal-opening-balances-through-overflow-%1.png")
                                                  .arg(GetParam() == TBookkeeping::SingleEntry ? 1 : 2));
    };
    EXPECT_TRUE(InMenuOf(OverflowButton(bar), reachOpening));
}

INSTANTIATE_TEST_SUITE_P(Bookkeeping, SmallestScreenActions,
                         ::testing::Values(TBookkeeping::SingleEntry, TBookkeeping::DoubleEntry),
                         [](const ::testing::TestParamInfo<TBookkeeping> &info) {
                             return info.param == TBookkeeping::SingleEntry ? "SingleEntry" : "DoubleEntry";
                         });

} // namespace
