#pragma once
// The widget that shows one prepared page at a zoom, marks a found text and
// reports clicks on tagged objects.

#include "core/report/PreparedReport.h"

#include <QWidget>

class TReportPageView : public QWidget {
    Q_OBJECT
public:
    explicit TReportPageView(QWidget *parent = nullptr);

    void SetPage(const TPreparedPage *page, const QSizeF &pageSizeMm);
    void SetZoom(double zoom);
    double Zoom() const { return FZoom; }
    void SetHighlight(const QRectF &rectMm); // an empty rectangle clears it
    double PixelsPerMm() const;
    // The tagged object under a point of the widget, or null.
    const TPreparedItem *TaggedItemAt(const QPointF &pos) const;

signals:
    void TagClicked(const QString &tag);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void Resize();
    const TPreparedPage *FPage = nullptr;
    QSizeF FPageSize{210, 297};
    double FZoom = 1.0;
    QRectF FHighlight;
};
