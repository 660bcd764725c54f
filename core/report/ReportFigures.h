#pragma once
// Figures print whole. A figure is a text that shows one number (a field or
// a sum, by its number format) or an amount with at most its unit after it
// ("-1 234 567,89 €", "15 432,10 Sk/GJ", "300,00 m2"). The report engine
// prints each figure on one line, never wrapped and never cut: where its
// box is narrower or lower than that line, the figure's font is made
// smaller just as far as the box holds it, whatever the amount (billions
// too), so that no minus or first digit is ever lost. A text that is no
// figure but is marked so prints whole the same way (an owner's name).

#include "core/report/PreparedReport.h"

#include <QString>

// Whether text is an amount with at most its unit after it.
bool IsFigureText(const QString &text);
// Whether a prepared text is a figure: it shows one number or is an amount.
bool IsFigure(const TPreparedItem &item);
// Whether the text prints on one line in a box of that size (mm), its
// padding included.
bool FitsOnOneLine(const QFont &pointFont, const QSizeF &boxMm, const QString &text);
// Makes a figure that its box does not hold on one line print on one line
// in a font as much smaller as its box needs; any other text is left as it is.
void FitFigure(TPreparedItem &item);
// Makes any text that its box does not hold on one line print on one line
// in a font as much smaller as its box needs (a figure, or a text marked
// to shrink to its box, TReportText::shrinkToFit). A text is laid out only
// where the widths of its font's characters (ReportFontWidths.h) leave it
// unsure that its box holds it: once, and once more at the smaller font.
void FitOnOneLine(TPreparedItem &item);
// The figure text of the same shape showing value instead: its decimals,
// its blanks between thousands and its unit kept ("370,86 Sk" at
// -99 999 999,99 is "-99 999 999,99 Sk"); a text that is no figure stays.
QString FigureTextOf(const QString &text, double value);
