#pragma once
// The printed book of liabilities "Kniha záväzkov" (A4 landscape): a page
// header with the association, its address, the period and the filter, the
// column titles of the mode on every page, one line per liability and
// payment, the "CELKOM" summary and a rule closing the columns.

#include "platform/report/Report.h"
#include "receivables/books/DocumentBookLines.h"

struct TPreparedReport;

struct TLiabilitiesReportHeader {
    QString FocName;
    QString FocAddress;
    QString Period; // "Účt. obdobie:  01.01. - 31.12.2011"
    QString Filter; // empty: no filter line, the title moves down
    bool DoubleEntry = false;
};

class TLiabilitiesReport {
public:
    // lines must outlive the report.
    TLiabilitiesReport(const std::vector<TDocumentBookLine> &lines, const TLiabilitiesReportHeader &header);

    TReport Report{QStringLiteral("Kniha záväzkov")};
    TPreparedReport Prepare();

private:
    TRecordDataset<TDocumentBookLine> FLines;
};
