#pragma once
// Next free numbers and sums over the documents of a list. Written once for
// every record type that carries the fields they read (book entries, bank
// accounts, liabilities and receivables of both modes, per-service splits,
// the penalization rows), so the twins of the two bookkeeping modes share
// them.

#include "core/base/RecordLookups.h"
#include "core/rules/DocNumbers.h"

#include <QString>
#include <algorithm>
#include <cstdint>

// The statement period of a date for the bank account of that id.
template <class TBankAccounts>
int StatementPeriodNumber(int32_t bankAccountId, const TBankAccounts &bankAccounts, TDateTime date)
{
    const auto account = FindFirst(bankAccounts, [&](const auto &a) { return a.BankAccountId == bankAccountId; });
    return StatementPeriodOfFrequency(account ? account->Frequency : 0, date);
}

// The number of a new book entry dated `date` in the book of bankAccountId,
// the numbering settings left as they are (a dialog that stores the number
// only later widens InternalDigits with its save).
template <class TBankAccounts, class TBookEntries>
int32_t NextVoucherNumberKeepingDigits(int32_t bankAccountId, bool isIncome, const TBankAccounts &bankAccounts,
                                       const TBookEntries &bookEntries, TDateTime date)
{
    const int year = YearOf(date);
    const auto highest = [&](auto counts) {
        int32_t top = 0;
        for (const auto &e : bookEntries)
            if (e.BankAccountId == bankAccountId && YearOf(e.EntryDate) == year && counts(e))
                top = std::max(top, e.VoucherNr);
        return top;
    };
    if (IsBankAccountId(bankAccountId)) {
        const int period = StatementPeriodNumber(bankAccountId, bankAccounts, date);
        const int32_t top = highest([&](const auto &e) { return SplitDocNumber(e.VoucherNr).High == period; });
        return JoinDocNumber(period, CheckedDocSequence(SplitDocNumber(top).Sequence + 1));
    }
    if (IsCashDeskId(bankAccountId))
        return highest([&](const auto &e) { return e.IsIncome == isIncome; }) + 1;
    if (IsInternalAccountId(bankAccountId))
        return highest([](const auto &) { return true; }) + 1;
    return 0;
}

// The same, an internal number with more digits than InternalDigits
// widening the setting at once.
template <class TBankAccounts, class TBookEntries>
int32_t NextVoucherNumber(int32_t bankAccountId, bool isIncome, const TBankAccounts &bankAccounts,
                          const TBookEntries &bookEntries, TDateTime date)
{
    const int32_t next = NextVoucherNumberKeepingDigits(bankAccountId, isIncome, bankAccounts, bookEntries, date);
    if (IsInternalAccountId(bankAccountId))
        WidenDigitsSetting(TDigitsSetting::Internal, next);
    return next;
}

// The shape shared by the four next-number operations of liabilities and
// receivables: the number of the first line of the same document within
// positions 0..limitIndex (-2 the whole list), else the next sequence of the
// issue date's year.
template <class TDocs, class TInKind, class TSameDocument>
int32_t NextDocNumberOf(const TDocs &docs, int limitIndex, TDateTime issueDate, TDigitsSetting digits, TInKind inKind,
                        TSameDocument sameDocument)
{
    const int year = YearOf(issueDate);
    const qsizetype count = static_cast<qsizetype>(docs.size());
    const qsizetype end = limitIndex == -2 ? count : std::clamp<qsizetype>(limitIndex + 1, 0, count);
    int32_t top = 0;
    for (qsizetype i = 0; i < end; ++i) {
        const auto &doc = docs[i];
        if (!inKind(doc))
            continue;
        if (sameDocument(doc))
            return doc.VoucherNr;
        if (YearOf(doc.IssueDate) == year)
            top = std::max(top, doc.VoucherNr);
    }
    const int32_t sequence = CheckedDocSequence(SplitDocNumber(top).Sequence + 1);
    WidenDigitsSetting(digits, sequence);
    return JoinDocNumber(year % 100, sequence);
}

template <class TDoc>
bool IsSameInvoice(const TDoc &doc, int32_t partnerId, const QString &invoiceNr, TDateTime issueDate)
{
    return doc.PartnerId == partnerId && doc.InvoiceNr == invoiceNr && doc.IssueDate == issueDate;
}

template <class TLiabilities>
int32_t NextLiabilityDocNumber(int32_t partnerId, const QString &invoiceNr, const TLiabilities &liabilities,
                               int limitIndex, TDateTime issueDate)
{
    return NextDocNumberOf(
        liabilities, limitIndex, issueDate, TDigitsSetting::Liab, [](const auto &) { return true; },
        [&](const auto &l) { return IsSameInvoice(l, partnerId, invoiceNr, issueDate); });
}

template <class TLiabilities>
int32_t NextDLiabilityDocNumber(int32_t partnerId, const QString &invoiceNr, int32_t voucherTypeId, int limitIndex,
                                const TLiabilities &liabilities, TDateTime issueDate)
{
    return NextDocNumberOf(
        liabilities, limitIndex, issueDate, TDigitsSetting::Liab,
        [&](const auto &l) { return l.VoucherTypeId == voucherTypeId; },
        [&](const auto &l) { return IsSameInvoice(l, partnerId, invoiceNr, issueDate); });
}

