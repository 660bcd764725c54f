/*
 * Turns a left press or a plain Space, Return or Enter into the one signal Clicked, and draws the
 * focus frame over the label's normal painting.
 */
#include "core/ui/ClickLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

void TClickLabel::SetKeyboardReach(bool on)
{
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
    // Changing the policy does not take away a focus already held, so it is passed on here.
    if (!on && hasFocus())
        focusNextChild();
}

void TClickLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit Clicked();
}

void TClickLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on the number pad arrives with KeypadModifier and must count as plain; Ctrl+Enter
        // and the like go on to QLabel.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            event->accept();
            emit Clicked();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void TClickLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // Only Tab focuses the label: the frame is always a keyboard's.
    option.state |= QStyle::State_KeyboardFocusChange;
    option.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
