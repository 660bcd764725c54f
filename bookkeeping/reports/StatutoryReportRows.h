#pragma once
// The printed rows of the balance sheet and of the profit and loss
// statement: the row number padded for the form, the designation, the
// label, the legend and the value columns (a value not computed prints as
// 0; the previous period stays 0).

#include "bookkeeping/statutory/StatutoryLine.h"

#include <QString>
#include <vector>

struct TStatutoryReportRow {
    int32_t RowNr = 0;
    int32_t Level = 0;
    QString LineNr; // "001" (balance sheet) or "01" (profit and loss)
    QString Nr;     // the group ("1.") or, in profit and loss, the account number
    QString Text;
    QString Scheme;
    double Value1 = 0, Value2 = 0, Value3 = 0, Value4 = 0;
};

// Assets: Value3 is the netto (brutto less correction).
std::vector<TStatutoryReportRow> BalanceSheetAssetRows(const TLineList &assets);
// Liabilities: the current period (Value1) and the previous one (Value2).
std::vector<TStatutoryReportRow> BalanceSheetLiabilityRows(const TLineList &liabilities);
// Profit and loss: Value3 is the total of both activities; Nr the legend.
std::vector<TStatutoryReportRow> ProfitAndLossRows(const TLineList &rows);
