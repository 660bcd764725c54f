/*
 * Rounds a value to the decimals of its meter type, which is first looked up by id.
 */
#include "core/MeasureRounding.h"

#include "core/HouseLookups.h"
#include "core/Rounding.h"

double RoundByMeasurePrecision(int32_t measureTypeId, const std::vector<TMeasureTypeRec> &list, double x)
{
    TMeasureTypeRec type;
    FindMeasureTypeById(measureTypeId, list, type);
    return RoundAmount(type.DecimalPlaces, x);
}
