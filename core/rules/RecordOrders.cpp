/*
 * Puts the record lists in order through three-way results that SortRecords can use. The two-key
 * orders share one template that takes the fields as member pointers, so the second field counts
 * only when the first ties.
 */
#include "core/rules/RecordOrders.h"

#include <cmath>

namespace {

// The first field that differs decides.
template <class TRec, class TFirst, class TSecond>
int CompareByFields(const TRec &a, const TRec &b, TFirst TRec::*first, TSecond TRec::*second)
{
    if (const int byFirst = CompareValues(a.*first, b.*first))
        return byFirst;
    return CompareValues(a.*second, b.*second);
}

} // namespace

int CompareSplitsByAbsAmount(const TServicePaymentRec &a, const TServicePaymentRec &b)
{
    // The sign is dropped, so -5 and 5 tie, and a stable sort leaves them in list order.
    return CompareValues(std::fabs(a.Payment), std::fabs(b.Payment));
}

int CompareBookEntriesByDate(const TBookEntryRec &a, const TBookEntryRec &b)
{
    return CompareByFields(a, b, &TBookEntryRec::EntryDate, &TBookEntryRec::SequenceNr);
}

int CompareLiabilitiesByIssueDate(const TLiabilityRec &a, const TLiabilityRec &b)
{
    return CompareByFields(a, b, &TLiabilityRec::IssueDate, &TLiabilityRec::LiabilityId);
}

int CompareReceivablesByIssueDate(const TReceivableRec &a, const TReceivableRec &b)
{
    return CompareByFields(a, b, &TReceivableRec::IssueDate, &TReceivableRec::ReceivableId);
}
