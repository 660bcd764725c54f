/*
 * Copies the lines of the balance sheet and of the profit and loss statement into printable rows,
 * one for each line and in the same order. StatutoryRow does the shared part, and the list
 * functions add what differs between the statements.
 */
#include "bookkeeping/reports/StatutoryReportRows.h"

#include "db/Nulls.h"

namespace {

TStatutoryReportRow StatutoryRow(const TLineData &line, int digits)
{
    TStatutoryReportRow row;
    row.RowNr = line.RowNr;
    row.Level = line.Level;
    // Pads with zeros: row 7 becomes 007 with three digits and 07 with two.
    row.LineNr = QStringLiteral("%1").arg(line.RowNr, digits, 10, QLatin1Char('0'));
    row.Nr = line.Nr;
    row.Text = line.Text;
    row.Scheme = line.Scheme;
    row.Value1 = NullAmountToZero(line.Value1);
    row.Value2 = NullAmountToZero(line.Value2);
    row.Value4 = NullAmountToZero(line.Value4);
    return row;
}

} // namespace

std::vector<TStatutoryReportRow> BalanceSheetAssetRows(const TLineList &assets)
{
    std::vector<TStatutoryReportRow> rows;
    for (const TLineData &line : assets) {
        rows.push_back(StatutoryRow(line, 3));
        // Nulls are already 0 here, so 1000 without a correction stays 1000.
        rows.back().Value3 = rows.back().Value1 - rows.back().Value2;
    }
    return rows;
}

std::vector<TStatutoryReportRow> BalanceSheetLiabilityRows(const TLineList &liabilities)
{
    std::vector<TStatutoryReportRow> rows;
    for (const TLineData &line : liabilities)
        rows.push_back(StatutoryRow(line, 3));
    return rows;
}

std::vector<TStatutoryReportRow> ProfitAndLossRows(const TLineList &lines)
{
    std::vector<TStatutoryReportRow> rows;
    for (const TLineData &line : lines) {
        rows.push_back(StatutoryRow(line, 2));
        // Overwrites the Nr that StatutoryRow copied.
        rows.back().Nr = line.Scheme;
        rows.back().Value3 = rows.back().Value1 + rows.back().Value2;
    }
    return rows;
}
