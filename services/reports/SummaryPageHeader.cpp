/*
 * Lays the common page header and footer on a report. The title runs over a gradient across the
 * full width; under it the name and address take the left side and the period and page number a
 * right column 70 wide. The footer has a line and the print date.
 */
#include "services/reports/SummaryPageHeader.h"

#include "core/report/Report.h"
#include "core/state/DbSettings.h"
#include "core/ui/HlsColor.h"

void AddSummaryPageBands(TReport &report, const QString &title, const QString &focName, const QString &periodText,
                         const QString &focAddress)
{
    const double width = report.page.PrintableWidth();
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    auto &header = report.AddBand(TBandKind::PageHeader, QStringLiteral("PageHeader1"), 34);
    header.AddGradient(QStringLiteral("GradientTitle"), {0, 0, width, 9}, BandLightColor(DbSettings.AdvPlan_Hue),
                       BandDarkColor(DbSettings.AdvPlan_Hue));
    auto &titleText = header.AddText(QStringLiteral("MemoTitle"), {0, 0, width, 9}, title);
    titleText.Bold().FontSize(14).Align(Qt::AlignCenter);
    // The caller's texts are printed as they stand, so square brackets in a name are not
    // evaluated; the page and date texts keep expressions on for [PAGE#], [TOTALPAGES#] and
    // [DATE].
    titleText.expressions = false;
    auto &name = header.AddText(QStringLiteral("MemoFocName"), {0, 11, width - 70, 5}, focName);
    name.Bold().expressions = false;
    // 16 + 17 = 33 keeps the address inside the band's height of 34.
    auto &address = header.AddText(QStringLiteral("MemoFocAddress"), {0, 16, width - 70, 17}, focAddress);
    address.FontSize(8).alignment = Qt::AlignLeft | Qt::AlignTop;
    address.expressions = false;
    auto &period = header.AddText(QStringLiteral("MemoPeriod"), {width - 70, 11, 70, 5}, periodText);
    period.Align(right).expressions = false;
    header
        .AddText(QStringLiteral("MemoPage"), {width - 70, 16, 70, 5}, QStringLiteral("Strana [PAGE#] / [TOTALPAGES#]"))
        .Align(right);

    auto &footer = report.AddBand(TBandKind::PageFooter, QStringLiteral("PageFooter1"), 7);
    footer.AddLine(QStringLiteral("LineFooter"), {0, 0.5, width, 0});
    footer.AddText(QStringLiteral("MemoDate"), {0, 1, 60, 5}, QStringLiteral("Dňa [DATE]"))
        .DateFormat(QStringLiteral("d.m.yyyy"));
}
