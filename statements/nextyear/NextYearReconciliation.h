#pragma once
// Double entry: whether 315300 ("Pohľadávky z vyúčtovania") opens and
// closes the year at the statement receivables open then. A statement
// receivable posts its amount to 315300 and its payments take it off, so
// that what the account holds above them moves only by the vouchers of the
// items 7 to 9 (and by what else a user posts there). What it held above
// them as the year opened is what the year opened with to cancel of the
// unpaid prescriptions of the years before; when nothing is left above them
// at the year's end, the year's vouchers of the items 7 to 9 cancelled
// exactly that together, whether or not the file tells what it was (though
// not which service group it was of: NextYearPrescriptions.h). Both are
// told by the receivables as the entries pay them: a payment of a
// statement receivable that is not paired to it takes its amount off
// 315300 and leaves the receivable open, so that the older prescriptions
// still on the account look like that receivable. Where 315300 opened at
// the receivables open on 1 January, the year opened with nothing to
// cancel, as far as the payments before the year are paired (one left
// unpaired there hides as much of the opening); a payment left unpaired in
// the year then leaves the account below them at its end, not level.

#include "db/Bookkeeping.h"

#include <cstdint>

// Of the connected database of the opened year, in cents of the year's
// currency: the closing balance of 315300 as the year's ledger closes it
// (before the transition moves the balance of 315100 to it) less every
// statement receivable issued up to the year's last day, less what the
// entries dated up to that day paid of it. Reads the year's journal.
int64_t StatementReceivablesSurplusCents(TBookkeeping mode);

// The opening balance of 315300 in the connected year's file.
double StatementReceivablesOpening();

// Of the connected database of the opened year, in cents of the year's
// currency: the opening balance of 315300 less every statement receivable
// issued before the year's first day, less what the entries dated before
// that day paid of it: what the account opened with above the receivables
// open on 1 January.
int64_t StatementReceivablesOpeningSurplusCents();
