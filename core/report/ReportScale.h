#pragma once
// Shrinking a band to a scale (the printed page of a long advance plan
// keeps its lines on one page): the band's height, every text's top and
// height with its font a little less reduced, every line's and chart's top
// and height. Pictures and boxes keep their size; only their top moves.

#include <QStringList>

class TReport;
class TReportBand;

// scale: 0.7 to 1. A text's font gets min(scale + 0.1, 1) times its size,
// rounded to whole points.
void ScaleBand(TReportBand &band, double scale);
// The font size a text of pointSize gets at the scale.
int ScaledFontSize(double pointSize, double scale);
// The named bands of a report (a page's sections) at percent of their size
// (100: unchanged); names of no band are passed over.
void ScaleBands(TReport &report, const QStringList &names, int percent);
