#pragma once
// Spreadsheet export of a prepared report: writes the cells of
// ReportSheetOf(report) into an XLSX file.

#include "platform/report/PreparedReport.h"

#include <QString>

// false when the file cannot be written.
bool ExportReportXlsx(const TPreparedReport &report, const QString &fileName);
