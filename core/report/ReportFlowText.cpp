/*
 * Splits a text at a line end: one whose measured height fits goes whole into First, otherwise
 * lines are laid out until the height runs out and the remainder becomes Rest.
 */
#include "core/report/ReportFlowText.h"

#include "core/report/ReportFonts.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

TFlowSplit SplitFlowingText(const QString &text, const QFont &font, double widthMm, double heightMm)
{
    TFlowSplit split;
    if (text.isEmpty())
        return split;
    if (ReportTextHeight(font, widthMm, text, true) <= heightMm + 0.01) {
        split.First = text;
        split.UsedHeight = ReportTextHeight(font, widthMm, text, true);
        return split;
    }
    // Lay the text out line by line as it is drawn; the lines that fit end
    // the first part.
    const QFont unitFont = ReportUnitFont(font);
    const QFontMetricsF metrics(unitFont);
    const double width = std::max(1.0, (widthMm - 2 * TextPaddingMm) * ReportUnitsPerMm);
    const double limit = heightMm * ReportUnitsPerMm + 1.0;
    QString laid = text;
    // One character replaces one, so positions in laid also hold in text, which end cuts later.
    laid.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laid, unitFont);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    qsizetype end = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        if (y + metrics.height() > limit)
            break;
        y += metrics.height();
        end = line.textStart() + line.textLength();
    }
    layout.endLayout();
    split.First = text.left(end);
    while (split.First.endsWith(QLatin1Char(' ')) || split.First.endsWith(QLatin1Char('\n')))
        split.First.chop(1);
    // Blanks chopped off First are not carried into Rest; if no line fitted, end is 0 and Rest is
    // the whole text.
    split.Rest = text.mid(end);
    split.UsedHeight = split.First.isEmpty() ? 0 : ReportTextHeight(font, widthMm, split.First, true);
    return split;
}
