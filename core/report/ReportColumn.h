#pragma once
// A column of a list report across the page: its left edge and its width,
// in millimetres.

#include <QRectF>

struct TReportColumn {
    double Left, Width;

    // The column's cell from top, height high.
    QRectF At(double top, double height) const { return {Left, top, Width, height}; }
    // A number's cell: right-aligned, it stands gap off the column's right edge.
    QRectF NumberAt(double top, double height, double gap) const { return {Left, top, Width - gap, height}; }
};
