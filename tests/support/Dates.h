#pragma once
// Dates of the tests, written as year, month and day: D(2011, 3, 31).

#include "db/Nulls.h"

inline TDateTime D(int year, int month, int day)
{
    return EncodeDate(year, month, day);
}
