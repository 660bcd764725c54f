#pragma once
// The reports that report dialogs (TReportDialog) show in the preview and
// print, caught for the life of the object instead of a preview window and
// a printer, and the texts of a report. Every report a program with this
// header lays out is checked for texts not printed whole (WholeAmounts.h).

#include "core/report/PreparedReport.h"
#include "core/report/ReportDialog.h"
#include "tests/support/WholeAmounts.h"

#include <QStringList>
#include <vector>

// Every text of a prepared report, page by page, as printed.
inline QStringList PreparedTexts(const TPreparedReport &report)
{
    QStringList texts;
    for (const TPreparedPage &page : report.pages)
        for (const TPreparedItem &item : page.items)
            texts << item.text;
    return texts;
}

class TShownReports {
public:
    std::vector<TPreparedReport> Previewed, Printed;

    TShownReports()
    {
        TReportDialog::ShowPreview() = [this](TPreparedReport report, QWidget *) {
            Previewed.push_back(std::move(report));
        };
        TReportDialog::Print() = [this](const TPreparedReport &report, QWidget *) {
            Printed.push_back(report);
            return true;
        };
    }
    ~TShownReports()
    {
        TReportDialog::ShowPreview() = FSavedPreview;
        TReportDialog::Print() = FSavedPrint;
    }
    TShownReports(const TShownReports &) = delete;
    TShownReports &operator=(const TShownReports &) = delete;

private:
    TReportDialog::TShowPreview FSavedPreview = TReportDialog::ShowPreview();
    TReportDialog::TPrint FSavedPrint = TReportDialog::Print();
};
