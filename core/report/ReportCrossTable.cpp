/*
 * Sums values by row and column key and turns them into report bands with subtotals and a grand
 * total. TCrossTableData collects the sums; the TReportCrossTable constructor expands the keys
 * into lines, computes every value once and cuts the columns into parts that fit the page width.
 * AddPart gives each part a dataset, a data band and a header. The datasets and the beforePrint
 * handlers call back into the table, so it must stay alive, at the same address, until the report
 * has been prepared.
 */
#include "core/report/ReportCrossTable.h"

#include "core/report/Report.h"
#include "core/report/ReportFonts.h"

#include <algorithm>

namespace {

using TLine = TReportCrossTable::TLine;
using TLineKind = TReportCrossTable::TLineKind;

// The least height; AddPart raises it when an outer title wraps taller.
constexpr double KOuterHeight = 4; // mm of the column groups' titles

// The lines of one direction: the items of each outer group, its subtotal,
// and the grand total.
std::vector<TLine> LinesOf(const std::vector<TCrossKey> &keys, const QString &totalTitle)
{
    // Groups come in the order their first key was added, and the items of one group are brought
    // together even when their keys are scattered.
    std::vector<QString> groups;
    for (const TCrossKey &key : keys)
        if (std::find(groups.begin(), groups.end(), key.outer) == groups.end())
            groups.push_back(key.outer);
    std::vector<TLine> lines;
    TLine total{totalTitle, TLineKind::Total, {}};
    for (const QString &group : groups) {
        TLine subtotal{group, TLineKind::Subtotal, {}};
        for (size_t k = 0; k < keys.size(); ++k)
            if (keys[k].outer == group) {
                // Keys (A,x), (B,y), (A,z) give the lines x{0}, z{2}, A{0,2}, y{1}, B{1} and a
                // total of {0,2,1}; without keys only an empty total line remains.
                lines.push_back({keys[k].inner, TLineKind::Item, {k}});
                subtotal.keys.push_back(k);
                total.keys.push_back(k);
            }
        lines.push_back(std::move(subtotal));
    }
    lines.push_back(std::move(total));
    return lines;
}

} // namespace

size_t TCrossTableData::IndexOf(std::vector<TCrossKey> &keys, const TCrossKey &key)
{
    const auto it = std::find(keys.begin(), keys.end(), key);
    if (it != keys.end())
        return static_cast<size_t>(it - keys.begin());
    // Keys are only appended, so an index already used in FCells keeps its meaning.
    keys.push_back(key);
    return keys.size() - 1;
}

void TCrossTableData::Add(const TCrossKey &row, const TCrossKey &column, double value)
{
    const size_t r = IndexOf(FRows, row);
    const size_t c = IndexOf(FColumns, column);
    // A new cell starts at 0, so repeated values for the same pair add up.
    FCells[{r, c}] += value;
}

double TCrossTableData::Cell(size_t row, size_t column) const
{
    const auto it = FCells.find({row, column});
    return it == FCells.end() ? 0.0 : it->second;
}

TReportCrossTable::TReportCrossTable(TReport &report, const QString &name, const TCrossTableData &data,
                                     const TCrossTableLook &look)
    : FData(data), FLook(look)
{
    FRowLines = LinesOf(FData.Rows(), FLook.totalTitle);
    FColumnLines = LinesOf(FData.Columns(), FLook.totalTitle);
    // Each value sums the cells of all its row keys with all its column keys: one cell where two
    // items cross, every cell where the two totals cross.
    FValues.assign(FRowLines.size(), std::vector<double>(FColumnLines.size(), 0.0));
    for (size_t r = 0; r < FRowLines.size(); ++r)
        for (size_t c = 0; c < FColumnLines.size(); ++c)
            for (size_t rk : FRowLines[r].keys)
                for (size_t ck : FColumnLines[c].keys)
                    FValues[r][c] += FData.Cell(rk, ck);

    const double across = report.page.PrintableWidth() - FLook.rowTitleWidth;
    // With 150 mm across and cells of 15 mm a part has 10 columns. The small addend keeps an exact
    // fit from being cut to 9 by rounding, and a cell wider than the space still gets a part of
    // one column.
    const size_t perPart = std::max<size_t>(1, static_cast<size_t>(across / FLook.cellWidth + 1e-9));
    // With 23 column lines and 10 per part, the parts start at 0, 10 and 20, the last has 3
    // columns, and the second and third names end in 2 and 3.
    for (size_t first = 0; first < FColumnLines.size(); first += perPart)
        AddPart(report, first == 0 ? name : name + QString::number(first / perPart + 1), first,
                std::min(perPart, FColumnLines.size() - first), first == 0);
}

