/*
 * Writes the texts of a prepared report into one worksheet. A first pass over all pages turns the
 * distinct left edges into columns, so the same edge lands in the same column on every page. A
 * second pass sorts each page's texts from top to bottom, gathers those of nearly equal height
 * into a row and writes them cell by cell. Rows run on from page to page without a gap.
 */
#include "platform/report/ReportXlsx.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>
#include <xlsxwriter.h>

namespace {

constexpr double LineToleranceMm = 1.0;

// Edges are rounded to whole millimetres, so 19.8 and 20.3 share column 20.
int ColumnKey(double leftMm)
{
    return static_cast<int>(std::lround(leftMm));
}

QString SheetName(const QString &reportName)
{
    QString name = reportName;
    name.remove(QRegularExpression("[\\[\\]:*?/\\\\']"));
    // Excel allows at most 31 characters in a sheet name and none of those removed above.
    name = name.left(31).trimmed();
    return name.isEmpty() ? QStringLiteral("Zostava") : name;
}

class TXlsxWriter {
public:
    explicit TXlsxWriter(lxw_workbook *book) : FBook(book) {}

    // Returns one shared format for each pair of number format and weight, so the workbook does
    // not gain a new one with every cell. The formats belong to the workbook and must not be used
    // after it is closed.
    lxw_format *Format(const QString &numberFormat, bool bold)
    {
        const QString key = numberFormat + (bold ? "|b" : "|");
        auto it = FFormats.find(key);
        if (it != FFormats.end())
            return it->second;
        lxw_format *format = workbook_add_format(FBook);
        if (!numberFormat.isEmpty())
            format_set_num_format(format, numberFormat.toUtf8().constData());
        if (bold)
            format_set_bold(format);
        FFormats[key] = format;
        return format;
    }

private:
    lxw_workbook *FBook;
    std::map<QString, lxw_format *> FFormats;
};

} // namespace

bool ExportReportXlsx(const TPreparedReport &report, const QString &fileName)
{
    // Columns: every distinct left edge of a printed text.
    std::map<int, int> columns;
    for (const TPreparedPage &page : report.pages)
        for (const TPreparedItem &item : page.items)
            if (item.kind == TObjectKind::Text && !item.text.isEmpty())
                columns[ColumnKey(item.rect.left())] = 0;
    // The map is ordered by its keys, so the numbers rise from left to right.
    int index = 0;
    for (auto &[key, column] : columns)
        column = index++;

    lxw_workbook *book = workbook_new(fileName.toUtf8().constData());
    if (!book)
        return false;
    lxw_worksheet *sheet = workbook_add_worksheet(book, SheetName(report.name).toUtf8().constData());
    TXlsxWriter formats(book);

    for (auto it = columns.begin(); it != columns.end(); ++it) {
        const auto next = std::next(it);
        // A column reaches to the next left edge, the last one counts as 30 mm. Two millimetres
        // make one character of width: 40 mm give 20, and gaps under 4 mm get the minimum of 2.
        const double widthMm = next == columns.end() ? 30.0 : next->first - it->first;
        worksheet_set_column(sheet, it->second, it->second, std::max(2.0, widthMm / 2.0), nullptr);
    }

    lxw_row_t row = 0;
    for (const TPreparedPage &page : report.pages) {
        std::vector<const TPreparedItem *> texts;
        for (const TPreparedItem &item : page.items)
            if (item.kind == TObjectKind::Text && !item.text.isEmpty())
                texts.push_back(&item);
        // The stable sort keeps texts of equal height in the order they have on the page.
        std::stable_sort(texts.begin(), texts.end(),
                         [](const TPreparedItem *a, const TPreparedItem *b) { return a->rect.top() < b->rect.top(); });
        size_t at = 0;
        while (at < texts.size()) {
            const double lineTop = texts[at]->rect.top();
            std::map<int, std::vector<const TPreparedItem *>> cells;
            // Heights are compared with the first text of the row, not the previous one: with tops
            // at 10.0, 10.6 and 11.2 the third starts a new row.
            for (; at < texts.size() && texts[at]->rect.top() < lineTop + LineToleranceMm; ++at)
                cells[columns[ColumnKey(texts[at]->rect.left())]].push_back(texts[at]);
            for (auto &[column, items] : cells) {
                const TPreparedItem &first = *items.front();
                lxw_format *format = formats.Format(first.numberFormat, first.font.bold());
                const auto col = static_cast<lxw_col_t>(column);
                // A lone text with a value is written as a number that can be calculated with.
                // Several texts in one cell are joined with spaces, and the first one's format
                // serves them all.
                if (items.size() == 1 && first.value.isValid()) {
                    worksheet_write_number(sheet, row, col, first.value.toDouble(), format);
                } else {
                    QStringList parts;
                    for (const TPreparedItem *item : items)
                        parts << item->text;
                    worksheet_write_string(sheet, row, col, parts.join(' ').toUtf8().constData(), format);
                }
            }
            ++row;
        }
    }
    // Closing is what writes the file and frees the workbook, so a failed write shows only here.
    return workbook_close(book) == LXW_NO_ERROR;
}
