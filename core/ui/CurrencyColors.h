#pragma once
// Text colours that mark amounts of the other currency in the changeover
// years 2008 and 2009.

#include "db/Nulls.h"

#include <QColor>

inline const QColor EuroColor = QColor(16, 128, 16);
inline const QColor CrownColor = QColor(7, 56, 181);

QColor CurrencyColor(bool isEuro, const QColor &defaultColor);
QColor CurrencyColorForDate(const QColor &defaultColor, TDateTime date);
QColor OtherCurrencyColor(bool isEuro, const QColor &defaultColor);
QColor OtherCurrencyColorForDate(const QColor &defaultColor, TDateTime date);
QColor CurrencyColorOf(bool isEuro);
QColor CurrencyColorOfDate(TDateTime date);
