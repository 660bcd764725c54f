#pragma once
// The bottom row of a dialog: "&OK" (the default button, btnOK) and
// "&Zrušiť" (btnCancel) at its right.

class QHBoxLayout;
class QPushButton;

QHBoxLayout *OkCancelRow(QPushButton **ok, QPushButton **cancel);
