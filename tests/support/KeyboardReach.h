#pragma once
// What the keyboard reaches in a shown window: the controls that Tab never
// visits from the focused one although a user could use them.

#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <vector>

// The widgets that Tab visits from the focused one, in order, once each.
inline std::vector<QWidget *> TabVisits(int limit = 100)
{
    std::vector<QWidget *> visited;
    QWidget *widget = QApplication::focusWidget();
    while (widget && static_cast<int>(visited.size()) < limit) {
        if (std::find(visited.begin(), visited.end(), widget) != visited.end())
            break;
        visited.push_back(widget);
        QTest::keyClick(widget, Qt::Key_Tab);
        widget = QApplication::focusWidget();
    }
    return visited;
}

// The object names of the window's visible and enabled controls that take
// the focus by Tab and that Tab does not reach from the focused one. A radio
// button counts while it is checked: Tab enters its group there.
inline QStringList UnreachedByTab(QWidget *window)
{
    const std::vector<QWidget *> visited = TabVisits();
    QStringList missing;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
            continue;
        if (auto *radio = qobject_cast<QRadioButton *>(w); radio && !radio->isChecked())
            continue;
        if (std::find(visited.begin(), visited.end(), w) == visited.end())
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
    return QTest::qWaitForWindowActive(window);
}
