#pragma once
// Drives a popup menu that a press drops down (a tool button's, a bar's
// "»"): the steps run inside the menu's own event loop once it shows.
//
//   InPopupMenu([button] { QTest::mouseClick(button, Qt::LeftButton); },
//               [](QMenu &menu) { ... });

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <functional>

// Presses (press), then runs the steps in the popup menu dropped down once
// it shows, and closes the menus they leave open. False when no menu
// dropped down.
inline bool InPopupMenu(const std::function<void()> &press, const std::function<void(QMenu &)> &steps)
{
    bool ran = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        poll.stop();
        ran = true;
        steps(*menu);
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
    poll.start(10);
    press();
    return ran;
}
