#pragma once
// What the keyboard reaches in a shown window: the widgets that take the
// focus one after the other while the user presses Tab, and the controls
// that Tab never visits although a user could use them.

#include "BusyMachineWait.h"

#include <QApplication>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <vector>

// The widgets Tab moves the focus to, from the focused one until the focus
// comes back to it (a date edit's sections take a Tab each).
inline std::vector<QWidget *> TabWalk(int bound = 100)
{
    std::vector<QWidget *> reached;
    QWidget *first = QApplication::focusWidget();
    bool left = false;
    for (int i = 0; i < bound && QApplication::focusWidget(); ++i) {
        QWidget *focused = QApplication::focusWidget();
        QTest::keyClick(focused, Qt::Key_Tab);
        QWidget *next = QApplication::focusWidget();
        if (!next || (left && next == first))
            break;
        if (next != focused) {
            left = true;
            reached.push_back(next);
        }
    }
    return reached;
}

// Whether the walk reached the widget or a part of it.
inline bool TabReaches(const std::vector<QWidget *> &reached, const QWidget *widget)
{
    return std::any_of(reached.begin(), reached.end(),
                       [widget](QWidget *r) { return r == widget || (r && widget->isAncestorOf(r)); });
}

// The object names of the window's visible and enabled controls that take
// the focus by Tab and that Tab does not reach from the focused one. A radio
// button counts while it is checked: Tab enters its group there.
inline QStringList UnreachedByTab(QWidget *window)
{
    std::vector<QWidget *> reached = TabWalk();
    reached.push_back(QApplication::focusWidget());
    QStringList missing;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
            continue;
        if (auto *radio = qobject_cast<QRadioButton *>(w); radio && !radio->isChecked())
            continue;
        if (!TabReaches(reached, w))
            missing << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                  : w->objectName());
    }
    return missing;
}

// Shows the window as the active one, so that keys reach its focus.
inline bool ShowActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window, KBusyMachineWaitMs);
}
