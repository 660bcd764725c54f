#pragma once
// A page of a prepared report as a picture, to be saved and looked at
// (SaveScreenshot).

#include "platform/report/PreparedReport.h"
#include "platform/report/ReportPainter.h"

#include <QImage>
#include <QPainter>

// The A4 page drawn on white, 5 pixels a millimetre.
inline QImage ReportPagePicture(const TPreparedPage &page)
{
    constexpr double KScale = 5;
    QImage image(static_cast<int>(210 * KScale), static_cast<int>(297 * KScale), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintReportPage(painter, page, KScale);
    painter.end();
    return image;
}
