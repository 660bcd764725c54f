#pragma once
// The list of liabilities or receivables as the tab shows it: the three
// filters, the listed rows with their totals at the start of the opened
// year, the order of each column, the texts of the cells, the separator
// lines, the hint of a document split into several lines and which
// actions a selection allows. No widgets.

#include "core/rules/CurrencyFormat.h"
#include "core/rules/DocNumbering.h"
#include "db/tables/Liabilities.h"
#include "db/tables/Receivables.h"
#include "receivables/documents/DocumentKind.h"
#include "receivables/documents/DocumentPayments.h"

class TDbError;

#include <QString>
#include <functional>
#include <set>
#include <vector>

struct TDocumentFilter {
    int Type = dfAll;
    int32_t PartnerId = 0; // 0 every partner
    int32_t ThirdId = 0;   // the service of a liability, the owner of a receivable; 0 every

    // Where the kind's third filter is exclusive, at most one of it and the
    // partner's is chosen: choosing one clears the other.
    void ChoosePartner(int32_t partnerId);
    void ChooseThird(int32_t thirdId);
    // Some filter is off its first item ("Zrušiť filter" enabled).
    bool IsActive() const { return Type != dfAll || PartnerId != 0 || ThirdId != 0; }
};

// What the third filter compares: the service of a liability, the owner of a receivable.
inline int32_t ThirdFilterId(const TLiabilityRec &liability)
{
    return liability.ServiceId;
}
inline int32_t ThirdFilterId(const TReceivableRec &receivable)
{
    return receivable.OwnerId;
}
inline int32_t DocumentId(const TLiabilityRec &liability)
{
    return liability.LiabilityId;
}
inline int32_t DocumentId(const TReceivableRec &receivable)
{
    return receivable.ReceivableId;
}

inline void DeleteDocument(TTransaction *tx, const TLiabilityRec &liability)
{
    DeleteLiability(tx, liability);
}
inline void DeleteDocument(TTransaction *tx, const TReceivableRec &receivable)
{
    DeleteReceivable(tx, receivable);
}

// The refusal of deleting a document a book entry pays; empty for another error.
QString DocumentInUseMessage(const TDbError &error, const TDocumentKind &kind);

// The type filter alone.
bool PassesTypeFilter(int type, int32_t voucherTypeId, bool paid, bool overdue);

template <class TDoc> bool PassesDocumentFilter(const TDoc &doc, const TDocumentFilter &filter, TDateTime today)
{
    if (filter.PartnerId != 0 && doc.PartnerId != filter.PartnerId)
        return false;
    if (filter.ThirdId != 0 && ThirdFilterId(doc) != filter.ThirdId)
        return false;
    return PassesTypeFilter(filter.Type, doc.VoucherTypeId, IsDocumentPaid(doc), IsDocumentOverdue(doc, today));
}

struct TDocumentListing {
    std::vector<int> Rows; // positions in the list, in list order (sorted: in the column's order)
    TDocumentTotals Totals;
    std::set<int> LineBelow; // sorted: the positions with a separator under their row
};

template <class TDoc>
TDocumentListing ListDocuments(const std::vector<TDoc> &docs, const TDocumentFilter &filter, TDateTime today)
{
    TDocumentListing listing;
    listing.Rows.reserve(docs.size());
    for (size_t i = 0; i < docs.size(); ++i) {
        if (!PassesDocumentFilter(docs[i], filter, today))
            continue;
        listing.Rows.push_back(static_cast<int>(i));
        listing.Totals.Add(docs[i]);
    }
    return listing;
}

// The text of the partner's cell: a liability's partner, a receivable's
// partner or owner.
template <class TDoc> using TPartnerText = std::function<QString(const TDoc &)>;

QString DocumentDateText(TDateTime date);

// The text of a cell of the list.
template <class TDoc>
QString DocumentCellText(const TDoc &doc, TDocumentColumn column, const TDocumentKind &kind,
                         const TPartnerText<TDoc> &partner)
{
    switch (column) {
    case TDocumentColumn::Number:
        return kind.NumberText(doc.VoucherNr, doc.VoucherTypeId);
    case TDocumentColumn::InvoiceNr:
        return doc.InvoiceNr;
    case TDocumentColumn::Partner:
        return partner(doc);
    case TDocumentColumn::Description:
        return doc.Description;
    case TDocumentColumn::Payment:
        return FormatConvertedAmount(doc.IssueDate, doc.Payment);
    case TDocumentColumn::IssueDate:
        return DocumentDateText(doc.IssueDate);
    case TDocumentColumn::MaturityDate:
        return DocumentDateText(doc.MaturityDate);
    case TDocumentColumn::Paid:
        return doc.PaidAmount == NullAmount ? QString() : FormatConvertedAmount(doc.IssueDate, doc.PaidAmount);
    case TDocumentColumn::Remaining: {
        const double remainder = DocumentRemainder(doc);
        return remainder == NullAmount ? QStringLiteral(" ") : FormatConvertedAmount(doc.IssueDate, remainder);
    }
    }
    return QString();
}

