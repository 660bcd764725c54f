#pragma once
// The change of the currency from the crown to the euro on 1 January 2009.
// The currency of an amount is decided by the amount's own date; in a
// database whose year starts in the euro era every amount is euro.

#include "db/Nulls.h"

#include <QString>

inline constexpr TDateTime EuroDate = 39814.0; // 1 January 2009
inline constexpr double EuroRate = 30.126;     // crowns per euro

// Changeover tests.
bool IsEuroDate(TDateTime date);
bool IsEuroTransitionDate(TDateTime date); // 1.1.2008 up to the end of 31.12.2009
bool IsEuroYear();
bool IsEuroTransitionYear();
bool IsYear2008();
bool IsYear2009();
// The euro side: a euro flag (or date test), or any amount of a euro year.
bool IsEuroSide(bool isEuro);

// Conversions; NullAmount passes unchanged.
double SkkToEur(double amount);
double EurToSkk(double amount);
double SkkToEur3(double amount); // unit prices, 3 decimals
double ConvertAmount(bool toCrowns, double amount);
double ConvertAmount3(bool toCrowns, double amount);
double SecondCurrencyAmount(bool isEuro, double amount);
double SecondCurrencyAmountForDate(TDateTime date, double amount);
double SecondCurrencyAmount3(bool isEuro, double amount);
double ConvertAmount3ForDate(TDateTime date, double amount);
double ConvertAmountForTarget(bool isEuro, double amount, TDateTime targetDate);
double ConvertAmountBetweenDates(TDateTime sourceDate, double amount, TDateTime targetDate);
double ConvertAmountToOpenedYear(TDateTime sourceDate, double amount);
// -1 (no price) stays as it is.
double ConvertOptionalAmount(bool isEuro, double amount, TDateTime targetDate);
double ConvertOptionalAmountForDate(TDateTime sourceDate, double amount, TDateTime targetDate);
bool AmountsEqualAcrossCurrencies(TDateTime date1, double amount1, TDateTime date2, double amount2);

// Replaces the Payment of every per-service split of the list by its
// amount in the currency of targetDate; a missing list does nothing.
template <class TList> void ConvertListAmountsBetweenDates(TList *list, TDateTime sourceDate, TDateTime targetDate)
{
    if (!list)
        return;
    for (auto &split : *list)
        split.Payment = ConvertAmountBetweenDates(sourceDate, split.Payment, targetDate);
}

template <class TList> void ConvertListAmountsBetweenDates2(TList *list, TDateTime sourceDate, TDateTime targetDate)
{
    ConvertListAmountsBetweenDates(list, sourceDate, targetDate);
}

// Decimals shown: amounts 2 on the euro side, else 0 (whole crowns); prices
// 3 on the euro side, else 2.
int AmountDecimalsForDate(TDateTime date);
int PriceDecimalsForDate(TDateTime date);
// Default of the statement rounding, in hundredths.
int DefaultStatementRoundingPrecision();
