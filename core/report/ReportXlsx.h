#pragma once
// Spreadsheet export of a prepared report: writes the cells of
// ReportSheetOf(report) into an XLSX file.

#include "core/report/PreparedReport.h"
#include "platform/files/WholeFile.h"

#include <QString>

// Writes the file whole (platform/files/WholeFile.h): the text of the
// failure, empty when the file is in place.
QString ExportReportXlsx(const TPreparedReport &report, const QString &fileName, const TWriteFault &fault = {});
