#pragma once
// Reading what the owner balance needs from the open database: every
// ownership with its room, entrance and owner's address in the report's
// order, the advance plans with their lines, and the receivables of the
// bookkeeping mode paid by the journal's entries up to a date.

#include "bookkeeping/reports/OwnerBalanceRows.h"
#include "db/Bookkeeping.h"

std::vector<TOwnerBalanceOwner> LoadOwnerBalanceOwners();
// The plans and their lines; the receivables only with includeReceivables,
// their PaidAmount by the entries dated on or before paidUpTo.
TOwnerBalanceSource LoadOwnerBalanceSource(TBookkeeping mode, const std::vector<TBookEntryRec> &entries,
                                           bool includeReceivables, TDateTime paidUpTo);
