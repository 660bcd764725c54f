#include "core/ui/ToolBarOverflow.h"

#include "core/ui/WidgetHelpers.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

namespace {

// Qt's name of the button that a tool bar shows at its end while its
// buttons do not fit. Out of a main window it drops down a menu where Qt
// puts the bar's hidden actions alone: neither its widgets (as "Ďalšie
// funkcie...") nor the menus of its buttons (the reports of "Tlač").
constexpr char KExtensionName[] = "qt_toolbar_ext_button";

// Fills the menu of "»" anew with what the bar hides each time it drops
// down, and keeps "»" usable from the mouse and the keyboard.
class TToolBarOverflow : public QObject {
public:
    TToolBarOverflow(QToolBar *bar, QToolButton *button, QMenu *menu)
        : QObject(bar), FBar(bar), FButton(button), FMenu(menu)
    {
        FMenu->setObjectName(QStringLiteral("popupOverflow"));
        FButton->setToolTip(QStringLiteral("Ďalšie tlačidlá"));
        FButton->setFocusPolicy(Qt::TabFocus);
        connect(FMenu, &QMenu::aboutToShow, this, [this] { Fill(); });
        FButton->installEventFilter(this);
        FBar->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt disables "»" when only widgets of the bar do not fit (as
        // "Ďalšie funkcie..."), which its menu could not offer; this menu
        // offers them.
        if (watched == FButton && event->type() == QEvent::EnabledChange &&
            FButton->testAttribute(Qt::WA_ForceDisabled))
            FButton->setEnabled(true);
        if (event->type() == QEvent::Show)
            ChainTabOrder();
        return QObject::eventFilter(watched, event);
    }

private:
    QToolBar *FBar;
    QToolButton *FButton;
    QMenu *FMenu;

    // Tab goes through the bar's buttons in their order, whenever they were
    // added, and reaches "»" right after the last.
    void ChainTabOrder()
    {
        QWidget *previous = nullptr;
        for (QAction *action : FBar->actions()) {
            QWidget *widget = FBar->widgetForAction(action);
            if (!widget || action->isSeparator())
                continue;
            if (previous)
                QWidget::setTabOrder(previous, widget);
            previous = widget;
        }
        if (previous)
            QWidget::setTabOrder(previous, FButton);
    }

    // The bar's visible actions whose buttons it hides, in its order.
    void Fill()
    {
        FMenu->clear();
        for (QAction *action : FBar->actions()) {
            QWidget *widget = FBar->widgetForAction(action);
            if (!action->isVisible() || !widget || !widget->isHidden())
                continue;
            if (action->isSeparator()) {
                FMenu->addSeparator();
                continue;
            }
            auto *button = qobject_cast<QToolButton *>(widget);
            QMenu *menu = button ? button->menu() : nullptr;
            if (menu && menu != action->menu()) {
                // The button's own menu as a submenu, named as the button.
                QAction *entry = menu->menuAction();
                if (entry->parent() == menu) {
                    entry->setText(button->text());
                    entry->setIcon(button->icon());
                    entry->setEnabled(button->isEnabled());
                }
                FMenu->addAction(entry);
            } else if (!qobject_cast<QWidgetAction *>(action)) {
                FMenu->addAction(action); // with its menu as a submenu, if it has one
            } else if (button) {
                QAction *click = FMenu->addAction(button->icon(), button->text(), button, &QToolButton::click);
                click->setEnabled(button->isEnabled());
            }
        }
        TidyMenuSeparators(FMenu);
    }
};

} // namespace

void AddOverflowMenu(QToolBar *bar)
{
    QToolButton *button = OverflowButton(bar);
    if (button && button->menu())
        new TToolBarOverflow(bar, button, button->menu());
}

QToolButton *OverflowButton(const QToolBar *bar)
{
    return bar->findChild<QToolButton *>(QLatin1String(KExtensionName), Qt::FindDirectChildrenOnly);
}

void DropDownMenuOf(QToolButton *button)
{
    const auto *bar = qobject_cast<const QToolBar *>(button->parentWidget());
    QToolButton *more = bar ? OverflowButton(bar) : nullptr;
    if (!button->isHidden() || !button->menu() || !more || !more->isVisible()) {
        button->showMenu();
        return;
    }
    button->menu()->exec(more->mapToGlobal(QPoint(0, more->height())));
}
