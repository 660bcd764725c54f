/*
 * Shows one prepared page, converting between its millimetres and widget pixels through
 * PixelsPerMm for size, painting and hit tests alike. The page is held by pointer and not owned,
 * so it must stay alive until SetPage replaces it.
 */
#include "core/report/ReportPageView.h"

#include "core/report/ReportPainter.h"

#include <QMouseEvent>
#include <QPainter>

TReportPageView::TReportPageView(QWidget *parent) : QWidget(parent)
{
    setObjectName("pntbxPage");
    // Move events must arrive with no button pressed, or the cursor would not change over tagged
    // items.
    setMouseTracking(true);
    Resize();
}

double TReportPageView::PixelsPerMm() const
{
    // At 96 dpi and zoom 1 this is about 3.78 pixels.
    return logicalDpiX() / 25.4 * FZoom;
}

void TReportPageView::Resize()
{
    const double ppm = PixelsPerMm();
    setFixedSize(static_cast<int>(FPageSize.width() * ppm) + 1, static_cast<int>(FPageSize.height() * ppm) + 1);
}

void TReportPageView::SetPage(const TPreparedPage *page, const QSizeF &pageSizeMm)
{
    FPage = page;
    FPageSize = pageSizeMm;
    // The mark belongs to the page before, so a caller sets a new one after SetPage.
    FHighlight = QRectF();
    Resize();
    update();
}

void TReportPageView::SetZoom(double zoom)
{
    FZoom = zoom;
    Resize();
    update();
}

void TReportPageView::SetHighlight(const QRectF &rectMm)
{
    FHighlight = rectMm;
    update();
}

const TPreparedItem *TReportPageView::TaggedItemAt(const QPointF &pos) const
{
    if (!FPage)
        return nullptr;
    const QPointF mm = pos / PixelsPerMm();
    // Items are painted first to last, so searching backwards finds the topmost one where tagged
    // items overlap.
    for (auto it = FPage->items.rbegin(); it != FPage->items.rend(); ++it)
        if (!it->tag.isEmpty() && it->rect.contains(mm))
            return &*it;
    return nullptr;
}

void TReportPageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::gray);
    // A one pixel outline reaches a pixel beyond its rectangle's size; the adjustment keeps the
    // right and bottom edges inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!FPage)
        return;
    PaintReportPage(painter, *FPage, PixelsPerMm());
    // Painted after the page and half transparent, so the found text shows through.
    if (!FHighlight.isEmpty()) {
        const double ppm = PixelsPerMm();
        const QRectF r(FHighlight.topLeft() * ppm, FHighlight.size() * ppm);
        painter.fillRect(r, QColor(255, 200, 0, 90));
        painter.setPen(QColor(230, 120, 0));
        painter.drawRect(r);
    }
}

void TReportPageView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        if (const TPreparedItem *item = TaggedItemAt(event->position())) {
            const QString tag = item->tag; // the handler may replace the page
            emit TagClicked(tag);
        }
    QWidget::mousePressEvent(event);
}

void TReportPageView::mouseMoveEvent(QMouseEvent *event)
{
    setCursor(TaggedItemAt(event->position()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}
