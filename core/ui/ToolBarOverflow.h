#pragma once
// The buttons of a tab's tool bar that do not fit in it: the bar shows "»"
// at its end, which drops down a menu of them, each as its button offers it:
// an action greyed while it is disabled, or the button's menu as a submenu
// (the reports of "Náhľad" and "Tlač", "Ďalšie funkcie..." with the items it
// shows). The "»" is reached with Tab after the bar's last button and opens
// its menu with Space, as the other buttons do.

class QToolBar;
class QToolButton;

// Gives the bar its menu of the buttons that do not fit.
void AddOverflowMenu(QToolBar *bar);

// The bar's "»", shown only while a button does not fit; nullptr for a bar
// without it.
QToolButton *OverflowButton(const QToolBar *bar);

// Drops down the menu of a bar's button (as a shortcut of its action does):
// below the button, or below the bar's "»" while the bar hides the button.
void DropDownMenuOf(QToolButton *button);
