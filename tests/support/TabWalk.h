#pragma once
// What the keyboard reaches in a window: the widgets that take the focus one
// after the other while the user presses Tab, from the focused one until the
// focus comes back to it (a date edit's sections take a Tab each).

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <vector>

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

inline bool TabReaches(const std::vector<QWidget *> &reached, const QWidget *widget)
{
    return std::find(reached.begin(), reached.end(), widget) != reached.end();
}
