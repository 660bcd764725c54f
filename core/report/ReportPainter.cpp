/*
 * Draws prepared pages to the screen, a printer or a PDF along one path. PaintReportPage scales
 * the painter so that one unit is a hundredth of a millimetre, and PaintItem draws each item in
 * those units, so the layout does not depend on the device. PrintReport and ExportReportPdf set up
 * the page layout first and then hand over to PaintReport, which opens the painter and separates
 * the pages.
 */
#include "core/report/ReportPainter.h"

#include "core/report/ReportChartPainter.h"
#include "core/report/ReportFonts.h"

#include <QLinearGradient>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>

namespace {

QRectF Units(const QRectF &mm)
{
    return QRectF(mm.x() * ReportUnitsPerMm, mm.y() * ReportUnitsPerMm, mm.width() * ReportUnitsPerMm,
                  mm.height() * ReportUnitsPerMm);
}

// The width is in report units and scales with the page: 0.2 mm becomes 20. Flat caps end a line
// exactly at its end points.
QPen UnitPen(const QColor &color, double widthMm)
{
    QPen pen(color);
    pen.setWidthF(widthMm * ReportUnitsPerMm);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void PaintFrame(QPainter &painter, const QRectF &r, const TFrameSides &frame)
{
    if (!frame.Any())
        return;
    painter.setPen(UnitPen(frame.color, frame.width));
    if (frame.left)
        painter.drawLine(r.topLeft(), r.bottomLeft());
    if (frame.top)
        painter.drawLine(r.topLeft(), r.topRight());
    if (frame.right)
        painter.drawLine(r.topRight(), r.bottomRight());
    if (frame.bottom)
        painter.drawLine(r.bottomLeft(), r.bottomRight());
}

// Within an item the order is fill, text, frame, so that a fill covers neither the text nor the
// frame.
void PaintItem(QPainter &painter, const TPreparedItem &item)
{
    const QRectF r = Units(item.rect);
    switch (item.kind) {
    case TObjectKind::Text: {
        if (item.fill.isValid())
            painter.fillRect(r, item.fill);
        if (!item.text.isEmpty()) {
            painter.setPen(item.color);
            // The font goes from points to report units, as in measuring; left in points it would
            // be sized by the device and then scaled again.
            painter.setFont(ReportUnitFont(item.font));
            DrawReportText(painter, r, item.alignment, item.text, item.wordWrap, item.breakWords);
        }
        PaintFrame(painter, r, item.frame);
        break;
    }
    case TObjectKind::Line:
        painter.setPen(UnitPen(item.color, item.lineWidth));
        painter.drawLine(r.topLeft(), r.bottomRight());
        break;
    case TObjectKind::Shape:
        if (item.fill.isValid())
            painter.fillRect(r, item.fill);
        PaintFrame(painter, r, item.frame);
        break;
    case TObjectKind::Gradient: {
        QLinearGradient gradient(r.topLeft(), r.topRight());
        gradient.setColorAt(0, item.color);
        gradient.setColorAt(1, item.color2);
        painter.fillRect(r, gradient);
        break;
    }
    case TObjectKind::Picture:
        if (!item.image.isNull()) {
            QSizeF size = item.image.size();
            // Fits the image into the box and centres it: 400 x 200 pixels in a box of 3000 x 3000
            // units becomes 3000 x 1500, with 750 units free above and below.
            size.scale(r.size(), Qt::KeepAspectRatio);
            const QRectF target(r.center() - QPointF(size.width() / 2, size.height() / 2), size);
            painter.drawImage(target, item.image);
        }
        break;
    case TObjectKind::Chart:
        if (item.chart)
            PaintReportChart(painter, *item.chart, r);
        break;
    }
}

} // namespace

void PaintReportPage(QPainter &painter, const TPreparedPage &page, double pixelsPerMm)
{
    // Restored at the end because callers go on using the painter: the page view draws its
    // highlight in pixels afterwards.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(pixelsPerMm / ReportUnitsPerMm, pixelsPerMm / ReportUnitsPerMm);
    for (const TPreparedItem &item : page.items)
        PaintItem(painter, item);
    painter.restore();
}

// Page numbers are 0-based and inclusive, and a negative lastPage means up to the end. Bounds are
// clamped to the report: pages 1 to 9 of a three page report paint indexes 1 and 2.
bool PaintReport(const TPreparedReport &report, QPagedPaintDevice &device, int firstPage, int lastPage)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const double pixelsPerMm = device.logicalDpiX() / 25.4;
    const int last = lastPage < 0 ? report.PageCount() - 1 : std::min(lastPage, report.PageCount() - 1);
    for (int i = std::max(0, firstPage); i <= last; ++i) {
        // The device starts on its first page, so a new one is begun only between pages; otherwise
        // the output would open with a blank sheet.
        if (i > std::max(0, firstPage))
            device.newPage();
        PaintReportPage(painter, report.pages[i], pixelsPerMm);
    }
    return painter.end();
}

namespace {

QPageLayout ReportPageLayout(const TPreparedReport &report)
{
    // Without margins the origin is the corner of the paper, from which the items' positions are
    // measured.
    return QPageLayout(QPageSize(QPageSize::A4), report.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

} // namespace

bool PrintReport(const TPreparedReport &report, QPrinter &printer)
{
    printer.setFullPage(true);
    printer.setPageLayout(ReportPageLayout(report));
    // The pages chosen in the print dialog (1-based; 0 means all).
    const bool range = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
    // Pages 2 to 4 in the dialog are passed as 1 to 3.
    return PaintReport(report, printer, range ? printer.fromPage() - 1 : 0, range ? printer.toPage() - 1 : -1);
}

QString ExportReportPdf(const TPreparedReport &report, const QString &fileName, const TWriteFault &fault)
{
    return WriteDeviceWhole(
        fileName,
        [&report](QIODevice &file) {
            QPdfWriter writer(&file);
            // A refused layout ends the export with false before anything is painted.
            if (!writer.setPageLayout(ReportPageLayout(report)))
                return false;
            // Must precede painting, since PaintReport derives its scale from the device's
            // resolution: 600 dpi gives about 23.6 pixels per millimetre.
            writer.setResolution(600);
            writer.setTitle(report.name);
            writer.setCreator("Habitra");
            return PaintReport(report, writer);
        },
        fault);
}
