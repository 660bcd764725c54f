#pragma once
// The report "Zoznam priestorov" laid out over its rows: a page header with
// the association, the month and the page, per entrance a header with the
// chosen parameters' titles and units, one line per room, the entrance's
// sums, and the totals.

#include "core/report/Report.h"
#include "house/reports/RoomsReportRows.h"

struct TPreparedReport;

class TRoomsReport {
public:
    // The rows are read where they live: data must outlive the report.
    TRoomsReport(const TRoomReportData &data, const QString &focName, TDateTime monthDate, bool entryOnNewPage);

    TReport Report{QStringLiteral("Zoznam priestorov")};
    TPreparedReport Prepare();

private:
    const TRoomReportData &FData;
    TRecordDataset<TRoomReportRow> FLines;
    bool FInEntry = false; // a page that breaks now breaks inside an entrance
};
