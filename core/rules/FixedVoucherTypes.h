#pragma once
// The voucher types of double entry: the rows that a new database holds
// under their numbers 0 to 10 (db/FixedRows.h names them), and that units
// of work write by their numbers (the bank statement import the bank
// receipt and expense, the bulk advance payments the bank receipt, the
// transition the other receivable of the statement receivables). A file
// may lack one; a unit of work that needs it is refused, the type named in
// Slovak, before it writes anything, as for the fixed items
// (FixedPurposes.h). Single entry has no voucher types (its records carry
// 0): nothing is missing there.

#include "db/Bookkeeping.h"
#include "db/FixedRows.h"

#include <QString>
#include <cstdint>
#include <vector>

// The name that a new double-entry database gives the voucher type id;
// empty for a number that is no voucher type.
QString FixedVoucherTypeName(int32_t id);

// Why a unit of work that writes vouchers of the types ids cannot run on
// the open database of the mode: the first of them that its voucher types
// lack, named; empty when it holds them all, and in single entry.
QString MissingVoucherTypeText(TBookkeeping mode, const std::vector<int32_t> &ids);
