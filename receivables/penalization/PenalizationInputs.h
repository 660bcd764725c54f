#pragma once
// The lists of the open database that the penalization reads, in the
// bookkeeping mode given: book entries and receivables of the money journal
// (single entry) or the vouchers (double entry).

#include "db/Bookkeeping.h"
#include "receivables/penalization/engine/PenalInputs.h"

void LoadPenalInputs(TBookkeeping mode, TPenalInputs &inputs);
