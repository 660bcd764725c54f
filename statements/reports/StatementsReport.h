#pragma once
// The report "Sumár vyúčtovaní" laid out over its rows: the page header
// with the association, its address, the year and the page; per entrance
// the column titles, a line per owner with the statement's overpayment or
// underpayment, the receivables and the balance; "CELKOM" at the end and
// the print date at each page's foot.

#include "core/report/Report.h"
#include "statements/reports/StatementsReportRows.h"

struct TPreparedReport;

struct TStatementsReportTexts {
    QString FocName;
    QString FocAddress; // the address block with the ids
    int Year = 0;
};

class TStatementsReport {
public:
    // The rows are read where they live: rows must outlive the report.
    TStatementsReport(const std::vector<TStatementsReportRow> &rows, const TStatementsReportTexts &texts,
                      bool entryOnNewPage);

    TReport Report{QStringLiteral("Sumár vyúčtovaní")};
    TPreparedReport Prepare();

private:
    TRecordDataset<TStatementsReportRow> FOwners;
};
