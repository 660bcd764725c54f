#pragma once
// Amount texts by currency: the decimals follow the side of the changeover
// (euro side: a euro year or a euro date), and with IsDualView on some of
// them show the amount converted to the other currency.

#include "db/Nulls.h"

#include <QString>

QString FormatAmountByFlag(bool isEuro, double amount);
QString FormatAmountForDate(TDateTime date, double amount);
QString FormatConvertedAmount(TDateTime date, double amount);
QString FormatConvertedAmountOrEmpty(TDateTime date, double amount);
QString FormatAmountForDates(TDateTime date1, TDateTime date2, double amount);
QString FormatPriceForDate(TDateTime date, double amount);
QString FormatOtherPriceForDate(TDateTime date, double amount);
QString FormatUnitPriceByFlag(bool isEuro, double price);
QString FormatUnitPriceForDate(TDateTime date, double price);
QString FormatUnitPrice2ByFlag(bool isEuro, double price);
QString FormatUnitPrice2ForDate(TDateTime date, double price);
QString FormatDualUnitPriceForDate(TDateTime date, double price);
