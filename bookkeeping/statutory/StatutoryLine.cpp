/*
 * Derives one figure from a row's two values, which must already be computed.
 */
#include "bookkeeping/statutory/StatutoryLine.h"

double AssetNetto(const TLineData &row)
{
    return row.Value1 - row.Value2;
}

double ActivitiesTotal(const TLineData &row)
{
    return row.Value1 + row.Value2;
}
