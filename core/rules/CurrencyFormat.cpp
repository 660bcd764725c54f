/*
 * Formats amounts and prices with the decimals of their currency and, for some of them, converts
 * to the other currency first. A date becomes a euro flag, and IsEuroSide widens the flag so that
 * a euro year counts as euro whatever the date. Converting functions therefore take amounts of a
 * euro year as euros.
 */
#include "core/rules/CurrencyFormat.h"

#include "core/base/AmountFormat.h"
#include "core/base/Money.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/state/YearCurrency.h"

namespace {
bool EuroSideOfDate(TDateTime date)
{
    return IsEuroSide(IsEuroDate(date));
}
} // namespace

QString FormatAmountByFlag(bool isEuro, double amount)
{
    return FormatAmountF(IsEuroSide(isEuro) ? 2 : 0, amount);
}

QString FormatAmountForDate(TDateTime date, double amount)
{
    return FormatAmountByFlag(IsEuroDate(date), amount);
}

QString FormatConvertedAmount(TDateTime date, double amount)
{
    // In a euro year each amount becomes crowns. In a crown year an amount of a euro date is in
    // euros already and stays as it is.
    if (IsDualView) {
        if (IsEuroYear())
            amount = EurToSkk(amount);
        else if (!IsEuroDate(date))
            amount = SkkToEur(amount);
    }
    return FormatAmountN(2, amount);
}

QString FormatConvertedAmountOrEmpty(TDateTime date, double amount)
{
    // Zero is tested before the conversion.
    return IsZeroAmount(amount) ? QString() : FormatConvertedAmount(date, amount);
}

QString FormatAmountForDates(TDateTime date1, TDateTime date2, double amount)
{
    return FormatAmountN(IsEuroSide(IsEuroDate(date1) || IsEuroDate(date2)) ? 2 : 0, amount);
}

QString FormatPriceForDate(TDateTime date, double amount)
{
    if (!IsDualView)
        return FormatAmountN(EuroSideOfDate(date) ? 2 : 0, amount);
    if (IsEuroYear())
        return FormatAmountN(0, EurToSkk(amount));
    return FormatAmountN(2, IsEuroDate(date) ? amount : SkkToEur(amount));
}

// Shows the currency that FormatPriceForDate leaves out: with the dual view on, a crown price in a
// crown year appears there in euros and here unconverted, without decimals.
QString FormatOtherPriceForDate(TDateTime date, double amount)
{
    if (!IsDualView)
        return FormatAmountN(2, EuroSideOfDate(date) ? EurToSkk(amount) : SkkToEur(amount));
    if (IsEuroYear())
        return FormatAmountN(2, amount);
    if (IsEuroDate(date))
        return FormatAmountN(2, EurToSkk(amount));
    return FormatAmountN(0, amount);
}

QString FormatUnitPriceByFlag(bool isEuro, double price)
{
    return FormatAmountF(IsEuroSide(isEuro) ? 3 : 2, price);
}

QString FormatUnitPriceForDate(TDateTime date, double price)
{
    return FormatUnitPriceByFlag(IsEuroDate(date), price);
}

QString FormatUnitPrice2ByFlag(bool isEuro, double price)
{
    // The decimals of FormatUnitPriceByFlag turned round; the price itself is not converted.
    return FormatAmountF(IsEuroSide(isEuro) ? 2 : 3, price);
}

QString FormatUnitPrice2ForDate(TDateTime date, double price)
{
    return FormatUnitPrice2ByFlag(IsEuroDate(date), price);
}

QString FormatDualUnitPriceForDate(TDateTime date, double price)
{
    if (!IsDualView)
        return FormatUnitPriceForDate(date, price);
    if (IsEuroYear())
        return FormatAmountF(2, EurToSkk(price));
    return FormatAmountF(3, IsEuroDate(date) ? price : SkkToEur3(price));
}
