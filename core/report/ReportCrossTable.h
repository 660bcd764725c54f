#pragma once
// A cross table printed into a report: values summed by a row key and a
// column key, each key of two levels (an outer group and an inner item).
// Every outer group of rows ends in a subtotal row and every outer group of
// columns in a subtotal column, both labelled with the group's name; the
// grand totals close both directions. Columns that do not fit across the
// page continue on the following pages, the rows printed again for them.
//
//   TCrossTableData data;
//   data.Add({"Vchod A", "1 - Novák"}, {"Bývanie", "Voda"}, 12.5);
//   TCrossTableLook look;
//   look.numberFormat = "%.2f ";
//   TReportCrossTable table(report, "DBCrossByOwnersEur", data, look);
//   report.Prepare();

#include "core/report/ReportDataset.h"

#include <QString>
#include <map>
#include <memory>
#include <vector>

class TReport;
class TReportBand;
class TDataBand;

struct TCrossKey {
    QString outer; // the group: its subtotal is labelled with it
    QString inner; // the item within the group
    bool operator==(const TCrossKey &) const = default;
};

class TCrossTableData {
public:
    // Adds the value to the cell; a new key is appended to its list (keys
    // keep the order of their first appearance, an outer group gathering
    // its items as they come).
    void Add(const TCrossKey &row, const TCrossKey &column, double value);
    const std::vector<TCrossKey> &Rows() const { return FRows; }
    const std::vector<TCrossKey> &Columns() const { return FColumns; }
    double Cell(size_t row, size_t column) const;

private:
    static size_t IndexOf(std::vector<TCrossKey> &keys, const TCrossKey &key);
    std::vector<TCrossKey> FRows, FColumns;
    std::map<std::pair<size_t, size_t>, double> FCells;
};

struct TCrossTableLook {
    QString numberFormat = QStringLiteral("%.2f ");                              // of cells, subtotals and totals
    QString totalTitle = QStringLiteral("Spolu");                                // the grand total row and column
    QString cornerTitle;                                                         // above the row titles
    bool repeatHeaders = false;                                                  // the column titles on every page
    double rowTitleWidth = 50, cellWidth = 20, rowHeight = 5, headerHeight = 13; // mm
    double totalFrameWidth = 0.3;                                                // mm
};

class TReportCrossTable {
public:
    enum class TLineKind { Item, Subtotal, Total };
    struct TLine {
        QString title;
        TLineKind kind = TLineKind::Item;
        std::vector<size_t> keys; // the data's keys summed in the line
    };

    // Adds the table's bands to the report (after those it has); the data
    // and the look are copied.
    TReportCrossTable(TReport &report, const QString &name, const TCrossTableData &data, const TCrossTableLook &look);
    ~TReportCrossTable();
    TReportCrossTable(const TReportCrossTable &) = delete;
    TReportCrossTable &operator=(const TReportCrossTable &) = delete;

    // The printed rows and columns with their subtotals and totals.
    const std::vector<TLine> &RowLines() const { return FRowLines; }
    const std::vector<TLine> &ColumnLines() const { return FColumnLines; }
    double Value(size_t rowLine, size_t columnLine) const;
    // The bands of each part of the columns that fits across a page.
    const std::vector<TDataBand *> &Parts() const { return FParts; }

private:
    void AddPart(TReport &report, const QString &name, size_t firstColumn, size_t columns, bool first);

    TCrossTableData FData;
    TCrossTableLook FLook;
    std::vector<TLine> FRowLines, FColumnLines;
    std::vector<std::vector<double>> FValues; // by row line, column line
    std::vector<std::unique_ptr<TUserDataset>> FDatasets;
    std::vector<TDataBand *> FParts;
};
