/*
 * Bounds the penalization dates by the opened year and turns a picker's wrapped date into the one
 * the user meant. The range functions build a TPickerRange from the year's first day, and both the
 * initial and the stepped date pass through its Clamp last. The results depend on the arguments
 * alone.
 */
#include "receivables/penalization/listing/CalcDateStep.h"

#include <QDate>
#include <algorithm>

TDateTime TPickerRange::Clamp(TDateTime date) const
{
    return std::clamp(date, Min, Max);
}

TPickerRange CalcToDateRange(TDateTime yearStart)
{
    const int year = YearOf(yearStart);
    return {yearStart, EncodeDate(year + 1, 12, 31)};
}

TPickerRange CalcFromDateRange(TDateTime yearStart)
{
    const int year = YearOf(yearStart);
    return {EncodeDate(year - 1, 1, 1), EncodeDate(year + 1, 12, 31)};
}

// One day back from the 1st needs no month lengths: 15 March 2023 gives 28 February 2023.
TDateTime InitialCalcToDate(TDateTime today, const TPickerRange &range)
{
    const QDate day = QDateFromDate(today);
    return range.Clamp(DateFromQDate(QDate(day.year(), day.month(), 1).addDays(-1)));
}

TDateTime SteppedCalcToDate(TDateTime stored, TDateTime picked, const TPickerRange &range)
{
    const QDate from = QDateFromDate(stored);
    const QDate to = QDateFromDate(picked);
    if (!from.isValid() || !to.isValid())
        return range.Clamp(picked);
    const bool fromMonthEnd = from.day() == from.daysInMonth();
    const bool sameMonth = from.year() == to.year() && from.month() == to.month();
    QDate result = to;
    if (sameMonth && fromMonthEnd && from.day() != 1 && to.day() == 1)
        result = from.addDays(1);
    else if (sameMonth && from.day() == 1 && to.day() == to.daysInMonth() && to.day() != 1)
        result = from.addDays(-1);
    else if (from.year() == to.year() && from.month() != to.month() &&
             (to.day() == from.day() || (fromMonthEnd && to.day() == to.daysInMonth()))) {
        // A month step: 30 April picked as 30 May becomes 31 May, as April's end was stored; 15
        // December 2024 picked as 15 January 2024 becomes 15 January 2025.
        int year = from.year();
        if (from.month() == 12 && to.month() == 1)
            ++year;
        else if (from.month() == 1 && to.month() == 12)
            --year;
        const QDate first(year, to.month(), 1);
        result =
            QDate(year, to.month(), fromMonthEnd ? first.daysInMonth() : std::min(from.day(), first.daysInMonth()));
    }
    return range.Clamp(DateFromQDate(result));
}
