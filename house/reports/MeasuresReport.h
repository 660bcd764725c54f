#pragma once
// The report "Zoznam meračov" laid out over its rows: a page header with
// the association, the period, the page and the meter type, per entrance a
// framed header with the column titles, one line per meter with its room
// and owner, and a closing line.

#include "core/report/Report.h"
#include "house/reports/MeasuresReportRows.h"

struct TPreparedReport;

class TMeasuresReport {
public:
    // The rows are read where they live: data must outlive the report.
    // periodText is the period as the page header prints it.
    TMeasuresReport(const TMeasureReportData &data, const QString &focName, const QString &periodText,
                    bool entryOnNewPage);

    TReport Report{QStringLiteral("Zoznam meračov")};
    TPreparedReport Prepare();

private:
    const TMeasureReportData &FData;
    TRecordDataset<TMeasureReportRow> FLines;
    bool FInEntry = false; // a page that breaks now breaks inside an entrance
};
