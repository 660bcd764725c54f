#pragma once
// A text that flows from one area into a second: what fits into the first
// area (whole lines, broken between words as the report draws them) and the
// rest, which the caller prints in the second area.

#include <QFont>
#include <QString>

struct TFlowSplit {
    QString First;         // what the first area shows
    QString Rest;          // what flows on (empty when all fits)
    double UsedHeight = 0; // mm the first part takes
};

// Splits text for an area of widthMm x heightMm with the font (in points).
// Paragraphs (line breaks) are kept; a word never splits unless it alone is
// wider than the area.
TFlowSplit SplitFlowingText(const QString &text, const QFont &font, double widthMm, double heightMm);