// Receivables of owners (ownerId other than -1) never share a number.
template <class TReceivables>
int32_t NextReceivableDocNumber(int32_t partnerId, int32_t ownerId, const QString &invoiceNr, int limitIndex,
                                const TReceivables &receivables, TDateTime issueDate)
{
    return NextDocNumberOf(
        receivables, limitIndex, issueDate, TDigitsSetting::Receiv, [](const auto &) { return true; },
        [&](const auto &r) { return ownerId == -1 && IsSameInvoice(r, partnerId, invoiceNr, issueDate); });
}

template <class TReceivables>
int32_t NextDReceivableDocNumber(int32_t partnerId, int32_t ownerId, const QString &invoiceNr, int limitIndex,
                                 const TReceivables &receivables, int32_t voucherTypeId, TDateTime issueDate)
{
    return NextDocNumberOf(
        receivables, limitIndex, issueDate, TDigitsSetting::Receiv,
        [&](const auto &r) { return r.VoucherTypeId == voucherTypeId; },
        [&](const auto &r) { return ownerId == -1 && IsSameInvoice(r, partnerId, invoiceNr, issueDate); });
}

// The bank voucher's text with the tag of its account.
template <class TBankAccounts>
QString VoucherNumberTextOfList(const TBankAccounts &bankAccounts, int32_t number, int32_t bankAccountId)
{
    const auto account = FindFirst(bankAccounts, [&](const auto &a) { return a.BankAccountId == bankAccountId; });
    return BankVoucherNumberText(account ? account->AccountTag : QString(), number);
}

// The text of a book entry's number by the kind of its book.
template <class TBankAccounts>
QString VoucherNumberText(const TBankAccounts &bankAccounts, int32_t number, int32_t bankAccountId, bool isIncome)
{
    if (IsBankAccountId(bankAccountId))
        return VoucherNumberTextOfList(bankAccounts, number, bankAccountId);
    if (IsCashDeskId(bankAccountId))
        return CashVoucherNumberText(number, isIncome);
    if (IsInternalAccountId(bankAccountId))
        return InternalVoucherNumberText(number);
    return QString();
}

// The total of a document of several lines; NullAmount for a one-line
// document, 0 when no line has the number.
template <class TDocs> double SumForIdInList(int32_t voucherNr, int32_t voucherTypeId, const TDocs &docs)
{
    double sum = 0;
    int lines = 0;
    for (const auto &d : docs)
        if (d.VoucherNr == voucherNr && d.VoucherTypeId == voucherTypeId) {
            sum += d.Payment;
            ++lines;
        }
    return lines == 1 ? NullAmount : sum;
}

template <class TDocs> double SumForIdInList2(int32_t voucherNr, int32_t voucherTypeId, const TDocs &docs)
{
    return SumForIdInList(voucherNr, voucherTypeId, docs);
}

template <class TEntry> bool IsPairedBookEntry(const TEntry &entry)
{
    return entry.LiabilityId >= 0 || entry.ReceivableId >= 0;
}

template <class TEntry, class TBookEntries> bool IsFirstEntryOfDay(const TEntry &entry, const TBookEntries &bookEntries)
{
    return std::none_of(bookEntries.begin(), bookEntries.end(), [&](const auto &e) {
        return e.EntryDate == entry.EntryDate && e.SequenceNr < entry.SequenceNr;
    });
}

template <class TEntry, class TBookEntries> bool IsLastEntryOfDay(const TEntry &entry, const TBookEntries &bookEntries)
{
    return std::none_of(bookEntries.begin(), bookEntries.end(), [&](const auto &e) {
        return e.EntryDate == entry.EntryDate && e.SequenceNr > entry.SequenceNr;
    });
}

// Adds the amount to the first split of the service, or appends a split
// (document id 0) when the list has none.
template <class TSplits> void AddServiceAmount(int32_t serviceId, TSplits &splits, double amount)
{
    for (auto &s : splits)
        if (s.ServiceId == serviceId) {
            s.Payment += amount;
            return;
        }
    typename TSplits::value_type split{};
    split.ServiceId = serviceId;
    split.Payment = amount;
    splits.push_back(split);
}

// Adds sign × every source split to the target's split of the same service.
template <class TSplits> void AddServiceAmounts(const TSplits &source, TSplits &target, int sign)
{
    for (const auto &s : source)
        AddServiceAmount(s.ServiceId, target, sign * s.Payment);
}

template <class TSplits> void AddServiceAmounts2(const TSplits &source, TSplits &target, int sign)
{
    AddServiceAmounts(source, target, sign);
}

// The sum of the event amounts of the penalization rows of a debt that are
// payments (event kind 1 or 2).
template <class TPenalRows> double SumForId(int32_t debtId, const TPenalRows &rows)
{
    double sum = 0;
    for (const auto &r : rows)
        if (r.DebtId == debtId && (r.EventKind == 1 || r.EventKind == 2))
            sum += r.EventAmount;
    return sum;
}

// The penalty charged for a debt: over its penalizable rows that are not
// forgiven, the minimum where it applies, else the penalty.
template <class TPenalRows> double SumForId2(int32_t debtId, const TPenalRows &rows)
{
    double sum = 0;
    for (const auto &r : rows)
        if (r.DebtId == debtId && r.IsPenalizable && !r.IsPenaltyStop)
            sum += r.UseMinimum ? r.Minimum : r.Penalty;
    return sum;
}
