#pragma once
// The owners report laid out over its rows, in one of its four kinds: a
// page header with the association, the period, the kind's title and the
// page; the introductory text on every page or once; per entrance a framed
// header (with the column "Podpis " in the signature layout, whose entrance
// then stays on one page when it can), one line per ownership with its
// room, the part of the year it lasted and the owner, and a closing line;
// the closing text after the last row; "Dňa" and the print date at the foot
// of each page.

#include "core/report/Report.h"
#include "house/reports/OwnersReportKinds.h"
#include "house/reports/OwnersReportRows.h"

#include <QDate>

struct TPreparedReport;

struct TOwnersReportSettings {
    TOwnersReportKind Kind;
    QString FocName;
    QString PeriodText; // "03 - 12 / 2010"
    QDate PrintDate;
    bool EntryOnNewPage = false; // Owner_EntryOnNewPage
};

class TOwnersReport {
public:
    // The rows are read where they live: they must outlive the report.
    TOwnersReport(const std::vector<TOwnersReportRow> &rows, const TOwnersReportSettings &settings);

    TReport Report;
    TPreparedReport Prepare();

private:
    // The nominal height of the entrance whose first row is current.
    double EntryHeight() const;

    const std::vector<TOwnersReportRow> &FRows;
    TRecordDataset<TOwnersReportRow> FDataset;
    double FRowHeight, FHeaderHeight, FFooterHeight;
    bool FInEntry = false; // a page that breaks now breaks inside an entrance
    int FEntries = 0;      // the entrances begun
    TReportBand *FEntryHeader = nullptr;
};
