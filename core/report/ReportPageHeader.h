#pragma once
// The titled page header of the agendas' lists: the title on a gradient
// across the page, the association's name at the left and, at the right,
// the report's lines (a period, "Strana [PAGE#] / [TOTALPAGES#]") one under
// the other.

#include <QString>
#include <QStringList>

class TReport;
class TReportBand;

// rightLines print as they stand except "[PAGE#]" and "[TOTALPAGES#]";
// height: the band's, at least what the lines take; rightWidth: the column
// of the right lines, the name takes the rest of the width.
TReportBand &AddTitledPageHeader(TReport &report, const QString &title, const QString &focName,
                                 const QStringList &rightLines, double height, double rightWidth = 75);
