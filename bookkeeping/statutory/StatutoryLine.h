#pragma once
// One row of a statutory statement (balance sheet or profit and loss): its
// place in the form, its label and legend, the formula that gives its values
// and the values once evaluated.

#include <QString>
#include <cstdint>
#include <vector>

struct TLineData {
    int32_t RowNr = 0; // printed row number; 991 to 995 are control rows
    // Balance sheet: 1 section total, 2 group, 3 line; profit and loss: 1 sum
    // row, 2 account row.
    int32_t Level = 0;
    QString Nr;     // balance sheet: the group's designation ("1.") or empty
    QString Text;   // the label, at most one line break
    QString Scheme; // the legend beside the label (accounts or rows summed)
    QString Formula;
    QString CorrectionFormula; // asset rows only: the account formula of the correction
    // Assets: brutto, correction; liabilities: current period, previous
    // period; profit and loss: main untaxed activity, taxable activity.
    // NullAmount until computed.
    double Value1 = 0;
    double Value2 = 0;
    double Value4 = 0; // the previous period; always 0
};

using TLineList = std::vector<TLineData>;

// The netto of an asset row: brutto less correction.
double AssetNetto(const TLineData &row);
// The total of both activities of a profit-and-loss row.
double ActivitiesTotal(const TLineData &row);