// The key of a column that is not sorted by its text; in double entry the
// invoices come before the other documents by number.
template <class TDoc> double DocumentSortKey(const TDoc &doc, TDocumentColumn column, const TDocumentKind &kind)
{
    switch (column) {
    case TDocumentColumn::Number:
        return doc.VoucherNr + FlagSortOffset(kind.InDoubleEntry() && doc.VoucherTypeId == kind.Invoice.TypeId);
    case TDocumentColumn::Payment:
        return doc.Payment;
    case TDocumentColumn::IssueDate:
        return doc.IssueDate;
    case TDocumentColumn::MaturityDate:
        return doc.MaturityDate;
    case TDocumentColumn::Paid:
        return PaidSortKey(doc);
    case TDocumentColumn::Remaining:
        return RemainingSortKey(doc);
    default:
        return 0;
    }
}

bool IsTextColumn(TDocumentColumn column);

// Orders positions by their keys (ascending), equal keys by VoucherNr.
void SortByKeys(std::vector<int> &rows, const std::vector<double> &keys, const std::vector<int32_t> &numbers);
void SortByTexts(std::vector<int> &rows, const std::vector<QString> &keys, const std::vector<int32_t> &numbers);

// The rows ordered by the column (ascending), equal keys by VoucherNr.
template <class TDoc>
void SortDocumentRows(std::vector<int> &rows, const std::vector<TDoc> &docs, TDocumentColumn column,
                      const TDocumentKind &kind, const TPartnerText<TDoc> &partner)
{
    std::vector<int32_t> numbers(docs.size());
    for (int row : rows)
        numbers[row] = docs[row].VoucherNr;
    if (!IsTextColumn(column)) {
        std::vector<double> keys(docs.size());
        for (int row : rows)
            keys[row] = DocumentSortKey(docs[row], column, kind);
        SortByKeys(rows, keys, numbers);
        return;
    }
    std::vector<QString> keys(docs.size());
    for (int row : rows)
        keys[row] = DocumentCellText(docs[row], column, kind, partner);
    SortByTexts(rows, keys, numbers);
}

// A separator under a row sorted by the issue date whose next row is of
// another year; sorted by the number, of another voucher type in double
// entry and of another year in single entry.
bool LineBetween(TDocumentColumn sortedBy, const TDocumentKind &kind, TDateTime issue, int32_t voucherType,
                 TDateTime nextIssue, int32_t nextVoucherType);

// The listed rows of the filter sorted by the column, with their separators.
template <class TDoc>
TDocumentListing ListSortedDocuments(const std::vector<TDoc> &docs, const TDocumentFilter &filter, TDateTime today,
                                     TDocumentColumn sortedBy, const TDocumentKind &kind,
                                     const TPartnerText<TDoc> &partner)
{
    TDocumentListing listing = ListDocuments(docs, filter, today);
    SortDocumentRows(listing.Rows, docs, sortedBy, kind, partner);
    for (size_t i = 0; i + 1 < listing.Rows.size(); ++i) {
        const TDoc &a = docs[listing.Rows[i]], &b = docs[listing.Rows[i + 1]];
        if (LineBetween(sortedBy, kind, a.IssueDate, a.VoucherTypeId, b.IssueDate, b.VoucherTypeId))
            listing.LineBelow.insert(listing.Rows[i]);
    }
    return listing;
}

// The hint over "Suma" of a document split into several lines: its number
// and the sum of their amounts; empty when the number is unique.
QString DocumentSumHint(const TDocumentKind &kind, int32_t voucherNr, int32_t voucherTypeId, TDateTime issueDate,
                        double sum);
template <class TDoc> QString DocumentSumHint(const TDoc &doc, const TDocumentKind &kind, const std::vector<TDoc> &docs)
{
    return DocumentSumHint(kind, doc.VoucherNr, doc.VoucherTypeId, doc.IssueDate,
                           SumForIdInList(doc.VoucherNr, kind.InDoubleEntry() ? doc.VoucherTypeId : 0, docs));
}

// Which actions the tab allows.
struct TDocumentActions {
    bool New = false, Copy = false, Edit = false, Delete = false, Penalizable = false, Functions = false;
};
TDocumentActions DocumentActions(bool selected, bool copyable, TDateTime fromPeriod, bool lockedYear, bool firstYear);
// A copy is made of any liability and of a receivable not of a statement.
inline bool IsCopyable(const TLiabilityRec &)
{
    return true;
}
inline bool IsCopyable(const TReceivableRec &receivable)
{
    return !receivable.IsStatement;
}
// selected is null when no document is selected.
template <class TDoc> TDocumentActions DocumentActionsFor(const TDoc *selected, bool lockedYear, bool firstYear)
{
    return DocumentActions(selected != nullptr, selected && IsCopyable(*selected),
                           selected ? selected->FromPeriod : TDateTime(0), lockedYear, firstYear);
}
