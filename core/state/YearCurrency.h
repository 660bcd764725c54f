#pragma once
// Amounts in the currency of the opened year: in the changeover years 2008
// and 2009 an amount is converted between crowns and euro by the date it
// belongs to and the date it is shown at; in a euro year nothing changes.

#include "core/base/Currency.h"
#include "db/Nulls.h"

// The currency of the opened year.
bool IsEuroYear();
bool IsEuroTransitionYear();
bool IsYear2008();
bool IsYear2009();
// The euro side: a euro flag (or date test), or any amount of a euro year.
bool IsEuroSide(bool isEuro);
double SecondCurrencyAmount(bool isEuro, double amount);
double SecondCurrencyAmountForDate(TDateTime date, double amount);
double SecondCurrencyAmount3(bool isEuro, double amount);
double ConvertAmount3ForDate(TDateTime date, double amount);
double ConvertAmountToOpenedYear(TDateTime sourceDate, double amount);
// Default of the statement rounding, in hundredths.
int DefaultStatementRoundingPrecision();

// An amount in the currency of a target date (in a database whose year
// starts in the euro era every amount is euro); NullAmount passes unchanged.
double ConvertAmountForTarget(bool isEuro, double amount, TDateTime targetDate);
double ConvertAmountBetweenDates(TDateTime sourceDate, double amount, TDateTime targetDate);
// A price; an individual one (KIndividualPrice) stays as it is.
double ConvertOptionalAmount(bool isEuro, double amount, TDateTime targetDate);
double ConvertOptionalAmountForDate(TDateTime sourceDate, double amount, TDateTime targetDate);
bool AmountsEqualAcrossCurrencies(TDateTime date1, double amount1, TDateTime date2, double amount2);
// Decimals shown: amounts 2 on the euro side, else 0 (whole crowns); prices
// 3 on the euro side, else 2.
int AmountDecimalsForDate(TDateTime date);
int PriceDecimalsForDate(TDateTime date);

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
