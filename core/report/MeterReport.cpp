/*
 * Builds the parts that meter lists share: the number format, the type's title, the fields of a
 * line and the entrance group. The texts name their fields in square brackets, with
 * KMeterLinesDataset as the dataset.
 */
#include "core/report/MeterReport.h"

#include "core/report/Report.h"
#include "core/report/ReportColumn.h"

QString DecimalsFormat(int decimals)
{
    // The decimals serve as both width and precision: 3 gives "%3.3f". The width is only a
    // minimum, so longer numbers are not cut.
    return QStringLiteral("%") + QString::number(decimals) + QLatin1Char('.') + QString::number(decimals) +
           QLatin1Char('f');
}

TReportText &AddMeterTypeTitle(TReportBand &header, const TMeasureTypeRec &type)
{
    auto &title = header.AddText(QStringLiteral("MemoMeasureType"), {40, 21, 110, 6},
                                 type.Name + QStringLiteral("  [") + type.MeasuringUnit + QStringLiteral("]"));
    title.Bold().FontSize(11).Align(Qt::AlignCenter);
    // The unit stands in square brackets, as field references do, so expressions are off to print
    // "[m3]" as it is.
    title.expressions = false;
    return title;
}

void AddMeterLineHead(TDataBand &lines, const TReportColumn &room, const TReportColumn &owner,
                      const TReportColumn &productionNr)
{
    const auto field = [](const char *name) {
        return QStringLiteral("[") + KMeterLinesDataset + QLatin1Char('.') + QLatin1String(name) + QLatin1Char(']');
    };
    lines.AddText(QStringLiteral("MemoRoom"), room.At(0, 5), field("Room")).suppressRepeated = true;
    lines.AddText(QStringLiteral("MemoOwner"), owner.At(0, 5), field("Owner"));
    lines.AddText(QStringLiteral("MemoProductionNr"), productionNr.At(0, 5), field("ProductionNr"));
}

TReportGroup &AddMeterEntryGroup(TReport &report, TDataBand &lines, double headerHeight, double footerHeight,
                                 bool entryOnNewPage, double nameRight)
{
    TReportGroup &entry = report.AddGroup(lines, QStringLiteral("grphdrEntry"), headerHeight, QStringLiteral("Entry"),
                                          QStringLiteral("grpftrEntry"), footerHeight);
    entry.header->reprintOnNewPage = true;
    entry.header->startNewPage = entryOnNewPage;
    // The frame starts at 2 and is 3 shorter than the header: in a header of 12 it runs from 2 to
    // 11.
    auto &frame =
        entry.header->AddShape(QStringLiteral("ShapeEntry"), {0, 2, report.page.PrintableWidth(), headerHeight - 3});
    frame.frame.left = frame.frame.top = frame.frame.right = frame.frame.bottom = true;
    frame.fill = QColor(240, 244, 250);
    // The text starts at 1, so a width of nameRight - 1 ends it exactly at nameRight.
    entry.header
        ->AddText(QStringLiteral("MemoEntry"), {1, 3, nameRight - 1, 6},
                  QStringLiteral("[") + KMeterLinesDataset + QStringLiteral(".Entry]"))
        .Bold()
        .FontSize(10);
    return entry;
}
