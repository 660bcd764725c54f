#pragma once
// The printed chart of accounts "Účtový rozvrh": a page header with the
// association, its address and the period, the column titles, optionally a
// header per account class and per group, one line per account with a
// thin line above it (a thick one at the first account of a class when the
// classes are not printed), and a closing line.

#include "bookkeeping/reports/AccountsReportRows.h"
#include "core/report/Report.h"

struct TPreparedReport;

struct TAccountsReportHeader {
    QString FocName;
    QString FocAddress; // four lines
    int Year = 0;
};

class TAccountsReport {
public:
    // The rows are read where they live: rows must outlive the report.
    TAccountsReport(const std::vector<TAccountReportRow> &rows, const TAccountsReportHeader &header, bool withClasses);

    TReport Report{QStringLiteral("Účtový rozvrh")};
    TPreparedReport Prepare();

private:
    TRecordDataset<TAccountReportRow> FLines;
};
