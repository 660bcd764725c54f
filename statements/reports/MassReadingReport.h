#pragma once
// The report "Sumár nameraných spotrieb" laid out over its rows: the page
// header with the association, the period, the page and the meter type;
// per entrance a header with the column titles, the lines of the meters
// with their owners, and "SPOLU" with the entrance's adjusted consumption;
// "SPOLU" of the house at the end.

#include "core/report/Report.h"
#include "statements/reports/MassReadingReportRows.h"

struct TPreparedReport;

class TMassReadingReport {
public:
    // The rows are read where they live: data must outlive the report.
    // periodText: "01 - 12 / 2011".
    TMassReadingReport(const TMassReadingReportData &data, const QString &focName, const QString &periodText,
                       bool entryOnNewPage);

    TReport Report{QStringLiteral("Sumár nameraných spotrieb")};
    TPreparedReport Prepare();

private:
    const TMassReadingReportData &FData;
    TRecordDataset<TMassReadingReportRow> FLines;
};
