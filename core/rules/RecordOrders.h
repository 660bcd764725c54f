#pragma once
// Sort orders of the record lists: each compares two records and gives a
// negative number, 0 or a positive number; ties are broken as named. Doubles
// (amounts, dates) are compared plainly, without a tolerance.

#include "db/tables/BookEntries.h"
#include "db/tables/Liabilities.h"
#include "db/tables/Receivables.h"

#include <algorithm>

// -1, 0 or 1 as a is below, equal to or above b.
template <class T> int CompareValues(const T &a, const T &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Per-service splits by the absolute value of their amount, ascending.
int CompareSplitsByAbsAmount(const TServicePaymentRec &a, const TServicePaymentRec &b);
// By EntryDate, then SequenceNr.
int CompareBookEntriesByDate(const TBookEntryRec &a, const TBookEntryRec &b);
// By IssueDate, then LiabilityId.
int CompareLiabilitiesByIssueDate(const TLiabilityRec &a, const TLiabilityRec &b);
// By IssueDate, then ReceivableId.
int CompareReceivablesByIssueDate(const TReceivableRec &a, const TReceivableRec &b);

// Sorts a list stably by a three-way order; equal records keep their order.
template <class TList, class TCompare> void SortRecords(TList &list, TCompare compare)
{
    std::stable_sort(list.begin(), list.end(), [&](const auto &a, const auto &b) { return compare(a, b) < 0; });
}
