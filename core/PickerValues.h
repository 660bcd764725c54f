#pragma once
// The date rules applied to what a form's date pickers show. A period is
// chosen with a from-picker and a to-picker; the to-picker counts only
// while its check box is ticked.

#include "db/Nulls.h"

#include <QColor>
#include <QString>

class QAbstractButton;
class QDateTimeEdit;

struct TDateRange {
    TDateTime From = NullDate;
    TDateTime To = NullDate;
};

TDateTime PickerDate(const QDateTimeEdit &picker);

bool IsEuroDateOfPicker(const QDateTimeEdit &picker);
bool IsEuroTransitionDateOfPicker(const QDateTimeEdit &picker);
double SecondCurrencyAmountForPicker(const QDateTimeEdit &picker, double amount);
double ConvertAmountBetweenPickerDates(const QDateTimeEdit &picker, TDateTime sourceDate, double amount);

QString CurrencySymbolForPicker(const QDateTimeEdit &picker);
QString SecondCurrencySymbolForPicker(const QDateTimeEdit &picker);
QString DualCurrencySymbolForPicker(const QDateTimeEdit &picker);
QString DualOtherSymbolForPicker(const QDateTimeEdit &picker);

QString FormatAmountForPickers(const QDateTimeEdit &picker1, const QDateTimeEdit &picker2, double amount);
QString FormatPriceForPicker(const QDateTimeEdit &picker, double amount);
QString FormatOtherPriceForPicker(const QDateTimeEdit &picker, double amount);
QString FormatUnitPriceForPicker(const QDateTimeEdit &picker, double price);

QColor CurrencyColorForPicker(const QColor &defaultColor, const QDateTimeEdit &picker);
QColor OtherCurrencyColorForPicker(const QColor &defaultColor, const QDateTimeEdit &picker);
QColor CurrencyColorOfPicker(const QDateTimeEdit &picker);

// from <= date <= the end of the to-picker's month (of the from-picker's
// month while the box is not ticked).
bool IsDateInPickerRange(const QDateTimeEdit &fromPicker, const QDateTimeEdit &toPicker,
                         const QAbstractButton &toCheckBox, TDateTime date);
// From as the from-picker shows it; To the end of the to-picker's month, or
// of the from-picker's month while the box is not ticked.
TDateRange ReadDateRangePickers(const QDateTimeEdit &fromPicker, const QDateTimeEdit &toPicker,
                                const QAbstractButton &toCheckBox);
// The end of the picker's month while the box is ticked, else NullDate.
TDateTime EndDateOrNull(const QDateTimeEdit &picker, const QAbstractButton &checkBox);
QString DateRangeTextOfPickers(bool isShort, const QDateTimeEdit &fromPicker, const QDateTimeEdit &toPicker,
                               const QAbstractButton &toCheckBox);
QString DayRangeTextOfPickers(const QDateTimeEdit &fromPicker, const QDateTimeEdit &toPicker,
                              const QAbstractButton &toCheckBox);
