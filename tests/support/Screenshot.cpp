/*
 * Saves pixmaps through the QImage overload, whose path lookup creates the folder first.
 */
#include "Screenshot.h"

#include <QDir>
#include <gtest/gtest.h>

QString ScreenshotPath(const QString &name)
{
    const QDir folder(QStringLiteral(HABITRA_SCREENSHOTS_DIR));
    // mkpath also succeeds when the folder exists; after a failure the path is still returned.
    EXPECT_TRUE(folder.mkpath(QStringLiteral("."))) << HABITRA_SCREENSHOTS_DIR;
    return folder.filePath(name);
}

void SaveScreenshot(const QImage &picture, const QString &name)
{
    const QString path = ScreenshotPath(name);
    EXPECT_TRUE(picture.save(path, "PNG")) << path.toStdString();
}

void SaveScreenshot(const QPixmap &picture, const QString &name)
{
    SaveScreenshot(picture.toImage(), name);
}
