/*
 * Helpers for meter reports: a printf-style number format and a bold, centred title with the unit
 * in brackets.
 */
#include "platform/report/MeterReport.h"

#include "platform/report/Report.h"

// 2 decimals give "%2.2f".
QString DecimalsFormat(int decimals)
{
    return QStringLiteral("%") + QString::number(decimals) + QLatin1Char('.') + QString::number(decimals) +
           QLatin1Char('f');
}

TReportText &AddMeterTypeTitle(TReportBand &header, const TMeasureTypeRec &type)
{
    auto &title = header.AddText(QStringLiteral("MemoMeasureType"), {40, 21, 110, 6},
                                 type.Name + QStringLiteral("  [") + type.MeasuringUnit + QStringLiteral("]"));
    title.Bold().FontSize(11).Align(Qt::AlignCenter);
    // Expressions are off because the text has square brackets of its own.
    title.expressions = false;
    return title;
}
