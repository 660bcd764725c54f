#pragma once
// Currency symbols, words and column captions by the opened year, a flag or
// a date. A flag isEuro always counts as euro in a euro year.

#include "db/Nulls.h"

#include <QString>

inline const QString CrownSymbol = QStringLiteral("Sk");
inline const QString EuroSymbol = QStringLiteral("€");

QString GetCurrencySymbol();
QString GetOtherCurrencySymbol();
QString GetCentName();
QString GetCentNameCapital();
QString CurrencySymbolOf(bool isCrown);
QString CurrencyWordFor(bool isEuro);

QString CurrencySymbolOfFlag(bool isEuro);
QString CurrencySymbolForDate(TDateTime date);
QString SecondCurrencySymbolOfFlag(bool isEuro);
QString SecondCurrencySymbolForDate(TDateTime date);
// What is shown and the other one, following IsDualView.
QString DualCurrencySymbol(bool isEuro);
QString DualCurrencySymbolForDate(TDateTime date);
QString DualOtherSymbol(bool isEuro);
// The hint of the currency picture of the advances and bookkeeping panels:
// empty outside 2008 and 2009, where the picture is hidden; else what a
// click on it does to IsDualView.
QString DualViewHint();

// The symbol, then "/" and the unit when there is one (€/m3).
QString UnitPriceCaption(const QString &unit, bool isEuro);
QString UnitPriceCaptionForDate(const QString &unit, TDateTime date);
QString OtherUnitPriceCaption(const QString &unit, bool isEuro);
QString OtherUnitPriceCaptionForDate(const QString &unit, TDateTime date);
QString DualUnitPriceCaption(const QString &unit, bool isEuro);
