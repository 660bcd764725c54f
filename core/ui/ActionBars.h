#pragma once
// The bars and menus that offer a tab's actions: a tool bar of buttons that
// look like buttons (the theme's icon and the caption) and take the focus
// from the keyboard, whose buttons that do not fit drop down from its "»"
// (ToolBarOverflow.h), and the tree's context menu that shows only the
// enabled actions.

#include <QString>
#include <vector>

class QAction;
class QMenu;
class QToolBar;
class QToolButton;
class QWidget;
class TfrmTab;
class TTreeList;

QToolBar *ActionToolBar(QWidget *parent, const QString &name, const std::vector<QAction *> &actions);
QMenu *TreePopup(TfrmTab *tab, TTreeList *tree, const QString &name, const std::vector<QAction *> &actions);
// The icon of the freedesktop theme with that name (nothing when the theme
// has none) for the action.
void SetThemeIcon(QAction *action, const QString &iconName);

// A named action of a tab's form, with the theme's icon of that name.
QAction *NewAction(QWidget *form, const char *name, const QString &caption, const QString &iconName = QString());

// "Náhľad" and "Tlač" (Ctrl+P within the form) of a tab's reports.
struct TReportActions {
    QAction *Preview;
    QAction *Print;
};
TReportActions NewReportActions(QWidget *form);

// The button "Ďalšie funkcie..." (its hint the same) that opens its menu just
// below itself, showing only the menu's enabled items.
QToolButton *FunctionsButton(QWidget *parent, QMenu *menu);
