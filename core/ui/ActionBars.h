#pragma once
// The bars and menus that offer a tab's actions: a tool bar of buttons that
// look like buttons (the theme's icon and the caption), and the tree's
// context menu that shows only the enabled actions.

#include <QString>
#include <vector>

class QAction;
class QMenu;
class QToolBar;
class QWidget;
class TfrmTab;
class TTreeList;

QToolBar *ActionToolBar(QWidget *parent, const QString &name, const std::vector<QAction *> &actions);
QMenu *TreePopup(TfrmTab *tab, TTreeList *tree, const QString &name, const std::vector<QAction *> &actions);
// The icon of the freedesktop theme with that name (nothing when the theme
// has none) for the action.
void SetThemeIcon(QAction *action, const QString &iconName);
