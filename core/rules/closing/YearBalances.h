#pragma once
// The share of the opening balances that belongs to the allocated services:
// what vouchers of other years moved between the years, less what the
// receivables of earlier periods still owe.

#include "db/Bookkeeping.h"

double ComputeYearBalances(TBookkeeping mode);
