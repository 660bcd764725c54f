#pragma once
// An up-down control whose box only shows its number: centred, not typed
// into; each change while it has the focus selects the whole text.

class QLineEdit;
class QSpinBox;

// Sets the range, names the box and gives it back.
QLineEdit *UpDownBox(QSpinBox *upDown, const char *name, int min, int max);
