#include "core/base/Rounding.h"

double RoundAmount(int decimals, double x)
{
    return DecimalRound(x, decimals, rmHalfAwayFromZero);
}

double RoundToStep(double step, double value)
{
    // The product is brought back to the decimals of the step, so 0.1 * 123
    // gives 12.3 and not 12.300000000000001.
    return RoundAmount(DecimalPlacesOf(step), step * RoundAmount(0, value / step));
}
