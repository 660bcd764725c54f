#pragma once
// The year-closing check of the balances: opening balances of the accounts
// and of the money accounts against the services, the result account, the
// internal vouchers, money in transit and the services not allocated.

#include "db/Bookkeeping.h"

#include <QString>
#include <cstdint>

class TTransaction;

// Gives the warning of the double-entry journal about an account missing
// from the chart (for the caller to show under "Upozornenie"), else an empty
// text.
QString CheckBalances(TTransaction *tx, int32_t category, TBookkeeping mode);
// The advances prescribed for the service over the opened year, all owners.
double SumYearAdvancesOfService(int32_t serviceId);
