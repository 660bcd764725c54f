#pragma once
// A report laid out into pages: every printed object with its place on its
// page (millimetres from the page's top-left corner) and its final text.
// The preview, printing and the exports read only this.

#include "core/report/ReportObjects.h"

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

struct TPreparedItem {
    TObjectKind kind = TObjectKind::Text;
    QRectF rect;          // mm on the page
    QString text;         // texts: what is printed
    QVariant value;       // texts showing one number: the number itself (spreadsheets keep it as a number)
    QString numberFormat; // its format in spreadsheet notation
    QFont font;
    QColor color;  // text, line or gradient start colour
    QColor color2; // gradient end colour
    QColor fill;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = true;
    bool breakWords = false; // wrapped, a word wider than the line breaks anywhere
    TFrameSides frame;
    double lineWidth = 0.2;
    QImage image;
    std::shared_ptr<const TChartData> chart;
    QString tag;
};

struct TPreparedPage {
    std::vector<TPreparedItem> items;
};

// An entry of the outline the preview lists beside the pages: a click shows
// its page.
struct TOutlineEntry {
    QString text;
    int page = 0;   // 0-based
    double top = 0; // mm on the page
};

struct TPreparedReport {
    QString name;
    bool landscape = false;
    QSizeF pageSize; // mm
    std::vector<TPreparedPage> pages;
    std::vector<TOutlineEntry> outline; // in printing order
    int PageCount() const { return static_cast<int>(pages.size()); }
};
