#pragma once
// Spreadsheet export of a prepared report: one row per printed line, one
// column per distinct left edge of the printed texts, numbers as numbers.

#include "platform/report/PreparedReport.h"

#include <QString>

// false when the file cannot be written.
bool ExportReportXlsx(const TPreparedReport &report, const QString &fileName);
