#pragma once
// A page of a prepared report as a picture, to be saved and looked at
// (SaveScreenshot).

#include "core/report/PreparedReport.h"
#include "core/report/ReportPainter.h"

#include <QImage>
#include <QPainter>

// The page (A4 portrait unless told) drawn on white, 5 pixels a millimetre.
inline QImage ReportPagePicture(const TPreparedPage &page, QSizeF pageSize = {210, 297})
{
    constexpr double KScale = 5;
    QImage image(static_cast<int>(pageSize.width() * KScale), static_cast<int>(pageSize.height() * KScale),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintReportPage(painter, page, KScale);
    painter.end();
    return image;
}
