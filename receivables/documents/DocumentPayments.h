#pragma once
// What the book entries paid of an issued or received document (a
// receivable or a liability), as the lists of both show it: paid, overdue,
// what is left, the sort keys of the two paid columns and the totals at the
// start of the opened year. The document has Payment, PaidAmount (the NULL
// amount when nothing pays it), IssueDate and MaturityDate.

#include "core/base/Money.h"
#include "core/rules/ListTexts.h"
#include "core/rules/MoneyLookups.h"
#include "core/state/OpenedYear.h"
#include "core/state/YearCurrency.h"
#include "db/Nulls.h"

// Paid exactly when what the entries paid equals the amount within 1e-9.
template <class TDoc> bool IsDocumentPaid(const TDoc &doc)
{
    return doc.PaidAmount != NullAmount && AmountsEqual(doc.PaidAmount, doc.Payment);
}

// Unpaid and today after its maturity (the maturity day is not yet overdue).
template <class TDoc> bool IsDocumentOverdue(const TDoc &doc, TDateTime today)
{
    return !IsDocumentPaid(doc) && DateOnly(today) > doc.MaturityDate;
}

// What is left to pay; NullAmount when the document is paid.
template <class TDoc> double DocumentRemainder(const TDoc &doc)
{
    return IsDocumentPaid(doc) ? NullAmount : doc.Payment - NullAmountToZero(doc.PaidAmount);
}

// The "paid" column: documents with payments first, by the paid sum.
template <class TDoc> double PaidSortKey(const TDoc &doc)
{
    return NullAmountToZero(doc.PaidAmount) + FlagSortOffset(doc.PaidAmount != NullAmount);
}

// The "left to pay" column: the not fully paid first, by the remainder.
template <class TDoc> double RemainingSortKey(const TDoc &doc)
{
    return doc.Payment - NullAmountToZero(doc.PaidAmount) + FlagSortOffset(doc.PaidAmount != doc.Payment);
}

// The sums of the listed documents, in the currency of YearStart.
struct TDocumentTotals {
    double Payment = 0;
    double Paid = 0;
    double Unpaid() const { return Payment - Paid; }

    template <class TDoc> void Add(const TDoc &doc)
    {
        Payment += ConvertAmountBetweenDates(doc.IssueDate, doc.Payment, YearStart);
        Paid += ConvertAmountBetweenDates(doc.IssueDate, NullAmountToZero(doc.PaidAmount), YearStart);
    }
};
