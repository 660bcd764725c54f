#pragma once
// The report "Rozúčtovanie nákladov" laid out over its rows: the page
// header with the association, the year and the page; the column titles;
// per service group and service a header (the service's with its totals);
// one line per cost row; the print date at each page's foot. Each figure
// prints on one line: its column is as wide as its widest text, the key's
// column takes the rest, and a page too narrow for that turns landscape.

#include "core/report/Report.h"
#include "statements/reports/CostAllocationReportRows.h"

struct TPreparedReport;

class TCostAllocationReport {
public:
    // The rows are read where they live: rows must outlive the report.
    // printed: what the foot prints as the print date.
    TCostAllocationReport(const std::vector<TCostAllocationReportRow> &rows, const QString &focName, int year,
                          const QString &currency, const QDate &printed);

    TReport Report{QStringLiteral("Rozúčtovanie nákladov")};
    TPreparedReport Prepare();

private:
    TRecordDataset<TCostAllocationReportRow> FCosts;
};
