#pragma once
// Sort orders of the record lists: each compares two records and gives a
// negative number, 0 or a positive number; ties are broken as named.

#include "db/tables/BookEntries.h"
#include "db/tables/Liabilities.h"
#include "db/tables/Receivables.h"

#include <algorithm>

// By EntryDate, then SequenceNr.
int CompareBookEntriesByDate(const TBookEntryRec &a, const TBookEntryRec &b);
// By IssueDate, then LiabilityId.
int CompareLiabilitiesByIssueDate(const TLiabilityRec &a, const TLiabilityRec &b);
// By IssueDate, then ReceivableId.
int CompareReceivablesByIssueDate(const TReceivableRec &a, const TReceivableRec &b);

// Sorts a list stably by one of the comparisons above.
template <class TList, class TCompare> void SortRecords(TList &list, TCompare compare)
{
    std::stable_sort(list.begin(), list.end(), [&](const auto &a, const auto &b) { return compare(a, b) < 0; });
}
