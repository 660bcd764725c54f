#pragma once
// The page header and footer of the advance summaries: the title on a
// coloured band, the association's name and address, the period and the
// page number; "Dňa" and the print date at the foot.

#include <QString>

class TReport;

void AddSummaryPageBands(TReport &report, const QString &title, const QString &focName, const QString &periodText,
                         const QString &focAddress);
