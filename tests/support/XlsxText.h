/*
 * Exports a report to a temporary workbook and returns the raw XML that the unzip program, which
 * must be on the PATH, prints for its strings.
 */
#pragma once
// The texts of a prepared report's spreadsheet export (its shared strings).

#include "core/report/ReportXlsx.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A failed expectation marks the test as failed but does not stop it, so the caller still gets a
// string, possibly an empty one.
inline QString XlsxStringsOf(const TPreparedReport &report)
{
    // Declared before the process, so the folder and the workbook in it are removed only after the
    // process object is gone.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zostava.xlsx"));
    EXPECT_EQ(ExportReportXlsx(report, file), QString());
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, QStringLiteral("xl/sharedStrings.xml")});
    EXPECT_TRUE(unzip.waitForFinished(60000));
    return QString::fromUtf8(unzip.readAllStandardOutput());
}
