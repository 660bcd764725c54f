#pragma once
// The printed books of liabilities and receivables (A4 landscape): a page
// header with the association, its address, the period and the filter, the
// column titles of the mode on every page, one line per document and
// payment (a row as tall as its longest text; a document number equal to
// the one above it on the page left out), the "CELKOM" summary and a rule
// closing the columns. One template; a book gives its title, its
// dataset and where the title sits without a filter line.

#include "core/report/Report.h"
#include "db/Bookkeeping.h"
#include "receivables/books/DocumentBookLines.h"

#include <QStringList>

class QCheckBox;
class TReportPeriod;
struct TPreparedReport;

struct TDocumentBookHeader {
    QString FocName;
    QString FocAddress;
    QString Period; // "Účt. obdobie:  01.01. - 31.12.2011"
    QString Filter; // empty: no filter line, the title moves down
    TBookkeeping Mode = TBookkeeping::SingleEntry;
};

struct TDocumentBookForm {
    QString Title;                    // "Kniha záväzkov"
    QString Dataset;                  // "L_ReportLines"
    double TitleTopWithoutFilter = 0; // millimetres from the band's top
};

class TDocumentBookReport {
public:
    // lines must outlive the report.
    TDocumentBookReport(const std::vector<TDocumentBookLine> &lines, const TDocumentBookHeader &header,
                        const TDocumentBookForm &form);

    TReport Report;
    TPreparedReport Prepare();

private:
    TRecordDataset<TDocumentBookLine> FLines;
    bool FRowsEnded = false; // the last row printed, with its bottom rule
};

// The filter line: the texts of the filter combos off their first item
// joined by "  -  ", and the caption of the later payments' box on a line
// of its own when it is ticked (alone without such texts).
QString DocumentBookFilterText(const QStringList &comboTexts, const QCheckBox &includeLater);

// The period of a book: the whole opened year, its first month reaching
// back to January five years before it, where an unpaid document of an
// earlier year was issued.
void SetUpDocumentBookPeriod(TReportPeriod &period);

// The page header of the open database's association over the period's
// pickers.
TDocumentBookHeader DocumentBookHeader(const TReportPeriod &period, const QString &filter, TBookkeeping mode);