TReportCrossTable::~TReportCrossTable() = default;

double TReportCrossTable::Value(size_t rowLine, size_t columnLine) const
{
    return FValues[rowLine][columnLine];
}

void TReportCrossTable::AddPart(TReport &report, const QString &name, size_t firstColumn, size_t columns, bool first)
{
    const QString datasetName = name + QStringLiteral("_Cells");
    auto dataset = std::make_unique<TUserDataset>(
        datasetName, [this] { return static_cast<int>(FRowLines.size()); },
        [this, firstColumn](int row, const QString &field) -> QVariant {
            const TLine &line = FRowLines[static_cast<size_t>(row)];
            if (field == QLatin1String("Title"))
                return line.title;
            if (field == QLatin1String("Kind"))
                return static_cast<int>(line.kind);
            bool ok = false;
            const int c = field.mid(1).toInt(&ok);
            if (!field.startsWith(QLatin1Char('c')) || !ok || c < 0)
                return {};
            const size_t column = firstColumn + static_cast<size_t>(c);
            return column < FColumnLines.size() ? QVariant(FValues[static_cast<size_t>(row)][column]) : QVariant();
        });
    // Taken before the move into FDatasets, which owns the dataset from then on; the band and its
    // handler use this reference.
    TUserDataset &cells = *dataset;
    FDatasets.push_back(std::move(dataset));

    // The titles of the columns, the outer ones above their items.
    struct TColumnTitles {
        QString outer;
        size_t span = 0;
    };
    std::vector<TColumnTitles> titles(columns);
    for (size_t c = 0; c < columns; ++c) {
        const size_t index = firstColumn + c;
        // A title starts only at the first item of a run. Each group ends with a subtotal, so a
        // run never mixes groups; a group cut by the part's edge gets its title again in the next
        // part, over the items left there.
        if (FColumnLines[index].kind != TLineKind::Item || (c > 0 && FColumnLines[index - 1].kind == TLineKind::Item))
            continue;
        titles[c].outer = FData.Columns()[FColumnLines[index].keys.front()].outer;
        // For the lines x, z, A, y, B, total the title at 0 spans 2 columns and the one at 3 spans
        // 1.
        while (c + titles[c].span < columns && FColumnLines[index + titles[c].span].kind == TLineKind::Item)
            ++titles[c].span;
    }
    // Each title wraps within its columns; the header grows to hold the
    // tallest whole, an outer title over its items too.
    QFont titleFont(ReportFontFamily);
    // Must match the size set on the column titles below, or the measured header height would not
    // fit them.
    titleFont.setPointSizeF(7);
    titleFont.setBold(true);
    const auto heightOf = [&titleFont](const QString &text, double width) {
        return ReportTextHeight(titleFont, width, text, true);
    };
    double outerHeight = KOuterHeight;
    for (const TColumnTitles &t : titles)
        if (!t.outer.isEmpty())
            outerHeight = std::max(outerHeight, heightOf(t.outer, FLook.cellWidth * static_cast<double>(t.span)));
    double headerHeight = FLook.headerHeight;
    for (size_t c = 0; c < columns; ++c) {
        const TLine &column = FColumnLines[firstColumn + c];
        // Only items have an outer title above them; subtotals and the total use the full header
        // height. An item title 10 mm high under an outer one of 4 needs 14.
        const double above = column.kind == TLineKind::Item ? outerHeight : 0;
        headerHeight = std::max(headerHeight, above + heightOf(column.title, FLook.cellWidth));
    }

    TDataBand &band = report.AddMasterData(name, FLook.rowHeight, cells);
    FParts.push_back(&band);
    TReportBand &header = report.AddDataHeader(band, name + QStringLiteral("Header"), headerHeight);
    // The first part follows on where it stands; each further part starts on a new page.
    header.startNewPage = !first;
    header.reprintOnNewPage = FLook.repeatHeaders;
    header.AddText(QStringLiteral("CornerTitle"), {0, 0, FLook.rowTitleWidth, headerHeight}, FLook.cornerTitle)
        .Bold()
        .expressions = false;
    auto &title = band.AddText(QStringLiteral("RowTitle"), {0, 0, FLook.rowTitleWidth, FLook.rowHeight},
                               QStringLiteral("[") + datasetName + QStringLiteral(".Title]"));
    title.wordWrap = false;

    std::vector<TReportText *> cellTexts;
    for (size_t c = 0; c < columns; ++c) {
        const TLine &column = FColumnLines[firstColumn + c];
        const double left = FLook.rowTitleWidth + static_cast<double>(c) * FLook.cellWidth;
        // The outer title above the items of its group (within this part).
        const bool item = column.kind == TLineKind::Item;
        const QString &outer = titles[c].outer;
        // Made for every column, with no width where no group starts, and hidden there, so the
        // numbers in the names match the columns.
        auto &outerText =
            header.AddText(QStringLiteral("ColumnGroup%1").arg(c),
                           {left, 0, FLook.cellWidth * static_cast<double>(titles[c].span), outerHeight}, outer);
        outerText.FontSize(7).Bold().Align(Qt::AlignHCenter | Qt::AlignVCenter);
        outerText.expressions = false;
        outerText.visible = !outer.isEmpty();
        const double top = item ? outerHeight : 0;
        auto &head = header.AddText(QStringLiteral("ColumnTitle%1").arg(c),
                                    {left, top, FLook.cellWidth, headerHeight - top}, column.title);
        head.FontSize(7).Align(Qt::AlignHCenter | Qt::AlignBottom).Bold(!item);
        head.expressions = false;
        auto &cell = band.AddText(QStringLiteral("Cell%1").arg(c), {left, 0, FLook.cellWidth, FLook.rowHeight},
                                  QStringLiteral("[%1.c%2]").arg(datasetName).arg(c));
        cell.Format(FLook.numberFormat).Align(Qt::AlignRight | Qt::AlignVCenter);
        cell.wordWrap = false;
        // Subtotal and total columns are set apart by side frames and bold in every row, so this
        // is fixed once here.
        if (!item) {
            cell.frame.left = cell.frame.right = true;
            cell.frame.width = FLook.totalFrameWidth;
            cell.Bold();
        }
        cellTexts.push_back(&cell);
    }
    header.AddLine(QStringLiteral("HeaderLine"),
                   {0, headerHeight, FLook.rowTitleWidth + static_cast<double>(columns) * FLook.cellWidth, 0});

    // A total row is framed top and bottom and shows its zeros; an item's
    // zero is left out.
    band.beforePrint = [this, &cells, &title, cellTexts](TReportBand &) {
        // The same texts print for every row, so each property is set both ways; otherwise the
        // bold title and frames of a subtotal would carry over to the next item row.
        const TLine &line = FRowLines[static_cast<size_t>(cells.Row())];
        const bool total = line.kind != TLineKind::Item;
        title.font.setBold(total);
        for (TReportText *cell : cellTexts) {
            cell->frame.top = cell->frame.bottom = total;
            cell->frame.width = FLook.totalFrameWidth;
            cell->hideZeros = !total;
        }
    };
}
