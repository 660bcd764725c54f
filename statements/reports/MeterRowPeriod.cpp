/*
 * Puts together the printed month range of a meter row from two dates.
 */
#include "statements/reports/MeterRowPeriod.h"

#include <QDate>

QString MeterRowPeriod(TDateTime startReadingDate, TDateTime endReadingDate)
{
    return QDateFromDate(startReadingDate + 1).toString(QStringLiteral("MM-")) +
           QDateFromDate(endReadingDate).toString(QStringLiteral("MM'/'yyyy"));
}
