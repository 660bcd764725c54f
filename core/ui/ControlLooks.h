#pragma once
// How controls look when they are disabled or read-only. Read-only controls
// stay enabled (their text can be selected and copied) but take no tab stop,
// show the arrow cursor and the DisabledColor background.

class QWidget;
class QLineEdit;
class QComboBox;
class QDateTimeEdit;
class QAbstractButton;
class QLabel;
class QFrame;
class QAbstractSpinBox;
class TTreeList;

void SetEditEnabled(QWidget *edit, bool enabled);
void SetEditReadOnly(QLineEdit *edit, bool readOnly);
void SetMemoEnabled(QWidget *memo, bool enabled);
void SetDatePickerEnabled(QDateTimeEdit *picker, bool enabled);
void SetDatePickerReadOnly(QDateTimeEdit *picker, bool readOnly);
void SetComboEnabled(QComboBox *combo, bool enabled);
void SetComboReadOnly(QComboBox *combo, bool readOnly);
bool ComboIsReadOnly(const QComboBox *combo);
// Once read-only the tree stays so; readOnly false only gives back the colour.
void SetTreeReadOnly(TTreeList *tree, bool readOnly);
void SetTreeEnabled(TTreeList *tree, bool enabled);
void SetCheckBoxEnabled(QAbstractButton *box, bool enabled);
void SetLabelEnabled(QLabel *label, bool enabled);
void SetLabelledEditEnabled(QLabel *label, QWidget *edit, bool enabled);
void SetLabelledComboEnabled(QLabel *label, QComboBox *combo, bool enabled);
void SetLabelledDatePickerEnabled(QLabel *label, QDateTimeEdit *picker, bool enabled);
void SetShapeHighlight(QFrame *shape, bool on);
// An up-down control follows the control it is attached to (its buddy).
void SyncUpDownEnabled(QAbstractSpinBox *upDown, QWidget *attachedTo);
