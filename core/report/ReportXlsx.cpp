#include "core/report/ReportXlsx.h"

#include "core/report/ReportSheet.h"

#include <QFile>
#include <cerrno>
#include <map>
#include <xlsxwriter.h>

namespace {

class TXlsxFormats {
public:
    explicit TXlsxFormats(lxw_workbook *book) : FBook(book) {}

    lxw_format *Format(const QString &numberFormat, bool bold, bool wrap)
    {
        const QString key = numberFormat + (bold ? "|b" : "|") + (wrap ? "w" : "");
        auto it = FFormats.find(key);
        if (it != FFormats.end())
            return it->second;
        lxw_format *format = workbook_add_format(FBook);
        if (!numberFormat.isEmpty())
            format_set_num_format(format, numberFormat.toUtf8().constData());
        if (bold)
            format_set_bold(format);
        if (wrap)
            format_set_text_wrap(format);
        FFormats[key] = format;
        return format;
    }

private:
    lxw_workbook *FBook;
    std::map<QString, lxw_format *> FFormats;
};

} // namespace

namespace {

// The workbook written into the file at path: 0 or the system's error number.
// The library opens the file by its name when the workbook is closed,
// truncating it and following a link: path is the temporary file in the
// private folder of the write (WriteFileWhole), where no one else can put
// anything in its place.
int WriteWorkbook(const TReportSheet &content, const QString &path)
{
    lxw_workbook *book = workbook_new(QFile::encodeName(path).constData());
    if (!book)
        return errno != 0 ? errno : EIO;
    lxw_worksheet *sheet = workbook_add_worksheet(book, content.name.toUtf8().constData());
    TXlsxFormats formats(book);

    for (size_t i = 0; i < content.columnWidths.size(); ++i) {
        const auto column = static_cast<lxw_col_t>(i);
        worksheet_set_column(sheet, column, column, content.columnWidths[i], nullptr);
    }
    for (const TSheetCell &cell : content.cells) {
        const auto row = static_cast<lxw_row_t>(cell.row);
        const auto column = static_cast<lxw_col_t>(cell.column);
        lxw_format *format = formats.Format(cell.numberFormat, cell.bold, cell.text.contains('\n'));
        if (cell.isNumber)
            worksheet_write_number(sheet, row, column, cell.number, format);
        else
            worksheet_write_string(sheet, row, column, cell.text.toUtf8().constData(), format);
    }
    errno = 0;
    if (workbook_close(book) != LXW_NO_ERROR)
        return errno != 0 ? errno : EIO;
    return 0;
}

} // namespace

QString ExportReportXlsx(const TPreparedReport &report, const QString &fileName, const TWriteFault &fault)
{
    const TReportSheet content = ReportSheetOf(report);
    return WriteFileWhole(
        fileName, [&content](const QString &temporary) { return WriteWorkbook(content, temporary); }, fault);
}
