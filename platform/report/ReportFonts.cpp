/*
 * Makes the report font available and measures report texts with it. Both measuring functions go
 * through ReportUnitFont, which first has EnsureReportFont look for the family and then turns a
 * point size into report units. They lay the text out in those units, so no screen or printer
 * resolution enters the result.
 */
#include "platform/report/ReportFonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <cmath>

namespace {

// QFontInfo tells the font really matched, so a substitute shows up here as another family name.
bool ReportFontResolves()
{
    return QFontInfo(QFont(ReportFontFamily)).family() == ReportFontFamily;
}

} // namespace

bool EnsureReportFont()
{
    // The static makes the lookup and the registration run once per process; later calls return
    // the first answer.
    static const bool available = [] {
        if (ReportFontResolves())
            return true;
        // Where Debian installs the family (fonts-liberation2; the older
        // fonts-liberation has the same metrics).
        const char *folders[] = {"/usr/share/fonts/truetype/liberation2", "/usr/share/fonts/truetype/liberation"};
        const char *faces[] = {"Regular", "Bold", "Italic", "BoldItalic"};
        for (const char *folder : folders)
            for (const char *face : faces)
                QFontDatabase::addApplicationFont(
                    QStringLiteral("%1/LiberationSans-%2.ttf").arg(QLatin1String(folder), QLatin1String(face)));
        // Files that could not be registered are passed over; only the renewed lookup decides the
        // result.
        return ReportFontResolves();
    }();
    return available;
}

QFont ReportUnitFont(const QFont &pointFont)
{
    EnsureReportFont();
    QFont font(pointFont);
    // A font sized in pixels reports no point size and is taken as 9 points.
    const double points = pointFont.pointSizeF() > 0 ? pointFont.pointSizeF() : 9.0;
    // 12 points are 4.233 mm, so 423 units.
    font.setPixelSize(static_cast<int>(std::lround(points * 25.4 / 72.0 * ReportUnitsPerMm)));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double ReportTextHeight(const QFont &pointFont, double widthMm, const QString &text, bool wordWrap)
{
    const QFontMetricsF metrics(ReportUnitFont(pointFont));
    // An empty text still takes the height of one line.
    if (text.isEmpty())
        return metrics.height() / ReportUnitsPerMm;
    // A 40 mm box leaves 39 mm between the paddings, 3900 units; the minimum of 1 keeps the width
    // positive in a very narrow box.
    const double width = std::max(1.0, (widthMm - 2 * TextPaddingMm) * ReportUnitsPerMm);
    const int flags = wordWrap ? Qt::TextWordWrap : 0;
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, width, 1e7), flags, text);
    return bounds.height() / ReportUnitsPerMm;
}

bool ReportTextClipped(const QFont &pointFont, const QSizeF &boxMm, const QString &text, bool wordWrap)
{
    if (text.isEmpty())
        return false;
    // Measuring and drawing round differently by a hair; a hundredth of a
    // millimetre over is no cut.
    constexpr double tolerance = 1.0;
    const QFontMetricsF metrics(ReportUnitFont(pointFont));
    const double width = std::max(1.0, (boxMm.width() - 2 * TextPaddingMm) * ReportUnitsPerMm);
    const int flags = wordWrap ? Qt::TextWordWrap : 0;
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, width, 1e7), flags, text);
    // The width is checked for wrapped text too, since a single word longer than the line cannot
    // be broken at a space.
    return bounds.width() > width + tolerance || bounds.height() > boxMm.height() * ReportUnitsPerMm + tolerance;
}
