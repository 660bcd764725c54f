#pragma once
// Draws a report chart (bars or a line over categories) with Qt Charts.

#include "core/report/ReportObjects.h"

class QPainter;

// target is in the painter's coordinates.
void PaintReportChart(QPainter &painter, const TChartData &data, const QRectF &target);
