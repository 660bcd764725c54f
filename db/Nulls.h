#pragma once
// Missing values are kept in memory as marker values of the field's own type
// and become SQL NULL on the way into the database (and back on the way out).

#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstdint>

// A date-time is a day number counted from 30 December 1899, the time of day
// being the fraction. 0 is the missing date.
using TDateTime = double;

inline constexpr int32_t NullInt = -9999999;
inline constexpr double NullAmount = -9999999.99;
inline constexpr TDateTime NullDate = 0.0;
inline constexpr int32_t NullId = -1;

double NullAmountToZero(double amount);
int32_t NullIntToZero(int32_t value);

// Conversions between the day-number form and Qt's types.
TDateTime EncodeDate(int year, int month, int day);
TDateTime DateFromQDate(const QDate &date);          // invalid date -> NullDate
TDateTime DateTimeFromQDateTime(const QDateTime &dt); // invalid -> NullDate
QDate QDateFromDate(TDateTime value);                 // NullDate -> invalid QDate
QDateTime QDateTimeFromDate(TDateTime value);
int YearOf(TDateTime value);
int MonthOf(TDateTime value);
int DayOf(TDateTime value);
TDateTime DateOnly(TDateTime value); // drops the time of day

// "dd.mm.yyyy" (exactly ten characters) to a date; anything else gives NullDate.
TDateTime TextToDate(const QString &text);
