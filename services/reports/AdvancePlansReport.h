#pragma once
// The layout of "Sumár predpisov záloh": entrance by entrance every listed
// ownership with the total of its plan (and of the month before with the
// difference), the other currency in the changeover, and the grand totals.

#include "core/report/PreparedReport.h"
#include "core/report/Report.h"
#include "services/reports/AdvancePlansReportRows.h"

struct TPlansSummarySettings {
    QString FocName, FocAddress;
    TDateTime Month = NullDate;
    bool WithPrevious = false;
    bool EntryOnNewPage = false;
};

class TAdvancePlansReport {
public:
    // The rows are read where they live; they must outlive the report.
    TAdvancePlansReport(const std::vector<TPlansSummaryRow> &rows, const TPlansSummarySettings &settings);
    TReport Report{QStringLiteral("Sumár predpisov záloh")};
    TPreparedReport Prepare() { return Report.Prepare(); }

private:
    TRecordDataset<TPlansSummaryRow> FRows;
};
