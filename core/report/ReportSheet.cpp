/*
 * Turns the texts of a prepared report into the rows and columns of a sheet. ReportSheetOf first
 * collects the distinct left edges of all pages as columns, then groups each page's texts into
 * lines by their top edges and makes one cell for each occupied column of a line. The columns must
 * be complete before the first cell, because a column's index depends on all the edges to its
 * left. Cells and their needed widths are stored in step, by row and then by column, and
 * WidenForCells relies on that order.
 */
#include "core/report/ReportSheet.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr double LineToleranceMm = 1.0;

int ColumnKey(double leftMm)
{
    // Edges rounding to the same millimetre share a column: 19.8 and 20.2 do, 20.4 and 20.6 do
    // not.
    return static_cast<int>(std::lround(leftMm));
}

QString SheetName(const QString &reportName)
{
    QString name = reportName;
    // Excel forbids most of these characters in sheet names and limits the names to 31 characters.
    // Trimming after the cut also drops a space left at its end.
    name.remove(QRegularExpression("[\\[\\]:*?/\\\\']"));
    name = name.left(31).trimmed();
    return name.isEmpty() ? QStringLiteral("Zostava") : name;
}

bool IsExported(const TPreparedItem &item)
{
    return item.kind == TObjectKind::Text && !item.text.isEmpty();
}

TSheetCell CellOf(const std::vector<const TPreparedItem *> &items)
{
    const TPreparedItem &first = *items.front();
    TSheetCell cell;
    cell.numberFormat = first.numberFormat;
    cell.bold = first.font.bold();
    // Only a text alone in its cell can be a number; several are joined with spaces, even if each
    // has a value. The list must not be empty, and its first item sets the format and boldness.
    if (items.size() == 1 && first.value.isValid()) {
        cell.isNumber = true;
        cell.number = first.value.toDouble();
        return cell;
    }
    QStringList parts;
    for (const TPreparedItem *item : items)
        parts << item->text;
    cell.text = parts.join(' ');
    return cell;
}

// The characters a cell's longest line needs, bold ones a tenth more, and
// one for the cell's margins.
double CharactersNeeded(const std::vector<const TPreparedItem *> &items)
{
    qsizetype longest = 0;
    for (const TPreparedItem *item : items)
        for (const QString &line : item->text.split('\n'))
            longest = std::max(longest, line.size());
    // A bold line of 12 characters needs 13.2, rounded up to 14, plus 1: 15.
    return std::ceil(static_cast<double>(longest) * (items.front()->font.bold() ? 1.1 : 1.0)) + 1;
}

// Widens the columns so that every cell shows whole: a number in its own
// column, a text in the columns up to the next filled cell of its row (a
// text with nothing to its right spills over and needs no room).
void WidenForCells(TReportSheet &sheet, const std::vector<double> &needed)
{
    for (size_t i = 0; i < sheet.cells.size(); ++i) {
        const TSheetCell &cell = sheet.cells[i];
        const bool last = i + 1 == sheet.cells.size() || sheet.cells[i + 1].row != cell.row;
        if (last && !cell.isNumber)
            continue;
        const int end = cell.isNumber ? cell.column + 1 : sheet.cells[i + 1].column;
        double room = 0;
        for (int column = cell.column; column < end; ++column)
            room += sheet.columnWidths[static_cast<size_t>(column)];
        // A text needing 20 with 5 + 8 characters of room before the next filled cell widens its
        // own column by 7. Later cells already count that gain.
        if (needed[i] > room)
            sheet.columnWidths[static_cast<size_t>(cell.column)] += needed[i] - room;
    }
}

} // namespace

TReportSheet ReportSheetOf(const TPreparedReport &report)
{
    TReportSheet sheet;
    sheet.name = SheetName(report.name);

    // Columns: every distinct left edge of a printed text.
    std::map<int, int> columns;
    for (const TPreparedPage &page : report.pages)
        for (const TPreparedItem &item : page.items)
            if (IsExported(item))
                columns[ColumnKey(item.rect.left())] = 0;
    for (auto it = columns.begin(); it != columns.end(); ++it) {
        it->second = static_cast<int>(sheet.columnWidths.size());
        const auto next = std::next(it);
        // Two millimetres count as one character, so edges 24 mm apart give a width of 12; the
        // last column, with no edge after it, gets 15.
        const double widthMm = next == columns.end() ? 30.0 : next->first - it->first;
        sheet.columnWidths.push_back(std::max(2.0, widthMm / 2.0));
    }

    std::vector<double> needed; // by cell
    int row = 0;
    for (const TPreparedPage &page : report.pages) {
        std::vector<const TPreparedItem *> texts;
        for (const TPreparedItem &item : page.items)
            if (IsExported(item))
                texts.push_back(&item);
        std::stable_sort(texts.begin(), texts.end(),
                         [](const TPreparedItem *a, const TPreparedItem *b) { return a->rect.top() < b->rect.top(); });
        size_t at = 0;
        while (at < texts.size()) {
            const double lineTop = texts[at]->rect.top();
            std::map<int, std::vector<const TPreparedItem *>> line;
            // The tolerance runs from the line's first text, not from the previous one: tops of
            // 10.0 and 10.6 share a line, 11.2 starts the next.
            for (; at < texts.size() && texts[at]->rect.top() < lineTop + LineToleranceMm; ++at)
                line[columns[ColumnKey(texts[at]->rect.left())]].push_back(texts[at]);
            for (const auto &[column, items] : line) {
                TSheetCell cell = CellOf(items);
                cell.row = row;
                cell.column = column;
                sheet.cells.push_back(std::move(cell));
                needed.push_back(CharactersNeeded(items));
            }
            // Rows go on counting across pages, so the pages follow each other without a gap.
            ++row;
        }
    }
    WidenForCells(sheet, needed);
    return sheet;
}

QString SheetColumnName(int column)
{
    QString letters;
    // There is no zero digit, hence the n - 1: column 25 gives Z, 26 gives AA and 27 gives AB.
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar('A' + (n - 1) % 26));
    return letters;
}

QString SheetCellAddress(int row, int column)
{
    return SheetColumnName(column) + QString::number(row + 1);
}
