#pragma once
// The printed accounting journal "Účtovný denník", general ledger "Hlavná
// kniha" and account movements "Pohyby na účtoch": A4 portrait, one page
// header (the association, its address, the period, the title on a light
// gradient, "Strana [PAGE#] / [TOTALPAGES#]"), column titles on every page
// and a line closing every page.

#include "bookkeeping/reports/AccountingReportRows.h"
#include "core/report/Report.h"

struct TPreparedReport;

struct TAccountingReportHeader {
    QString FocName;
    QString FocAddress; // four lines
    QString Period;     // "Účt. obdobie:  01.01. - 31.12.2011"
};

// The journal: one row per journal line, its postings one per line; the
// preview's outline lists the days.
class TJournalReport {
public:
    // The rows are read where they live: rows must outlive the report.
    TJournalReport(const std::vector<TJournalReportRow> &rows, const TAccountingReportHeader &header);
    TReport Report{QStringLiteral("Účtovný denník")};
    TPreparedReport Prepare();

private:
    TRecordDataset<TJournalReportRow> FLines;
};

// The ledger: per account its number and name in bold and a line of the six
// amounts (balances only on the side of the account's type); "SPOLU" sums
// the columns.
class TLedgerReport {
public:
    TLedgerReport(const std::vector<TLedgerRow> &rows, const TAccountingReportHeader &header);
    TReport Report{QStringLiteral("Hlavná kniha")};
    TPreparedReport Prepare();

private:
    const std::vector<TLedgerRow> &FRows;
    TRecordDataset<TLedgerRow> FLines;
};

// The movements: a header per account (listed in the preview's outline),
// then its rows with the contra accounts, the amounts and the running
// balance one posting per line.
class TAccountMovementsReport {
public:
    TAccountMovementsReport(const std::vector<TMovementRow> &rows, const TAccountingReportHeader &header);
    TReport Report{QStringLiteral("Pohyby na účtoch")};
    TPreparedReport Prepare();

private:
    TRecordDataset<TMovementRow> FLines;
};
