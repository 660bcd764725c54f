#pragma once
// A period of days: from the first to the last, both included.

#include "db/Nulls.h"

struct TDateRange {
    TDateTime From = NullDate;
    TDateTime To = NullDate;
};
