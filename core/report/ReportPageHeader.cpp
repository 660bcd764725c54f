/*
 * Adds a page header band to the report and fills it from fixed millimetre positions: a 9 mm title
 * strip, then the name and the right lines from 11 mm down.
 */
#include "core/report/ReportPageHeader.h"

#include "core/report/Report.h"

TReportBand &AddTitledPageHeader(TReport &report, const QString &title, const QString &focName,
                                 const QStringList &rightLines, double height, double rightWidth)
{
    const double width = report.page.PrintableWidth();
    auto &header = report.AddBand(TBandKind::PageHeader, QStringLiteral("PageHeader1"), height);
    header.AddGradient(QStringLiteral("GradientTitle"), {0, 0, width, 9}, QColor(255, 255, 255), QColor(153, 180, 209));
    auto &titleText = header.AddText(QStringLiteral("MemoTitle"), {0, 0, width, 9}, title);
    titleText.Bold().FontSize(14).Align(Qt::AlignCenter);
    // Brackets in a title are plain text, not variables.
    titleText.expressions = false;
    auto &name = header.AddText(QStringLiteral("MemoFocName"), {0, 11, width - rightWidth, 5}, focName);
    name.Bold().expressions = false;
    for (int i = 0; i < rightLines.size(); ++i) {
        const QString &line = rightLines[i];
        // Lines are 5 mm apart, so three of them end at 26 mm, which the band's height must cover.
        auto &text = header.AddText(QStringLiteral("MemoRight%1").arg(i + 1),
                                    {width - rightWidth, 11.0 + 5 * i, rightWidth, 5}, line);
        text.Align(Qt::AlignRight | Qt::AlignVCenter);
        // Variables are resolved only where the page number is asked for.
        text.expressions = line.contains(QStringLiteral("[PAGE#]"));
    }
    return header;
}
