/*
 * Reads the dates and check boxes of a form's pickers and hands plain values to the date, currency
 * and text rules, keeping no state of its own. Functions on a single picker pass its date straight
 * on. Those on a period treat the to-picker as absent while its box is unticked, either through
 * CheckedDate, which then gives NullDate, or in ReadDateRangePickers, which falls back to the
 * from-picker's month.
 */
#include "core/ui/PickerValues.h"

#include "core/base/Calendar.h"
#include "core/base/Periods.h"
#include "core/rules/CurrencyFormat.h"
#include "core/rules/CurrencyTexts.h"
#include "core/state/OpenedYear.h"
#include "core/state/YearCurrency.h"
#include "core/ui/CurrencyColors.h"
#include "core/ui/DatePicker.h"

#include <QAbstractButton>

namespace {
// The to-picker's date while its box is ticked, else NullDate.
TDateTime CheckedDate(const TDatePicker &picker, const QAbstractButton &checkBox)
{
    return checkBox.isChecked() ? picker.Date() : NullDate;
}
} // namespace

bool IsEuroDateOfPicker(const TDatePicker &picker)
{
    return IsEuroDate(picker.Date());
}

bool IsEuroTransitionDateOfPicker(const TDatePicker &picker)
{
    return IsEuroTransitionDate(picker.Date());
}

double SecondCurrencyAmountForPicker(const TDatePicker &picker, double amount)
{
    return SecondCurrencyAmountForDate(picker.Date(), amount);
}

double ConvertAmountBetweenPickerDates(const TDatePicker &picker, TDateTime sourceDate, double amount)
{
    // The picker holds the target date, so it goes last, after the source date and the amount.
    return ConvertAmountBetweenDates(sourceDate, amount, picker.Date());
}

QString CurrencySymbolForPicker(const TDatePicker &picker)
{
    return CurrencySymbolForDate(picker.Date());
}

QString SecondCurrencySymbolForPicker(const TDatePicker &picker)
{
    return SecondCurrencySymbolForDate(picker.Date());
}

QString DualCurrencySymbolForPicker(const TDatePicker &picker)
{
    return DualCurrencySymbolForDate(picker.Date());
}

QString DualOtherSymbolForPicker(const TDatePicker &picker)
{
    // The rule takes the answer whether the date is a euro date, not the date itself.
    return DualOtherSymbol(IsEuroDateOfPicker(picker));
}

QString FormatAmountForPickers(const TDatePicker &picker1, const TDatePicker &picker2, double amount)
{
    return FormatAmountForDates(picker1.Date(), picker2.Date(), amount);
}

QString FormatPriceForPicker(const TDatePicker &picker, double amount)
{
    return FormatPriceForDate(picker.Date(), amount);
}

QString FormatOtherPriceForPicker(const TDatePicker &picker, double amount)
{
    return FormatOtherPriceForDate(picker.Date(), amount);
}

QString FormatUnitPriceForPicker(const TDatePicker &picker, double price)
{
    return FormatDualUnitPriceForDate(picker.Date(), price);
}

QColor CurrencyColorForPicker(const QColor &defaultColor, const TDatePicker &picker)
{
    return CurrencyColorForDate(defaultColor, picker.Date());
}

QColor OtherCurrencyColorForPicker(const QColor &defaultColor, const TDatePicker &picker)
{
    return OtherCurrencyColorForDate(defaultColor, picker.Date());
}

QColor CurrencyColorOfPicker(const TDatePicker &picker)
{
    return CurrencyColorOfDate(picker.Date());
}

bool IsDateInPickerRange(const TDatePicker &fromPicker, const TDatePicker &toPicker, const QAbstractButton &toCheckBox,
                         TDateTime date)
{
    // Both ends belong to the range. When the to-picker's month lies before the from date the ends
    // are not swapped and no date fits: from 15 May with a to-picker in March gives To 31 March.
    const TDateRange range = ReadDateRangePickers(fromPicker, toPicker, toCheckBox);
    return range.From <= date && date <= range.To;
}

TDateRange ReadDateRangePickers(const TDatePicker &fromPicker, const TDatePicker &toPicker,
                                const QAbstractButton &toCheckBox)
{
    TDateRange range;
    range.From = fromPicker.Date();
    // From keeps its day while To moves to a month's end: 15 March with the box unticked gives 15
    // to 31 March, and with the box ticked and 10 May chosen, 15 March to 31 May.
    range.To = EndOfMonth(toCheckBox.isChecked() ? toPicker.Date() : range.From);
    return range;
}

TDateTime EndDateOrNull(const TDatePicker &picker, const QAbstractButton &checkBox)
{
    // With the box unticked EndOfMonth receives NullDate, so the promised NullDate result rests on
    // it handing that value back unchanged.
    return EndOfMonth(CheckedDate(picker, checkBox));
}

QString DateRangeTextOfPickers(bool isShort, const TDatePicker &fromPicker, const TDatePicker &toPicker,
                               const QAbstractButton &toCheckBox)
{
    // The end date goes first and the start second, the reverse of this function's own parameters;
    // both are dates, so the compiler would not notice a swap.
    return DateRangeText(isShort, CheckedDate(toPicker, toCheckBox), fromPicker.Date());
}

QString DayRangeTextOfPickers(const TDatePicker &fromPicker, const TDatePicker &toPicker,
                              const QAbstractButton &toCheckBox)
{
    // Here too the end date comes before the start.
    return DayRangeText(CheckedDate(toPicker, toCheckBox), fromPicker.Date());
}
