/*
 * Picks a text colour from the opened year, the dual view and the isEuro flag; the date forms only
 * derive that flag. Functions with a default colour return it outside 2008 and 2009.
 */
#include "core/ui/CurrencyColors.h"

#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/state/YearCurrency.h"

QColor CurrencyColor(bool isEuro, const QColor &defaultColor)
{
    if (!IsDualView)
        return IsYear2008() && isEuro ? CrownColor : defaultColor;
    if (IsYear2008())
        return isEuro ? defaultColor : CrownColor;
    // In the dual view of 2009 isEuro no longer matters: both values give EuroColor.
    return IsYear2009() ? EuroColor : defaultColor;
}

QColor CurrencyColorForDate(const QColor &defaultColor, TDateTime date)
{
    return CurrencyColor(IsEuroDate(date), defaultColor);
}

QColor OtherCurrencyColor(bool isEuro, const QColor &defaultColor)
{
    if (IsYear2008()) {
        // For 2008 in dual view with isEuro set, this gives EuroColor where CurrencyColor gives
        // the default.
        if (IsDualView)
            return isEuro ? EuroColor : defaultColor;
        return isEuro ? defaultColor : CrownColor;
    }
    return IsYear2009() && !IsDualView ? EuroColor : defaultColor;
}

QColor OtherCurrencyColorForDate(const QColor &defaultColor, TDateTime date)
{
    return OtherCurrencyColor(IsEuroDate(date), defaultColor);
}

QColor CurrencyColorOf(bool isEuro)
{
    return IsEuroSide(isEuro) ? EuroColor : CrownColor;
}

QColor CurrencyColorOfDate(TDateTime date)
{
    return CurrencyColorOf(IsEuroDate(date));
}
