/*
 * Converts between the in-memory markers for missing values, day numbers and Qt's date types. The
 * date functions meet in DateFromQDate and QDateFromDate, which turn an invalid date into NullDate
 * and back, so callers need no check of their own.
 */
#include "db/Nulls.h"

#include <cmath>

namespace {
const QDate KEpoch(1899, 12, 30);
}

double NullAmountToZero(double amount)
{
    // Exact comparison works because the marker is assigned as it stands; a sum that includes it
    // would no longer match.
    return amount == NullAmount ? 0.0 : amount;
}

int32_t NullIntToZero(int32_t value)
{
    return value == NullInt ? 0 : value;
}

TDateTime EncodeDate(int year, int month, int day)
{
    return DateFromQDate(QDate(year, month, day));
}

TDateTime DateFromQDate(const QDate &date)
{
    if (!date.isValid())
        return NullDate;
    return static_cast<TDateTime>(KEpoch.daysTo(date));
}

TDateTime DateTimeFromQDateTime(const QDateTime &dt)
{
    if (!dt.isValid())
        return NullDate;
    const double days = DateFromQDate(dt.date());
    const double fraction = dt.time().msecsSinceStartOfDay() / 86400000.0;
    return days + fraction;
}

QDate QDateFromDate(TDateTime value)
{
    if (value == NullDate)
        return QDate();
    // Floor and not truncation, so a time before the epoch stays on its own day: -0.25 is 18:00 on
    // 29 December 1899.
    return KEpoch.addDays(static_cast<qint64>(std::floor(value)));
}

QDateTime QDateTimeFromDate(TDateTime value)
{
    if (value == NullDate)
        return QDateTime();
    // Rounded to the millisecond first, so a time a hair before midnight
    // becomes the next day's midnight and not the same day's.
    const qint64 perDay = 86400000;
    const qint64 total = std::llround(value * perDay);
    // Division rounded down for negative totals: -1 ms gives day -1 and leaves 86399999 ms, a
    // valid time of day.
    const qint64 days = total >= 0 ? total / perDay : -((-total + perDay - 1) / perDay);
    return QDateTime(KEpoch.addDays(days), QTime(0, 0).addMSecs(static_cast<int>(total - days * perDay)));
}

int YearOf(TDateTime value)
{
    return QDateFromDate(value).year();
}
int MonthOf(TDateTime value)
{
    return QDateFromDate(value).month();
}
int DayOf(TDateTime value)
{
    return QDateFromDate(value).day();
}
TDateTime DateOnly(TDateTime value)
{
    return std::floor(value);
}

TDateTime TextToDate(const QString &text)
{
    if (text.size() != 10)
        return NullDate;
    bool okD = false, okM = false, okY = false;
    const int d = text.mid(0, 2).toInt(&okD);
    const int m = text.mid(3, 2).toInt(&okM);
    const int y = text.mid(6, 4).toInt(&okY);
    if (!okD || !okM || !okY)
        return NullDate;
    // A date such as 31.02.2024 passes the number checks but makes an invalid QDate, and so
    // NullDate.
    return DateFromQDate(QDate(y, m, d));
}
