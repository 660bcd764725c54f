/*
 * Shrinks report bands in place: ScaleBands looks them up by name and ScaleBand scales their
 * heights and the vertical placement of their objects, so a repeated call shrinks them further.
 */
#include "core/report/ReportScale.h"

#include "core/report/Report.h"

#include <algorithm>
#include <cmath>

int ScaledFontSize(double pointSize, double scale)
{
    // At scale 0.7 a 10-point font becomes 8 points; from 0.9 up it keeps its size, apart from
    // rounding.
    return static_cast<int>(std::lround(pointSize * std::min(scale + 0.1, 1.0)));
}

void ScaleBand(TReportBand &band, double scale)
{
    band.height *= scale;
    for (const auto &object : band.Objects()) {
        QRectF &r = object->rect;
        const TObjectKind kind = object->Kind();
        if (kind == TObjectKind::Text || kind == TObjectKind::Line || kind == TObjectKind::Chart) {
            r = QRectF(r.left(), r.top() * scale, r.width(), r.height() * scale);
            if (auto *text = dynamic_cast<TReportText *>(object.get())) {
                // Qt returns -1 for a font sized in pixels; 9 points are then assumed.
                const double points = text->font.pointSizeF() > 0 ? text->font.pointSizeF() : 9.0;
                text->font.setPointSize(ScaledFontSize(points, scale));
            }
        } else {
            r.moveTop(r.top() * scale);
        }
    }
}

void ScaleBands(TReport &report, const QStringList &names, int percent)
{
    if (percent == 100)
        return;
    for (const QString &name : names)
        if (TReportBand *band = report.Band(name))
            ScaleBand(*band, percent / 100.0);
}
