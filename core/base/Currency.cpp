/*
 * Converts amounts between crowns and euros and places dates around the changeover. Every
 * conversion ends in Convert, which divides or multiplies by EuroRate and rounds the result.
 */
#include "core/base/Currency.h"

#include "core/base/Money.h"
#include "core/base/Rounding.h"

namespace {
const TDateTime KTransitionStart = 39448.0; // 1 January 2008
const TDateTime KTransitionEnd = 40179.0;   // 1 January 2010

double Convert(double amount, int decimals, bool toCrowns)
{
    // Tested before the arithmetic, which could turn the marker into an ordinary-looking amount.
    if (amount == NullAmount)
        return amount;
    return RoundAmount(decimals, toCrowns ? amount * EuroRate : amount / EuroRate);
}
} // namespace

bool IsEuroDate(TDateTime date)
{
    return date >= EuroDate;
}

bool IsEuroTransitionDate(TDateTime date)
{
    // The end is exclusive, so any hour of 31 December 2009 still counts.
    return date >= KTransitionStart && date < KTransitionEnd;
}

double SkkToEur(double amount)
{
    return Convert(amount, 2, false);
}

double EurToSkk(double amount)
{
    return Convert(amount, 2, true);
}

double SkkToEur3(double amount)
{
    return Convert(amount, 3, false);
}

double ConvertAmount(bool toCrowns, double amount)
{
    return toCrowns ? EurToSkk(amount) : SkkToEur(amount);
}

double ConvertAmount3(bool toCrowns, double amount)
{
    // Only the euro result has 3 decimals; crowns keep 2.
    return toCrowns ? EurToSkk(amount) : SkkToEur3(amount);
}
