#pragma once
// The page header of the consumptions' and statements' reports: the title
// on a gradient across the page, the association's name at the left and,
// at the right, the report's lines (a period, "Strana [PAGE#] /
// [TOTALPAGES#]") one under the other.

#include <QString>
#include <QStringList>

class TReport;
class TReportBand;

// rightLines print as they stand except "[PAGE#]" and "[TOTALPAGES#]";
// height: the band's, at least what the lines take.
TReportBand &AddTitledPageHeader(TReport &report, const QString &title, const QString &focName,
                                 const QStringList &rightLines, double height);
