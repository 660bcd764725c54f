#pragma once
// Readings, room parameters and consumptions are rounded to the decimals of
// their meter type.

#include "core/Rounding.h"

#include <cstdint>

// x rounded to the DecimalPlaces of the meter type with that id in the list
// (records with MeasureTypeId and DecimalPlaces); an id not in the list
// rounds to whole numbers.
template <class TList> double RoundByMeasurePrecision(int32_t measureTypeId, const TList &list, double x)
{
    for (const auto &type : list)
        if (type.MeasureTypeId == measureTypeId)
            return RoundAmount(type.DecimalPlaces, x);
    return RoundAmount(0, x);
}
