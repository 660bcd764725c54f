/*
 * Rounds a value to the number of decimals its meter type carries, looking the type up on each
 * call.
 */
#include "core/rules/MeasureRounding.h"

#include "core/base/Rounding.h"
#include "core/rules/HouseLookups.h"

double RoundByMeasurePrecision(int32_t measureTypeId, const std::vector<TMeasureTypeRec> &list, double x)
{
    TMeasureTypeRec type;
    FindMeasureTypeById(measureTypeId, list, type);
    return RoundAmount(type.DecimalPlaces, x);
}
