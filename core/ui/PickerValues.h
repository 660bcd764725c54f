#pragma once
// The date rules applied to what a form's date pickers show. A period is
// chosen with a from-picker and a to-picker; the to-picker counts only
// while its check box is ticked.

#include "core/base/DateRange.h"
#include "db/Nulls.h"

#include <QColor>
#include <QString>

class QAbstractButton;
class TDatePicker;

bool IsEuroDateOfPicker(const TDatePicker &picker);
bool IsEuroTransitionDateOfPicker(const TDatePicker &picker);
double SecondCurrencyAmountForPicker(const TDatePicker &picker, double amount);
double ConvertAmountBetweenPickerDates(const TDatePicker &picker, TDateTime sourceDate, double amount);

QString CurrencySymbolForPicker(const TDatePicker &picker);
QString SecondCurrencySymbolForPicker(const TDatePicker &picker);
QString DualCurrencySymbolForPicker(const TDatePicker &picker);
QString DualOtherSymbolForPicker(const TDatePicker &picker);

QString FormatAmountForPickers(const TDatePicker &picker1, const TDatePicker &picker2, double amount);
QString FormatPriceForPicker(const TDatePicker &picker, double amount);
QString FormatOtherPriceForPicker(const TDatePicker &picker, double amount);
QString FormatUnitPriceForPicker(const TDatePicker &picker, double price);

QColor CurrencyColorForPicker(const QColor &defaultColor, const TDatePicker &picker);
QColor OtherCurrencyColorForPicker(const QColor &defaultColor, const TDatePicker &picker);
QColor CurrencyColorOfPicker(const TDatePicker &picker);

// from <= date <= the end of the to-picker's month (of the from-picker's
// month while the box is not ticked).
bool IsDateInPickerRange(const TDatePicker &fromPicker, const TDatePicker &toPicker, const QAbstractButton &toCheckBox,
                         TDateTime date);
// From as the from-picker shows it; To the end of the to-picker's month, or
// of the from-picker's month while the box is not ticked.
TDateRange ReadDateRangePickers(const TDatePicker &fromPicker, const TDatePicker &toPicker,
                                const QAbstractButton &toCheckBox);
// The end of the picker's month while the box is ticked, else NullDate.
TDateTime EndDateOrNull(const TDatePicker &picker, const QAbstractButton &checkBox);
QString DateRangeTextOfPickers(bool isShort, const TDatePicker &fromPicker, const TDatePicker &toPicker,
                               const QAbstractButton &toCheckBox);
QString DayRangeTextOfPickers(const TDatePicker &fromPicker, const TDatePicker &toPicker,
                              const QAbstractButton &toCheckBox);
