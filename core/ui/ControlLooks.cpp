/*
 * Gives controls their disabled and read-only looks. The disabled look goes through
 * SetEditEnabled, the read-only one through ApplyReadOnlyLook, and both end in SetBackground, so
 * the one called last decides the colour. What must be remembered between calls (the control's own
 * cursor, a combo's read-only state) is kept in dynamic properties on the widget itself.
 */
#include "core/ui/ControlLooks.h"

#include "core/ui/Colors.h"
#include "core/ui/TreeList.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCursor>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace {

// Changes a copy of the widget's palette, so its other colours stay. Without a colour group,
// setColor sets the Base colour for the active, inactive and disabled states alike.
void SetBackground(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, color);
    widget->setPalette(palette);
}

// Asks the style, not the widget, for the normal Base colour, because the widget's own palette may
// already hold DisabledColor.
QColor WindowColor(QWidget *widget)
{
    return widget->style()->standardPalette().color(QPalette::Base);
}

// Tab stop, cursor and background of a read-only control.
void ApplyReadOnlyLook(QWidget *widget, bool readOnly)
{
    // The control's own cursor (an edit's I-beam) is remembered for the way back.
    if (!widget->property("ownCursorKept").toBool()) {
        // Done once, before the first change of the cursor; a repeated read-only call would
        // otherwise remember the arrow as the control's own.
        widget->setProperty("ownCursorKept", true);
        // Tells a cursor set on the control from one inherited from its parent; the inherited kind
        // is given back with unsetCursor.
        widget->setProperty("ownCursorSet", widget->testAttribute(Qt::WA_SetCursor));
        widget->setProperty("ownCursor", QVariant::fromValue(widget->cursor()));
    }
    // A click still gives the focus, so text can be selected, but Tab passes by. The way back sets
    // StrongFocus whatever the policy was before.
    widget->setFocusPolicy(readOnly ? Qt::ClickFocus : Qt::StrongFocus);
    if (readOnly)
        widget->setCursor(Qt::ArrowCursor);
    else if (widget->property("ownCursorSet").toBool())
        widget->setCursor(widget->property("ownCursor").value<QCursor>());
    else
        widget->unsetCursor();
    SetBackground(widget, readOnly ? DisabledColor : WindowColor(widget));
}

// Swallows the input that would change a read-only combo box.
class TComboReadOnlyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    // Reads the property at each event, so the filter can stay installed while the combo switches
    // between read-only and editable. Returning true keeps the event from the combo, so neither
    // its list, the wheel nor a key changes the selection.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->property("readOnly").toBool())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

void SetEditEnabled(QWidget *edit, bool enabled)
{
    edit->setEnabled(enabled);
    SetBackground(edit, enabled ? WindowColor(edit) : DisabledColor);
}

void SetEditReadOnly(QLineEdit *edit, bool readOnly)
{
    ApplyReadOnlyLook(edit, readOnly);
    edit->setReadOnly(readOnly);
}

void SetMemoEnabled(QWidget *memo, bool enabled)
{
    SetEditEnabled(memo, enabled);
}

void SetDatePickerEnabled(QDateTimeEdit *picker, bool enabled)
{
    SetEditEnabled(picker, enabled);
}

void SetDatePickerReadOnly(QDateTimeEdit *picker, bool readOnly)
{
    picker->setReadOnly(readOnly);
    picker->setButtonSymbols(readOnly ? QAbstractSpinBox::NoButtons : QAbstractSpinBox::UpDownArrows);
    ApplyReadOnlyLook(picker, readOnly);
}

void SetComboEnabled(QComboBox *combo, bool enabled)
{
    SetEditEnabled(combo, enabled);
}

void SetComboReadOnly(QComboBox *combo, bool readOnly)
{
    // The flag keeps repeated calls from stacking filters; the combo is the filter's parent and
    // deletes it.
    if (!combo->property("readOnlyFilter").toBool()) {
        combo->installEventFilter(new TComboReadOnlyFilter(combo));
        combo->setProperty("readOnlyFilter", true);
    }
    combo->setProperty("readOnly", readOnly);
    // The line edit of an editable combo is a child that gets its own events, which the filter
    // does not see, so it is locked separately.
    if (combo->lineEdit())
        combo->lineEdit()->setReadOnly(readOnly);
    ApplyReadOnlyLook(combo, readOnly);
}

bool ComboIsReadOnly(const QComboBox *combo)
{
    // A combo that never went through SetComboReadOnly has no such property, which reads as false.
    return combo->property("readOnly").toBool();
}

void SetTreeReadOnly(TTreeList *tree, bool readOnly)
{
    if (readOnly)
        tree->SetReadOnly(true);
    SetBackground(tree, readOnly ? DisabledColor : WindowColor(tree));
}

void SetTreeEnabled(TTreeList *tree, bool enabled)
{
    tree->setEnabled(enabled);
    QPalette palette = tree->palette();
    const QPalette standard = tree->style()->standardPalette();
    // The Inactive group colours the selected row while the window is not active. Both values come
    // from the style's palette, so enabling restores the standard colour after any number of
    // calls.
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     enabled ? standard.color(QPalette::Inactive, QPalette::Highlight)
                             : standard.color(QPalette::Disabled, QPalette::Highlight));
    tree->setPalette(palette);
}

void SetCheckBoxEnabled(QAbstractButton *box, bool enabled)
{
    box->setEnabled(enabled);
}

void SetLabelEnabled(QLabel *label, bool enabled)
{
    label->setEnabled(enabled);
}

void SetLabelledEditEnabled(QLabel *label, QWidget *edit, bool enabled)
{
    SetLabelEnabled(label, enabled);
    SetEditEnabled(edit, enabled);
}

void SetLabelledComboEnabled(QLabel *label, QComboBox *combo, bool enabled)
{
    SetLabelEnabled(label, enabled);
    SetComboEnabled(combo, enabled);
}

void SetLabelledDatePickerEnabled(QLabel *label, QDateTimeEdit *picker, bool enabled)
{
    SetLabelEnabled(label, enabled);
    SetDatePickerEnabled(picker, enabled);
}

void SetShapeHighlight(QFrame *shape, bool on)
{
    // Replaces the shape's whole style sheet, so any other rule set on it is lost. With on, %1
    // becomes #aca899, from 172, 168, 153.
    shape->setStyleSheet(
        QStringLiteral("QFrame { border: 1px solid %1; }").arg((on ? ShapeFrameOnColor : ShapeFrameOffColor).name()));
}

void SyncUpDownEnabled(QAbstractSpinBox *upDown, QWidget *attachedTo)
{
    // Copies the state once and does not watch it, so call this again after each change of the
    // buddy. Without a buddy the control stays as it is.
    if (attachedTo)
        upDown->setEnabled(attachedTo->isEnabled());
}
