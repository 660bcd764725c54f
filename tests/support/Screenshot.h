#pragma once
// Pictures that tests save to be looked at (screens, dialogs, report
// pages): all of them PNG files in the one folder "screenshots" of the
// build, made when missing.
//
//   SaveScreenshot(tab, "rooms-tab.png");

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QString>

// The full path of a picture of that name in the screenshots folder.
QString ScreenshotPath(const QString &name);

// Saves the picture; a test failure when it cannot.
void SaveScreenshot(const QImage &picture, const QString &name);
void SaveScreenshot(const QPixmap &picture, const QString &name);

// Saves a widget as it is drawn once the pending events are handled.
template <class TWidget>
requires requires(TWidget &widget)
{
    widget.grab();
}
void SaveScreenshot(TWidget &widget, const QString &name)
{
    QCoreApplication::processEvents();
    SaveScreenshot(widget.grab(), name);
}
