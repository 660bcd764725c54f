/*
 * Chooses currency symbols, words and column captions from the opened year, a flag or a date. The
 * functions taking a date turn it into a flag and pass it on, and the captions add the unit to the
 * symbol found for the flag. The Dual functions give the same symbols as the plain ones until
 * IsDualView is on.
 */
#include "core/rules/CurrencyTexts.h"

#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/state/YearCurrency.h"

namespace {
QString WithUnit(const QString &symbol, const QString &unit)
{
    return unit.isEmpty() ? symbol : symbol + QLatin1Char('/') + unit;
}
} // namespace

QString GetCurrencySymbol()
{
    return IsEuroYear() ? EuroSymbol : CrownSymbol;
}

QString GetOtherCurrencySymbol()
{
    return IsEuroYear() ? CrownSymbol : EuroSymbol;
}

QString GetCentName()
{
    return IsEuroYear() ? QStringLiteral("cent") : QStringLiteral("halier");
}

QString GetCentNameCapital()
{
    return IsEuroYear() ? QStringLiteral("Cent") : QStringLiteral("Halier");
}

QString CurrencySymbolOf(bool isCrown)
{
    // This flag has the opposite sense of isEuro, and the opened year plays no part.
    return isCrown ? CrownSymbol : EuroSymbol;
}

QString CurrencyWordFor(bool isEuro)
{
    return IsEuroSide(isEuro) ? QStringLiteral("Eur") : CrownSymbol;
}

QString CurrencySymbolOfFlag(bool isEuro)
{
    return IsEuroSide(isEuro) ? EuroSymbol : CrownSymbol;
}

QString CurrencySymbolForDate(TDateTime date)
{
    return CurrencySymbolOfFlag(IsEuroDate(date));
}

QString SecondCurrencySymbolOfFlag(bool isEuro)
{
    return IsEuroSide(isEuro) ? CrownSymbol : EuroSymbol;
}

QString SecondCurrencySymbolForDate(TDateTime date)
{
    return SecondCurrencySymbolOfFlag(IsEuroDate(date));
}

QString DualCurrencySymbol(bool isEuro)
{
    if (!IsDualView)
        return CurrencySymbolOfFlag(isEuro);
    // With the dual view on isEuro is ignored and the year alone decides: crowns in a euro year,
    // euros in any other.
    return IsEuroYear() ? CrownSymbol : EuroSymbol;
}

QString DualCurrencySymbolForDate(TDateTime date)
{
    return DualCurrencySymbol(IsEuroDate(date));
}

QString DualOtherSymbol(bool isEuro)
{
    if (!IsDualView)
        return SecondCurrencySymbolOfFlag(isEuro);
    // The reverse of DualCurrencySymbol in both views, so the two symbols differ.
    return IsEuroYear() ? EuroSymbol : CrownSymbol;
}

QString DualViewHint()
{
    if (!IsYear2008() && !IsYear2009())
        return QString();
    // The action is what a click will do, not the present state: in 2008 with the view off the
    // hint reads "Zapnúť zobrazenie Sk v Eur".
    const QString action = IsDualView ? QStringLiteral("Vypnúť") : QStringLiteral("Zapnúť");
    const QString view = IsYear2008() ? QStringLiteral("Sk v Eur") : QStringLiteral("Eur v Sk");
    return action + QStringLiteral(" zobrazenie ") + view;
}

QString UnitPriceCaption(const QString &unit, bool isEuro)
{
    return WithUnit(CurrencySymbolOfFlag(isEuro), unit);
}

QString UnitPriceCaptionForDate(const QString &unit, TDateTime date)
{
    return UnitPriceCaption(unit, IsEuroDate(date));
}

QString OtherUnitPriceCaption(const QString &unit, bool isEuro)
{
    return WithUnit(SecondCurrencySymbolOfFlag(isEuro), unit);
}

QString OtherUnitPriceCaptionForDate(const QString &unit, TDateTime date)
{
    return OtherUnitPriceCaption(unit, IsEuroDate(date));
}

QString DualUnitPriceCaption(const QString &unit, bool isEuro)
{
    return WithUnit(DualCurrencySymbol(isEuro), unit);
}
