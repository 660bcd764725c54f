/*
 * Reads date pickers and hands their dates to the currency, format, colour and period rules, so
 * that a form can show an amount by the date picked at that moment. Each picker is read through
 * PickerDate and nothing is kept between calls, so a result has to be asked for again after a
 * picker changes. An unticked end date becomes NullDate in CheckedDate, while ReadDateRangePickers
 * falls back to the from-picker's month instead.
 */
#include "core/PickerValues.h"

#include "core/Calendar.h"
#include "core/Currency.h"
#include "core/CurrencyColors.h"
#include "core/CurrencyFormat.h"
#include "core/CurrencyTexts.h"
#include "core/Globals.h"
#include "core/Periods.h"

#include <QAbstractButton>
#include <QDateTimeEdit>

namespace {
// The to-picker's date while its box is ticked, else NullDate.
TDateTime CheckedDate(const QDateTimeEdit &picker, const QAbstractButton &checkBox)
{
    return checkBox.isChecked() ? PickerDate(picker) : NullDate;
}
} // namespace

TDateTime PickerDate(const QDateTimeEdit &picker)
{
    return DateTimeFromQDateTime(picker.dateTime());
}

bool IsEuroDateOfPicker(const QDateTimeEdit &picker)
{
    return IsEuroDate(PickerDate(picker));
}

bool IsEuroTransitionDateOfPicker(const QDateTimeEdit &picker)
{
    return IsEuroTransitionDate(PickerDate(picker));
}

double SecondCurrencyAmountForPicker(const QDateTimeEdit &picker, double amount)
{
    return SecondCurrencyAmountForDate(PickerDate(picker), amount);
}

double ConvertAmountBetweenPickerDates(const QDateTimeEdit &picker, TDateTime sourceDate, double amount)
{
    // The picker gives the target date: in a database of 2008, 301.26 crowns dated 2008 come back
    // as 10 euros for a picker in 2009.
    return ConvertAmountBetweenDates(sourceDate, amount, PickerDate(picker));
}

QString CurrencySymbolForPicker(const QDateTimeEdit &picker)
{
    return CurrencySymbolForDate(PickerDate(picker));
}

QString SecondCurrencySymbolForPicker(const QDateTimeEdit &picker)
{
    return SecondCurrencySymbolForDate(PickerDate(picker));
}

QString DualCurrencySymbolForPicker(const QDateTimeEdit &picker)
{
    return DualCurrencySymbolForDate(PickerDate(picker));
}

QString DualOtherSymbolForPicker(const QDateTimeEdit &picker)
{
    // DualOtherSymbol takes a euro flag and not a date, so the euro test is made here first.
    return DualOtherSymbol(IsEuroDateOfPicker(picker));
}

QString FormatAmountForPickers(const QDateTimeEdit &picker1, const QDateTimeEdit &picker2, double amount)
{
    return FormatAmountForDates(PickerDate(picker1), PickerDate(picker2), amount);
}

QString FormatPriceForPicker(const QDateTimeEdit &picker, double amount)
{
    return FormatPriceForDate(PickerDate(picker), amount);
}

QString FormatOtherPriceForPicker(const QDateTimeEdit &picker, double amount)
{
    return FormatOtherPriceForDate(PickerDate(picker), amount);
}

QString FormatUnitPriceForPicker(const QDateTimeEdit &picker, double price)
{
    return FormatDualUnitPriceForDate(PickerDate(picker), price);
}

QColor CurrencyColorForPicker(const QColor &defaultColor, const QDateTimeEdit &picker)
{
    return CurrencyColorForDate(defaultColor, PickerDate(picker));
}

QColor OtherCurrencyColorForPicker(const QColor &defaultColor, const QDateTimeEdit &picker)
{
    return OtherCurrencyColorForDate(defaultColor, PickerDate(picker));
}

QColor CurrencyColorOfPicker(const QDateTimeEdit &picker)
{
    return CurrencyColorOfDate(PickerDate(picker));
}

bool IsDateInPickerRange(const QDateTimeEdit &fromPicker, const QDateTimeEdit &toPicker,
                         const QAbstractButton &toCheckBox, TDateTime date)
{
    // Both ends belong to the range. With 10 May in the from-picker and a ticked to-picker in
    // April, To lies before From and no date passes.
    const TDateRange range = ReadDateRangePickers(fromPicker, toPicker, toCheckBox);
    return range.From <= date && date <= range.To;
}

TDateRange ReadDateRangePickers(const QDateTimeEdit &fromPicker, const QDateTimeEdit &toPicker,
                                const QAbstractButton &toCheckBox)
{
    TDateRange range;
    range.From = PickerDate(fromPicker);
    // With 15 March in the from-picker and the box unticked, the range runs from 15 March, not
    // from the first, to the end of March.
    range.To = EndOfMonth(toCheckBox.isChecked() ? PickerDate(toPicker) : range.From);
    return range;
}

TDateTime EndDateOrNull(const QDateTimeEdit &picker, const QAbstractButton &checkBox)
{
    // EndOfMonth also receives NullDate while the box is not ticked; the promised result depends
    // on it giving that value back unchanged.
    return EndOfMonth(CheckedDate(picker, checkBox));
}

QString DateRangeTextOfPickers(bool isShort, const QDateTimeEdit &fromPicker, const QDateTimeEdit &toPicker,
                               const QAbstractButton &toCheckBox)
{
    // The end date goes before the start date. Both are TDateTime, so swapping them would compile
    // unnoticed.
    return DateRangeText(isShort, CheckedDate(toPicker, toCheckBox), PickerDate(fromPicker));
}

QString DayRangeTextOfPickers(const QDateTimeEdit &fromPicker, const QDateTimeEdit &toPicker,
                              const QAbstractButton &toCheckBox)
{
    return DayRangeText(CheckedDate(toPicker, toCheckBox), PickerDate(fromPicker));
}
