#pragma once
// Decimal rounding of amounts (DecimalRound and its modes live with the
// database layer, whose upgrade steps round too).

#include "db/DecimalRound.h"

// The rounding of every amount: half away from zero.
double RoundAmount(int decimals, double x);

// The value rounded, ties away from zero, to a whole multiple of step
// (step must not be 0).
double RoundToStep(double step, double value);
