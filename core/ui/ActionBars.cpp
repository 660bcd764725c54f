/*
 * Puts a tab's QAction objects on its tool bar, popup menus and functions button. Button, menu
 * item and shortcut share one QAction, so enabling or renaming it shows everywhere at once. New
 * objects get a Qt parent that deletes them: the form for actions, the tree for its popup menu.
 */
#include "core/ui/ActionBars.h"

#include "core/ui/Tab.h"
#include "core/ui/ToolBarOverflow.h"
#include "core/ui/TreeList.h"
#include "core/ui/WidgetHelpers.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

QToolBar *ActionToolBar(QWidget *parent, const QString &name, const std::vector<QAction *> &actions)
{
    auto *bar = new QToolBar(parent);
    bar->setObjectName(name);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (QAction *action : actions) {
        bar->addAction(action);
        // The button exists only once addAction has made it, so the lookup comes after. The cast
        // yields null for an entry shown by another kind of widget, such as a separator, which
        // keeps its look.
        if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action))) {
            button->setAutoRaise(false);
            // Reached with Tab like any other button, pressed with Space.
            button->setFocusPolicy(Qt::TabFocus);
        }
    }
    AddOverflowMenu(bar);
    return bar;
}

QMenu *TreePopup(TfrmTab *tab, TTreeList *tree, const QString &name, const std::vector<QAction *> &actions)
{
    auto *menu = new QMenu(tree);
    menu->setObjectName(name);
    for (QAction *action : actions) {
        // A null entry stands for a separator: {a, nullptr, b} gives two items with a line between
        // them.
        if (action)
            menu->addAction(action);
        else
            menu->addSeparator();
    }
    tab->SetTreePopup(tree, menu);
    return menu;
}

void SetThemeIcon(QAction *action, const QString &iconName)
{
    action->setIcon(QIcon::fromTheme(iconName));
}

QAction *NewAction(QWidget *form, const char *name, const QString &caption, const QString &iconName)
{
    auto *action = new QAction(iconName.isEmpty() ? QIcon() : QIcon::fromTheme(iconName), caption, form);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

TReportActions NewReportActions(QWidget *form)
{
    TReportActions actions{
        NewAction(form, "actnPreview", QStringLiteral("Náhľad"), QStringLiteral("document-print-preview")),
        NewAction(form, "actnPrint", QStringLiteral("Tlač"), QStringLiteral("document-print"))};
    actions.Print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    actions.Print->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // A widget-bound shortcut listens only in widgets the action was added to; being the action's
    // parent is not enough for Ctrl+P to work across the form.
    form->addAction(actions.Print);
    return actions;
}

QToolButton *FunctionsButton(QWidget *parent, QMenu *menu)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("tbtnFunctions"));
    button->setText(QStringLiteral("Ďalšie funkcie..."));
    button->setIcon(QIcon::fromTheme(QStringLiteral("applications-system")));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setToolTip(QStringLiteral("Ďalšie funkcie..."));
    // The button does not take ownership of the menu, so the menu needs an owner of its own.
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    // Runs before each showing, so the menu reflects the state of its actions at that moment. With
    // the menu as context, the connection ends when the menu is deleted.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { PreparePopupMenu(menu); });
    return button;
}
