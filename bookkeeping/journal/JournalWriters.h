#pragma once
// What the money journal writes itself (the entries are written by their
// dialog): a deletion with the renumbering of its year, a move within a
// day, the reading of the journal that renumbers an old numbering, and the
// mark. Each runs as one unit of work on the caller's transaction; a
// database error rolls it back whole and propagates (the renumbering
// reports it in its result).

#include "bookkeeping/journal/JournalColumns.h"
#include "core/rules/renumbering/Renumbering.h"

class TTransaction;

// Deletes the entry; every entry of the list in the same calendar year
// with a greater SequenceNr moves down by one.
void DeleteJournalEntry(TTransaction *tx, const std::vector<TBookEntryRec> &entries, const TBookEntryRec &entry);

// The neighbour of the entry within its day takes its place (up: the one
// before it, down: the one after it); false when there is none. The list
// is changed in memory only.
bool SwapWithNeighbourOfDay(std::vector<TBookEntryRec> &entries, int32_t bookEntryId, bool up);
// Swaps as above and writes the new order with its cash and internal
// voucher numbers (SortAndRenumberVouchers). Not Done and no text when
// there is no neighbour.
TRenumbered MoveJournalEntry(TTransaction *tx, TBookkeeping mode, const std::vector<TBankAccountRec> &bankAccounts,
                             std::vector<TBookEntryRec> &entries, int32_t bookEntryId, bool up);

// Reads the entries; a journal numbered before the numbers carried their
// year (the first SequenceNr below 10000) is renumbered silently and read
// again.
TRenumbered ReadJournalEntries(TTransaction *tx, const TJournalReaders &readers,
                               const std::vector<TBankAccountRec> &bankAccounts, std::vector<TBookEntryRec> &entries);
bool HasOldNumbering(const std::vector<TBookEntryRec> &entries);

// The entry's mark flipped.
void ToggleJournalMark(TTransaction *tx, const TBookEntryRec &entry);
