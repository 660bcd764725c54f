#pragma once
// The text of a prepared report's PDF, by pdftotext.

#include "core/report/ReportPainter.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The text of the report written as a PDF, pages separated by form feeds.
inline QString PdfTextOf(const TPreparedReport &report)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zostava.pdf"));
    EXPECT_EQ(ExportReportPdf(report, file), QString());
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}
