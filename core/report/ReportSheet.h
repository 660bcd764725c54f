#pragma once
// The spreadsheet a prepared report exports to: one row per printed line,
// one column per distinct left edge of the printed texts, numbers as
// numbers, each column as wide as its place on the page and at least as
// wide as its cells that have a filled cell to their right need. The XLSX
// writer writes exactly these cells, a text of several lines wrapped.

#include "core/report/PreparedReport.h"

#include <QString>
#include <vector>

struct TSheetCell {
    int row = 0;    // from 0
    int column = 0; // from 0
    bool isNumber = false;
    double number = 0; // numbers
    QString text;      // texts
    QString numberFormat;
    bool bold = false;
};

struct TReportSheet {
    QString name;
    std::vector<double> columnWidths; // in characters, from column A on
    std::vector<TSheetCell> cells;    // row by row, left to right
};

TReportSheet ReportSheetOf(const TPreparedReport &report);

// "A" for column 0, "AA" for column 26.
QString SheetColumnName(int column);
// "A1" for row 0, column 0; "AA10" for row 9, column 26.
QString SheetCellAddress(int row, int column);
