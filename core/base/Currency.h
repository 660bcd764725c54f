#pragma once
// The change of the currency from the crown to the euro on 1 January 2009:
// the date and the rate. The currency of an amount is decided by the
// amount's own date (what the opened year adds is in YearCurrency.h).

#include "db/Nulls.h"

#include <QString>

inline constexpr TDateTime EuroDate = 39814.0; // 1 January 2009
inline constexpr double EuroRate = 30.126;     // crowns per euro

// Changeover tests.
bool IsEuroDate(TDateTime date);
bool IsEuroTransitionDate(TDateTime date); // 1.1.2008 up to the end of 31.12.2009

// Conversions; NullAmount passes unchanged.
double SkkToEur(double amount);
double EurToSkk(double amount);
double SkkToEur3(double amount); // unit prices, 3 decimals
double ConvertAmount(bool toCrowns, double amount);
double ConvertAmount3(bool toCrowns, double amount);
