/*
 * Shrinks or stretches a report band vertically, together with the objects in it.
 */
#include "platform/report/ReportScale.h"

#include "platform/report/ReportBand.h"

#include <algorithm>
#include <cmath>

// Fonts shrink less than the band and never grow: 10 points at scale 0.8 become 9, and from 0.9 up
// they stay 10.
int ScaledFontSize(double pointSize, double scale)
{
    return static_cast<int>(std::lround(pointSize * std::min(scale + 0.1, 1.0)));
}

void ScaleBand(TReportBand &band, double scale)
{
    band.height *= scale;
    for (const auto &object : band.Objects()) {
        QRectF &r = object->rect;
        if (object->Kind() == TObjectKind::Text || object->Kind() == TObjectKind::Line) {
            r = QRectF(r.left(), r.top() * scale, r.width(), r.height() * scale);
            if (auto *text = dynamic_cast<TReportText *>(object.get())) {
                const double points = text->font.pointSizeF() > 0 ? text->font.pointSizeF() : 9.0;
                text->font.setPointSize(ScaledFontSize(points, scale));
            }
        } else {
            // Other kinds move with the band but keep their size.
            r.moveTop(r.top() * scale);
        }
    }
}
