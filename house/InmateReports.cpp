/*
 * Lays out an inmates report on the bands of the report engine, from lines computed beforehand.
 * The constructor does all the work: it takes over the lines, wraps them in a dataset read by
 * field name, and adds the bands from the page header to the page footer. One of two column tables
 * drives the data cells, the titles in the entrance's frame and the place of the totals. Callbacks
 * set on the bands run later, while printing, and share the current dataset row and FInEntry
 * through this object, so it has to outlive the printing.
 */
#include "house/InmateReports.h"

#include "core/report/ReportObjects.h"

#include <QDate>

namespace {

constexpr double KInmateReportWidth = 190; // A4 portrait within margins of 10 mm
constexpr double KRowHeight = 5;

// A column of the lines: its memo, its field and where it stands; a title
// over it in the entrance's frame when it has one.
struct TInmateColumn {
    const char *Memo;
    const char *Field;
    double Left, Width;
    const char *TitleMemo;
    const char *Title;
};

// Each Left is the Left before it plus its Width, and the last column ends at the report width:
// 168 + 22 = 190. The titled columns stand together at the end and the count is last; the
// constructor relies on both when it places the entrance's name and the totals.
const TInmateColumn KListColumns[] = {
    {"MemoFloorRoom", "FloorRoom", 0, 32, nullptr, nullptr},
    {"MemoOwnerName", "OwnerName", 32, 50, nullptr, nullptr},
    {"MemoInmateName", "InmateName", 82, 55, "MemoInmateTitle", "Užívateľ "},
    {"MemoRelationship", "Relationship", 137, 31, "MemoRelationshipTitle", "Vzťah "},
    {"MemoInmateCount", "InmateCount", 168, 22, "MemoInmateCountTitle", "Počet osôb"},
};
// Here too the columns fill the width (160 + 30 = 190) and the count is last, the one column with
// a title.
const TInmateColumn KSummaryColumns[] = {
    {"MemoFloorRoom", "FloorRoom", 0, 40, nullptr, nullptr},
    {"MemoOwnerName", "OwnerName", 40, 120, nullptr, nullptr},
    {"MemoInmateCount", "InmateCount", 160, 30, "MemoInmateCountTitle", "Počet osôb"},
};

// Builds the expression of a cell, such as [I_ReportLines.FloorRoom] for the list's dataset.
QString Reference(const QString &dataset, const char *field)
{
    return QLatin1Char('[') + dataset + QLatin1Char('.') + QLatin1String(field) + QLatin1Char(']');
}

// The keys have to match the Field strings of the column tables and the names the constructor uses
// for the group and the sum. A line without a count yields an empty QVariant, so the marker -1
// does not reach a cell or the subtotal as a number.
std::map<QString, TRecordDataset<TInmateReportLine>::TGetter> InmateLineFields()
{
    using L = TInmateReportLine;
    return {{"EntryName", [](const L &l) { return QVariant(l.EntryName); }},
            {"FloorRoom", [](const L &l) { return QVariant(l.FloorRoom); }},
            {"OwnerName", [](const L &l) { return QVariant(l.OwnerName); }},
            {"InmateCount",
             [](const L &l) { return l.InmateCount == KNoInmateCount ? QVariant() : QVariant(l.InmateCount); }},
            {"InmateName", [](const L &l) { return QVariant(l.InmateName); }},
            {"Relationship", [](const L &l) { return QVariant(l.Relationship); }}};
}

} // namespace

