/*
 * Formats an advance amount, choosing the number format by the category of the measure type or by
 * its id.
 */
#include "core/rules/ServiceTexts.h"

#include "core/rules/HouseLookups.h"

QString FormatAdvanceAmount(bool withUnit, int32_t measureTypeId, int decimals,
                            const std::vector<TMeasureTypeRec> &measureTypes, const QString &unit, double amount)
{
    TMeasureTypeRec type;
    FindMeasureTypeById(measureTypeId, measureTypes, type);
    // In category 1, 2 decimals give the plain format and 1 decimal shows the extra ones;
    // elsewhere decimals play no part in the choice.
    bool plain = false;
    if (type.Category == 1)
        plain = decimals > 1;
    else
        plain = measureTypeId != 1 && measureTypeId != 3;
    QString text = plain ? FormatAmountF(decimals, amount) : FormatAmountShowExtraDecimals(decimals, amount);
    if (withUnit)
        text += QLatin1Char(' ') + unit;
    return text;
}
