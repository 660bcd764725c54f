#pragma once
// The printed book of receivables "Kniha pohľadávok" over "R_ReportLines".

#include "receivables/books/DocumentBookReport.h"

class TReceivablesReport : public TDocumentBookReport {
public:
    // lines must outlive the report.
    TReceivablesReport(const std::vector<TDocumentBookLine> &lines, const TDocumentBookHeader &header)
        : TDocumentBookReport(lines, header,
                              {QStringLiteral("Kniha pohľadávok"), QStringLiteral("R_ReportLines"), 13.0})
    {
    }
};