// FLines is declared before FDataset, so the moved lines are in place when the dataset is built
// over them. From there on the code reads FLines, because reportLines has been moved from.
TInmatesReport::TInmatesReport(std::vector<TInmateReportLine> reportLines, const TInmateReportSettings &settings)
    : FLines(std::move(reportLines)),
      FDataset(settings.Summary ? QStringLiteral("IS_ReportLines") : QStringLiteral("I_ReportLines"), FLines,
               InmateLineFields()),
      report(settings.Summary ? QStringLiteral("Sumár užívateľov") : QStringLiteral("Zoznam užívateľov"))
{
    report.printDate = settings.PrintDate;
    // The grand total is computed here from the lines and printed by MemoTotal as a variable,
    // while the entrance subtotals are summed by the engine.
    report.SetVariable(QStringLiteral("TotalInmateCount"), TotalInmateCount(FLines));

    auto &header = report.AddBand(TBandKind::PageHeader, QStringLiteral("PageHeader1"), 21);
    header.AddGradient(QStringLiteral("GradientTitle"), {0, 0, KInmateReportWidth, 8}, QColor(255, 255, 255),
                       QColor(120, 150, 210));
    header.AddText(QStringLiteral("MemoTitle"), {0, 0, KInmateReportWidth, 8}, report.name)
        .Bold()
        .FontSize(12)
        .Align(Qt::AlignCenter);
    header.AddText(QStringLiteral("MemoFocName"), {0, 10, 120, 5}, settings.AssociationName).Bold();
    // The quotes in the format keep the blanks and the slash literal, so March 2024 prints as 03 /
    // 2024.
    header
        .AddText(QStringLiteral("MemoPeriod"), {120, 10, KInmateReportWidth - 120, 5},
                 QStringLiteral("Za obdobie:  ") +
                     QDateFromDate(settings.Period).toString(QStringLiteral("MM' / 'yyyy")))
        .Align(Qt::AlignRight | Qt::AlignVCenter);
    header
        .AddText(QStringLiteral("MemoPage"), {120, 15, KInmateReportWidth - 120, 5},
                 QStringLiteral("Strana [PAGE#] / [TOTALPAGES#]"))
        .Align(Qt::AlignRight | Qt::AlignVCenter);

    // The two tables differ in length; copied into one vector, they let the code below treat both
    // reports alike.
    const std::vector<TInmateColumn> columns =
        settings.Summary ? std::vector<TInmateColumn>(std::begin(KSummaryColumns), std::end(KSummaryColumns))
                         : std::vector<TInmateColumn>(std::begin(KListColumns), std::end(KListColumns));
    const QString dataset = FDataset.Name();
    TDataBand &lines = report.AddMasterData(QStringLiteral("mdReportLines"), KRowHeight, FDataset);
    for (const TInmateColumn &column : columns) {
        TReportText &text = lines.AddText(QLatin1String(column.Memo), {column.Left, 0, column.Width, KRowHeight},
                                          Reference(dataset, column.Field));
        // Rows have a fixed height of one text line, so a long name must not wrap.
        text.wordWrap = false;
        if (QLatin1String(column.Field) == QLatin1String("InmateCount")) {
            text.Format(QStringLiteral("%d")).Align(Qt::AlignCenter);
            text.hideZeros = true; // a room without inmates prints an empty count
        }
    }
    if (!settings.Summary) {
        // A line over a room's first line, thin lines between the columns.
        lines.AddLine(QStringLiteral("LineNewRoom"), {0, 0, KInmateReportWidth, 0});
        // Starts at 1 because the first column has no line at its left edge. The list gets
        // LineColumn1 to LineColumn4, at 32, 82, 137 and 168.
        for (size_t i = 1; i < columns.size(); ++i)
            lines.AddLine(QStringLiteral("LineColumn%1").arg(i), {columns[i].Left, 0, 0, KRowHeight}).width = 0.1;
        // FloorRoom is filled on a room's first line alone, so the line is shown when the current
        // row has it and hidden on the room's further inmates.
        lines.beforePrint = [this](TReportBand &band) {
            band.Find(QStringLiteral("LineNewRoom"))->visible =
                !FDataset.Value(QStringLiteral("FloorRoom")).toString().isEmpty();
        };
        // Hiding the memo leaves the column's space and its separators in place; the title is
        // hidden by the same setting further down.
        lines.FindAs<TReportText>(QStringLiteral("MemoRelationship"))->visible = settings.Relationship;
    }

    // The entrance: its frame with its name and the titles of the columns.
    TReportGroup &entry = report.AddGroup(lines, QStringLiteral("GroupHeaderEntry"), 9, QStringLiteral("EntryName"),
                                          QStringLiteral("GroupFooterEntry"), 8);
    // An entrance that runs over a page break repeats its name and the column titles on the next
    // page.
    entry.header->reprintOnNewPage = true;
    entry.header->startNewPage = settings.EntryOnNewPage;
    // The left edge of the first titled column, which is columns[2] in both reports: 5 - 3 = 2
    // gives 82 in the list, 3 - 1 = 2 gives 160 in the summary. The entrance's name fills the
    // space up to it.
    const double titlesLeft = columns[columns.size() - (settings.Summary ? 1 : 3)].Left;
    entry.header->AddText(QStringLiteral("MemoEntryName"), {0, 2, titlesLeft, 7}, Reference(dataset, "EntryName"))
        .Bold()
        .Framed(0.2);
    for (const TInmateColumn &column : columns) {
        if (!column.Title)
            continue;
        // The titles hold letters outside Latin-1, so they are decoded as UTF-8; the memo and
        // field names are plain ASCII.
        TReportText &title = entry.header->AddText(QLatin1String(column.TitleMemo), {column.Left, 2, column.Width, 7},
                                                   QString::fromUtf8(column.Title));
        title.Bold().Framed(0.2).Align(QLatin1String(column.Field) == QLatin1String("InmateCount")
                                           ? Qt::AlignCenter
                                           : Qt::AlignLeft | Qt::AlignVCenter);
        if (QLatin1String(column.Field) == QLatin1String("Relationship"))
            title.visible = settings.Relationship;
    }
    // Set again on each reprint of the header, which changes nothing inside an entrance.
    entry.header->beforePrint = [this](TReportBand &) { FInEntry = true; };
    // Tied to the entrance's group, and printed in its footer as [SumInmateCount].
    report.AddSum(QStringLiteral("SumInmateCount"), lines, QStringLiteral("InmateCount"), &entry);
    entry.footer->AddLine(QStringLiteral("LineEntryTotal"), {0, 0, KInmateReportWidth, 0});
    entry.footer->AddText(QStringLiteral("MemoEntryTotalTitle"), {0, 1, titlesLeft, 6}, QStringLiteral("SPOLU")).Bold();
    // Both the subtotal and the grand total take their place from this column, so they stand under
    // the counts.
    const TInmateColumn &count = columns.back();
    entry.footer
        ->AddText(QStringLiteral("MemoEntryTotal"), {count.Left, 1, count.Width, 6}, QStringLiteral("[SumInmateCount]"))
        .Format(QStringLiteral("%d"))
        .Bold()
        .Align(Qt::AlignCenter);
    // After the subtotal the entrance is closed, so the column footer of a page ending there hides
    // its line.
    entry.footer->beforePrint = [this](TReportBand &) { FInEntry = false; };

    // A line at the foot of a page that breaks inside an entrance.
    auto &columnFooter = report.AddBand(TBandKind::ColumnFooter, QStringLiteral("ColumnFooter1"), 1);
    columnFooter.AddLine(QStringLiteral("LineColumnFooter"), {0, 0, KInmateReportWidth, 0});
    columnFooter.beforePrint = [this](TReportBand &band) {
        band.Find(QStringLiteral("LineColumnFooter"))->visible = FInEntry;
    };

    auto &total = report.AddBand(TBandKind::Summary, QStringLiteral("ReportSummary1"), 9);
    total.AddLine(QStringLiteral("LineTotal"), {0, 1, KInmateReportWidth, 0}).width = 0.4;
    total.AddText(QStringLiteral("MemoTotalTitle"), {0, 2, titlesLeft, 6}, QStringLiteral("CELKOM")).Bold();
    total.AddText(QStringLiteral("MemoTotal"), {count.Left, 2, count.Width, 6}, QStringLiteral("[TotalInmateCount]"))
        .Format(QStringLiteral("%d"))
        .Bold()
        .Align(Qt::AlignCenter);

    auto &footer = report.AddBand(TBandKind::PageFooter, QStringLiteral("PageFooter1"), 6);
    footer.AddText(QStringLiteral("MemoDate"), {0, 1, 80, 5}, QStringLiteral("Dňa [DATE]"))
        .DateFormat(QStringLiteral("d.m.yyyy"));
}
