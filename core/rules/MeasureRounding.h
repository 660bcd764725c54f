#pragma once
// Readings, room parameters and consumptions are rounded to the decimals of
// their meter type.

#include "db/tables/MeasureTypes.h"

#include <cstdint>
#include <vector>

// x rounded to the DecimalPlaces of the meter type with that id in the
// list; an id not in the list rounds to whole numbers.
double RoundByMeasurePrecision(int32_t measureTypeId, const std::vector<TMeasureTypeRec> &list, double x);
