#include "core/ui/ActionBars.h"

#include "core/ui/Tab.h"

#include <QAction>
#include <QIcon>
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
        if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action)))
            button->setAutoRaise(false);
    }
    return bar;
}

QMenu *TreePopup(TfrmTab *tab, TTreeList *tree, const QString &name, const std::vector<QAction *> &actions)
{
    auto *menu = new QMenu(tree);
    menu->setObjectName(name);
    for (QAction *action : actions) {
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
