#pragma once
// The balances of the general ledger ("Hlavná kniha"): an account's balance
// on the side of its type, and every account's closing balance over the
// lines of a journal. The ledger's rows and the opening balances of the
// next year's file take them from here, so that the next year opens with
// what the closed year's ledger closes with.

#include "core/rules/journal/AccountTurnovers.h"
#include "core/rules/journal/JournalData.h"

#include <cstdint>
#include <map>
#include <vector>

struct TAccountRec;

// The balance of the turnovers on the side of the account's type, in cents
// (never a negative zero): debit less credit for the types of the debit
// side (IsBalanceAccountType), credit less debit for the others.
double LedgerBalance(int32_t accountType, const TTurnover &turnover);

// Every account's closing balance (by AccountId) over the lines, which hold
// the opening balances and everything up to the last day of the ledger:
// for the journal of the opened year built from every voucher of the file,
// the balances that the year's ledger closes with (a voucher dated after
// the year that gives a line on its last day included).
std::map<int32_t, double> LedgerClosingBalances(const TJournalList &lines, const std::vector<TAccountRec> &accounts);
