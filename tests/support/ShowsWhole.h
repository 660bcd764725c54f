#pragma once
// A window shown on a laptop's screen: its tool bars show every button (none
// behind the extension button) and its scrolled editors show whole.

#include <QScrollArea>
#include <QSize>
#include <QToolBar>
#include <QWidget>
#include <gtest/gtest.h>

// The free area of a laptop's screen of 1366 x 768 under a task bar of 40
// pixels, less the window's title bar of 30.
inline const QSize KLaptopArea(1366, 768 - 40 - 30);

inline void ExpectShowsWhole(const QWidget &window)
{
    EXPECT_LE(window.width(), KLaptopArea.width());
    EXPECT_LE(window.height(), KLaptopArea.height());
    for (const QToolBar *bar : window.findChildren<QToolBar *>()) {
        if (bar->isVisibleTo(&window)) {
            EXPECT_LE(bar->sizeHint().width(), bar->width()) << bar->objectName().toStdString();
        }
    }
    for (const QScrollArea *area : window.findChildren<QScrollArea *>())
        if (area->isVisibleTo(&window) && area->widget()) {
            EXPECT_LE(area->widget()->sizeHint().height(), area->viewport()->height())
                << area->objectName().toStdString();
            EXPECT_LE(area->widget()->sizeHint().width(), area->viewport()->width())
                << area->objectName().toStdString();
        }
}
