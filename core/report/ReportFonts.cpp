#include "core/report/ReportFonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextOption>
#include <atomic>
#include <cmath>

namespace {

// Words wrapped, and one wider than the line broken anywhere.
QTextOption BrokenWordsOption(Qt::Alignment alignment)
{
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

std::atomic<long long> ReportTextLayoutsDone{0};

// The box the text takes laid out into width (report units).
QRectF ReportTextBounds(const QFont &pointFont, double width, const QString &text, bool wordWrap, bool breakWords)
{
    ReportTextLayoutsDone.fetch_add(1, std::memory_order_relaxed);
    const QFont font = ReportUnitFont(pointFont);
    const QRectF box(0, 0, width, 1e7);
    if (wordWrap && breakWords) {
        // Only a painter lays out with a wrap mode of its own; the device
        // does not matter to a font sized in pixels.
        QImage device(1, 1, QImage::Format_ARGB32);
        QPainter painter(&device);
        painter.setFont(font);
        return painter.boundingRect(box, text, BrokenWordsOption(Qt::AlignLeft | Qt::AlignTop));
    }
    return QFontMetricsF(font).boundingRect(box, wordWrap ? Qt::TextWordWrap : 0, text);
}

double ReportTextWidth(double widthMm)
{
    return std::max(1.0, (widthMm - 2 * TextPaddingMm) * ReportUnitsPerMm);
}

bool ReportFontResolves()
{
    return QFontInfo(QFont(ReportFontFamily)).family() == ReportFontFamily;
}

} // namespace

bool EnsureReportFont()
{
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
        return ReportFontResolves();
    }();
    return available;
}

QFont ReportUnitFont(const QFont &pointFont)
{
    EnsureReportFont();
    QFont font(pointFont);
    const double points = pointFont.pointSizeF() > 0 ? pointFont.pointSizeF() : 9.0;
    font.setPixelSize(static_cast<int>(std::lround(points * 25.4 / 72.0 * ReportUnitsPerMm)));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double ReportTextHeight(const QFont &pointFont, double widthMm, const QString &text, bool wordWrap, bool breakWords)
{
    if (text.isEmpty())
        return QFontMetricsF(ReportUnitFont(pointFont)).height() / ReportUnitsPerMm;
    return ReportTextBounds(pointFont, ReportTextWidth(widthMm), text, wordWrap, breakWords).height() /
           ReportUnitsPerMm;
}

double ReportTextLineWidth(const QFont &pointFont, const QString &text)
{
    return ReportTextLineSize(pointFont, text).width();
}

QSizeF ReportTextLineSize(const QFont &pointFont, const QString &text)
{
    if (text.isEmpty())
        return {2 * TextPaddingMm, ReportTextHeight(pointFont, 1e6, text, false)};
    // A line exactly as wide as the text may still wrap by the layout's
    // rounding; a hundredth of a millimetre more never does.
    constexpr double KRounding = 0.01;
    const QRectF bounds = ReportTextBounds(pointFont, 1e7, text, false, false);
    return {bounds.width() / ReportUnitsPerMm + 2 * TextPaddingMm + KRounding, bounds.height() / ReportUnitsPerMm};
}

bool ReportTextClipped(const QFont &pointFont, const QSizeF &boxMm, const QString &text, bool wordWrap, bool breakWords)
{
    if (text.isEmpty())
        return false;
    // Measuring and drawing round differently by a hair; a hundredth of a
    // millimetre over is no cut.
    constexpr double tolerance = 1.0;
    const double width = ReportTextWidth(boxMm.width());
    const QRectF bounds = ReportTextBounds(pointFont, width, text, wordWrap, breakWords);
    return bounds.width() > width + tolerance || bounds.height() > boxMm.height() * ReportUnitsPerMm + tolerance;
}

long long ReportTextLayouts()
{
    return ReportTextLayoutsDone.load(std::memory_order_relaxed);
}

void DrawReportText(QPainter &painter, const QRectF &box, Qt::Alignment alignment, const QString &text, bool wordWrap,
                    bool breakWords)
{
    const double pad = TextPaddingMm * ReportUnitsPerMm;
    const QRectF inside = box.adjusted(pad, 0, -pad, 0);
    if (wordWrap && breakWords)
        painter.drawText(inside, text, BrokenWordsOption(alignment));
    else
        painter.drawText(inside, static_cast<int>(alignment) | (wordWrap ? Qt::TextWordWrap : 0), text);
}
