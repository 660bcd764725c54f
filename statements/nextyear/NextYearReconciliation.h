#pragma once
// Double entry: whether 315300 ("Pohľadávky z vyúčtovania") closes the
// year at the statement receivables still open then. A statement
// receivable posts its amount to 315300 and its payments take it off, so
// that what the account holds above them moves only by the vouchers of the
// items 7 to 9 (and by what else a user posts there). What it held above
// them as the year opened is what the year opened with to cancel of the
// unpaid prescriptions of the years before; when nothing is left above them
// at the year's end, the year's vouchers of the items 7 to 9 cancelled
// exactly that together, whether or not the file tells what it was (though
// not which service group it was of: NextYearPrescriptions.h).

#include "db/Bookkeeping.h"

#include <cstdint>

// Of the connected database of the opened year, in cents of the year's
// currency: the closing balance of 315300 as the year's ledger closes it
// (before the transition moves the balance of 315100 to it) less every
// statement receivable issued up to the year's last day, less what the
// entries dated up to that day paid of it. Reads the year's journal.
int64_t StatementReceivablesSurplusCents(TBookkeeping mode);
