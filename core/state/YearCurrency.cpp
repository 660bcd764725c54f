/*
 * Converts amounts between crowns and euro according to the opened year, which it reads from
 * YearStart on each call. The functions taking dates turn them into a euro flag with IsEuroDate
 * and pass it on; conversions to a target date end in ToTargetCurrency. Results therefore change
 * when another database is opened.
 */
#include "core/state/YearCurrency.h"

#include "core/base/Money.h"
#include "core/state/OpenedYear.h"
#include "db/tables/Pricelists.h"

namespace {
// The amount in the currency of targetDate; nothing changes in a euro year.
double ToTargetCurrency(bool isEuro, double amount, TDateTime targetDate, double (*toEuro)(double))
{
    if (IsEuroYear())
        return amount;
    // toEuro is the caller's choice of conversion: SkkToEur for amounts, SkkToEur3 for prices. The
    // way back to crowns is EurToSkk for both.
    if (IsEuroDate(targetDate))
        return isEuro ? amount : toEuro(amount);
    return isEuro ? EurToSkk(amount) : amount;
}
} // namespace

bool IsEuroYear()
{
    return IsEuroDate(YearStart);
}

bool IsEuroTransitionYear()
{
    return IsEuroTransitionDate(YearStart);
}

bool IsYear2008()
{
    return YearOf(YearStart) == 2008;
}

bool IsYear2009()
{
    return YearOf(YearStart) == 2009;
}

bool IsEuroSide(bool isEuro)
{
    return isEuro || IsEuroYear();
}

double SecondCurrencyAmount(bool isEuro, double amount)
{
    // In a euro year the amount counts as euro even when isEuro is false, as for a date before the
    // changeover.
    return ConvertAmount(IsEuroSide(isEuro), amount);
}

double SecondCurrencyAmountForDate(TDateTime date, double amount)
{
    return SecondCurrencyAmount(IsEuroDate(date), amount);
}

double SecondCurrencyAmount3(bool isEuro, double amount)
{
    return ConvertAmount3(IsEuroSide(isEuro), amount);
}

double ConvertAmount3ForDate(TDateTime date, double amount)
{
    return SecondCurrencyAmount3(IsEuroDate(date), amount);
}

double ConvertAmountToOpenedYear(TDateTime sourceDate, double amount)
{
    // YearStart is the target, so in a year that starts in crowns a euro amount becomes crowns and
    // a crown amount stays.
    return ConvertAmountBetweenDates(sourceDate, amount, YearStart);
}

int DefaultStatementRoundingPrecision()
{
    // The same values as the euroYear default in LoadDbSettings; the two must be changed together.
    return IsEuroYear() ? 1 : 10;
}

double ConvertAmountForTarget(bool isEuro, double amount, TDateTime targetDate)
{
    return ToTargetCurrency(isEuro, amount, targetDate, SkkToEur);
}

double ConvertAmountBetweenDates(TDateTime sourceDate, double amount, TDateTime targetDate)
{
    return ConvertAmountForTarget(IsEuroDate(sourceDate), amount, targetDate);
}

double ConvertOptionalAmount(bool isEuro, double amount, TDateTime targetDate)
{
    // KIndividualPrice is a marker and not a price: converting it would yield an ordinary number
    // that later comparisons no longer recognise.
    return amount == KIndividualPrice ? amount : ToTargetCurrency(isEuro, amount, targetDate, SkkToEur3);
}

double ConvertOptionalAmountForDate(TDateTime sourceDate, double amount, TDateTime targetDate)
{
    return ConvertOptionalAmount(IsEuroDate(sourceDate), amount, targetDate);
}

bool AmountsEqualAcrossCurrencies(TDateTime date1, double amount1, TDateTime date2, double amount2)
{
    // Amounts of the same currency are compared directly, so no conversion rounding can affect the
    // result. Otherwise both are taken to EuroDate, where only the crown amount is converted, and
    // in a euro year neither is.
    if (IsEuroDate(date1) == IsEuroDate(date2))
        return AmountsEqual(amount1, amount2);
    return AmountsEqual(ConvertAmountBetweenDates(date1, amount1, EuroDate),
                        ConvertAmountBetweenDates(date2, amount2, EuroDate));
}

int AmountDecimalsForDate(TDateTime date)
{
    // The opened year counts as well as the date: a crown date in a euro year still gives 2
    // decimals.
    return IsEuroSide(IsEuroDate(date)) ? 2 : 0;
}

int PriceDecimalsForDate(TDateTime date)
{
    return IsEuroSide(IsEuroDate(date)) ? 3 : 2;
}
