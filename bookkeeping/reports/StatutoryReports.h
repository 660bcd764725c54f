#pragma once
// The printed balance sheet "Súvaha" and profit and loss statement "Výkaz
// ziskov a strát" of non-profit entities: the cover of the official form
// left blank for filling by hand, then the rows of the form with their
// values ("%2.2n", zeros hidden), the previous-period columns blank.

#include "bookkeeping/reports/StatutoryReportRows.h"
#include "core/report/Report.h"

struct TPreparedReport;

struct TStatutoryReportHeader {
    QString InCurrency; // "( v eurách )" or "( v Sk )"
    QString Period;     // "Účt. obdobie:  01.01. - 31.12.2011"
    bool Form2008 = true;
};

// The cover, the assets ("Strana aktív", a new page at the start of "B.")
// and the liabilities ("Strana pasív") on a page of their own.
class TBalanceSheetReport {
public:
    // The rows are read where they live: they must outlive the report.
    TBalanceSheetReport(const std::vector<TStatutoryReportRow> &assets,
                        const std::vector<TStatutoryReportRow> &liabilities, const TStatutoryReportHeader &header);
    TReport Report{QStringLiteral("Súvaha")};
    TPreparedReport Prepare();

private:
    TUserDataset FCover;
    TRecordDataset<TStatutoryReportRow> FAssets, FLiabilities;
};

// The cover, then the costs ("Náklady") and, from a new page, the revenues
// ("Výnosy").
class TProfitAndLossReport {
public:
    TProfitAndLossReport(const std::vector<TStatutoryReportRow> &rows, const TStatutoryReportHeader &header);
    TReport Report{QStringLiteral("Výkaz ziskov a strát")};
    TPreparedReport Prepare();

private:
    TUserDataset FCover;
    TRecordDataset<TStatutoryReportRow> FRows;
};

// The first revenue row of the profit and loss form; the first row of "B."
// of the assets.
int32_t FirstRevenueRow(bool form2008);
int32_t FirstAssetRowOfB(bool form2008);
