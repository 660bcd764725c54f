/*
 * Changes the order and numbers of stored entries. A move first swaps two numbers in memory and
 * then leaves the writing to SortAndRenumberVouchers, which ReadJournalEntries also uses for an
 * old numbering. A deletion shifts the later numbers itself and leaves the caller's list
 * unchanged, so the list has to be read again afterwards.
 */
#include "bookkeeping/journal/JournalWriters.h"

#include "db/Transaction.h"

#include <algorithm>

void DeleteJournalEntry(TTransaction *tx, const std::vector<TBookEntryRec> &entries, const TBookEntryRec &entry)
{
    InTransaction(tx, [&] {
        DeleteBookEntry(tx, entry);
        const int year = YearOf(entry.EntryDate);
        std::vector<const TBookEntryRec *> later;
        for (const TBookEntryRec &e : entries)
            if (e.BookEntryId != entry.BookEntryId && YearOf(e.EntryDate) == year && e.SequenceNr > entry.SequenceNr)
                later.push_back(&e);
        // Lowest first, so that each number is free before the next entry takes it: after 5 is
        // deleted, 6 becomes 5 and then 7 becomes 6.
        std::sort(later.begin(), later.end(),
                  [](const TBookEntryRec *a, const TBookEntryRec *b) { return a->SequenceNr < b->SequenceNr; });
        for (const TBookEntryRec *e : later)
            UpdateBookEntryNumbers(tx, e->BookEntryId, e->SequenceNr - 1, 0);
    });
}

bool SwapWithNeighbourOfDay(std::vector<TBookEntryRec> &entries, int32_t bookEntryId, bool up)
{
    const auto selected = std::find_if(entries.begin(), entries.end(),
                                       [&](const TBookEntryRec &e) { return e.BookEntryId == bookEntryId; });
    if (selected == entries.end())
        return false;
    // The neighbour is found by number, not by position in the list, so a gap in the numbers
    // counts as no neighbour.
    const int32_t wanted = selected->SequenceNr + (up ? -1 : 1);
    const auto neighbour = std::find_if(entries.begin(), entries.end(), [&](const TBookEntryRec &e) {
        return e.SequenceNr == wanted && e.EntryDate == selected->EntryDate;
    });
    if (neighbour == entries.end())
        return false;
    std::swap(neighbour->SequenceNr, selected->SequenceNr);
    return true;
}

TRenumbered MoveJournalEntry(TTransaction *tx, TBookkeeping mode, const std::vector<TBankAccountRec> &bankAccounts,
                             std::vector<TBookEntryRec> &entries, int32_t bookEntryId, bool up)
{
    if (!SwapWithNeighbourOfDay(entries, bookEntryId, up))
        return {};
    return SortAndRenumberVouchers(tx, mode, bankAccounts, entries);
}

// Only the front entry is tested, and an empty journal needs no renumbering.
bool HasOldNumbering(const std::vector<TBookEntryRec> &entries)
{
    return !entries.empty() && entries.front().SequenceNr < 10000;
}

TRenumbered ReadJournalEntries(TTransaction *tx, const TJournalReaders &readers,
                               const std::vector<TBankAccountRec> &bankAccounts, std::vector<TBookEntryRec> &entries)
{
    entries.clear();
    readers.Entries(&entries);
    if (!HasOldNumbering(entries))
        return {true, QString()};
    TRenumbered outcome = SortAndRenumberVouchers(tx, readers.Mode, bankAccounts, entries);
    // Read again whatever the outcome, so the list holds what is stored even when the renumbering
    // failed.
    entries.clear();
    readers.Entries(&entries);
    return outcome;
}

// The new value comes from the entry passed in, which stays unchanged; a second call with the same
// copy writes the same value again.
void ToggleJournalMark(TTransaction *tx, const TBookEntryRec &entry)
{
    UpdateBookEntryMarked(tx, entry.BookEntryId, !entry.IsMarked);
}
