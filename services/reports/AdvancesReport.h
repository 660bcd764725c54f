#pragma once
// The layout of "Podrobný sumár predpisov záloh": the summaries' page
// header and one cross table, by owners or by services, in crowns (whole
// crowns) or in euro (cents) by the period's first month.

#include "core/report/PreparedReport.h"
#include "core/report/Report.h"
#include "core/report/ReportCrossTable.h"
#include "services/reports/AdvancesReportRows.h"

#include <memory>

struct TAdvancesSettings {
    QString FocName, FocAddress, PeriodText;
    TDateTime From = NullDate;
    bool ByOwners = true;
    bool RepeatHeaders = false;
};

class TAdvancesReport {
public:
    TAdvancesReport(const std::vector<TAdvancesCell> &cells, const TAdvancesSettings &settings);
    TReport Report{QStringLiteral("Podrobný sumár predpisov záloh")};
    TPreparedReport Prepare() { return Report.Prepare(); }
    // "DBCrossByOwnersEur", "DBCrossByServicesEur", "DBCrossByOwnersSk" or "DBCrossByServicesSk".
    const QString &TableName() const { return FTableName; }

private:
    QString FTableName;
    std::unique_ptr<TReportCrossTable> FTable;
};
