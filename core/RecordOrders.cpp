/*
 * Orders records by date and, on equal dates, by a number or id, so that the order does not depend
 * on how the list was filled.
 */
#include "core/RecordOrders.h"

namespace {

template <class T> int Sign(const T &a, const T &b)
{
    // Comparing instead of subtracting keeps differences within a day, as 0.5 would become 0 in an
    // int, and cannot overflow.
    return a < b ? -1 : (b < a ? 1 : 0);
}

template <class T> int ThenBy(int first, const T &a, const T &b)
{
    return first != 0 ? first : Sign(a, b);
}

} // namespace

int CompareBookEntriesByDate(const TBookEntryRec &a, const TBookEntryRec &b)
{
    return ThenBy(Sign(a.EntryDate, b.EntryDate), a.SequenceNr, b.SequenceNr);
}

int CompareLiabilitiesByIssueDate(const TLiabilityRec &a, const TLiabilityRec &b)
{
    return ThenBy(Sign(a.IssueDate, b.IssueDate), a.LiabilityId, b.LiabilityId);
}

int CompareReceivablesByIssueDate(const TReceivableRec &a, const TReceivableRec &b)
{
    return ThenBy(Sign(a.IssueDate, b.IssueDate), a.ReceivableId, b.ReceivableId);
}
