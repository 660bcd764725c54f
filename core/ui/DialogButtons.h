#pragma once
// The bottom row of a dialog: "&OK" (the default button, btnOK) and
// "&Zrušiť" (btnCancel) at its right.

class QHBoxLayout;
class QPushButton;
class QWidget;

QHBoxLayout *OkCancelRow(QPushButton **ok, QPushButton **cancel);
// Ctrl+Enter anywhere in the dialog focuses the button and presses it when
// it is enabled.
void PressOnCtrlEnter(QWidget *dialog, QPushButton *button);
