#pragma once
// The printed book of liabilities "Kniha záväzkov" over "L_ReportLines".

#include "receivables/books/DocumentBookReport.h"

using TLiabilitiesReportHeader = TDocumentBookHeader;

class TLiabilitiesReport : public TDocumentBookReport {
public:
    // lines must outlive the report.
    TLiabilitiesReport(const std::vector<TDocumentBookLine> &lines, const TLiabilitiesReportHeader &header)
        : TDocumentBookReport(lines, header, {QStringLiteral("Kniha záväzkov"), QStringLiteral("L_ReportLines"), 12.0})
    {
    }
};
