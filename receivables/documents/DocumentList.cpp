/*
 * Holds the parts of the document list that do not depend on the record type; the templates in the
 * header extract plain values from liabilities or receivables and pass them here. To build a
 * sorted list, the header filters the documents through PassesTypeFilter, orders the rows with
 * SortByKeys or SortByTexts, and then asks LineBetween about each neighbouring pair. A row is a
 * position in the document vector, not a place on the screen.
 */
#include "receivables/documents/DocumentList.h"

#include "core/base/MessageTexts.h"
#include "core/base/SlovakCollation.h"
#include "core/state/OpenedYear.h"
#include "db/DbError.h"
#include "db/FixedRows.h"
#include "db/Nulls.h"

#include <QDate>
#include <algorithm>

// Resetting the partner to 0 leaves the third filter alone; only a real choice clears it. With
// ThirdId 7, choosing partner 3 gives 3 and 0. ExclusiveThird is not consulted here, so that
// decision rests with the caller.
void TDocumentFilter::ChoosePartner(int32_t partnerId)
{
    PartnerId = partnerId;
    if (partnerId != 0)
        ThirdId = 0;
}

void TDocumentFilter::ChooseThird(int32_t thirdId)
{
    ThirdId = thirdId;
    if (thirdId != 0)
        PartnerId = 0;
}

bool PassesTypeFilter(int type, int32_t voucherTypeId, bool paid, bool overdue)
{
    switch (type) {
    case dfReceivedInvoices:
        return voucherTypeId == vtReceivedInvoice;
    case dfOtherLiabilities:
        return voucherTypeId == vtOtherLiability;
    case dfIssuedInvoices:
        return voucherTypeId == vtIssuedInvoice;
    case dfOtherReceivables:
        return voucherTypeId == vtOtherReceivable;
    case dfUnpaid:
        return !paid;
    case dfOverdue:
        return overdue;
    case dfPaid:
        return paid;
    // Reached by dfAll and by unknown codes, which let the document through.
    default:
        return true;
    }
}

QString DocumentDateText(TDateTime date)
{
    return QDateFromDate(date).toString(QStringLiteral("dd.MM.yyyy"));
}

bool IsTextColumn(TDocumentColumn column)
{
    return column == TDocumentColumn::InvoiceNr || column == TDocumentColumn::Partner ||
           column == TDocumentColumn::Description;
}

// keys and numbers are indexed by document position, so they must reach the highest value in rows
// even when few rows are listed. For rows {0, 2} with equal keys and numbers 8 and 3, the result
// is {2, 0}. Rows equal in both keep their incoming order.
void SortByKeys(std::vector<int> &rows, const std::vector<double> &keys, const std::vector<int32_t> &numbers)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [&](int a, int b) { return keys[a] != keys[b] ? keys[a] < keys[b] : numbers[a] < numbers[b]; });
}

void SortByTexts(std::vector<int> &rows, const std::vector<QString> &keys, const std::vector<int32_t> &numbers)
{
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        const int order = CompareSlovak(keys[a], keys[b]);
        return order != 0 ? order < 0 : numbers[a] < numbers[b];
    });
}

bool LineBetween(TDocumentColumn sortedBy, const TDocumentKind &kind, TDateTime issue, int32_t voucherType,
                 TDateTime nextIssue, int32_t nextVoucherType)
{
    // Sorted by issue date, 31.12.2022 followed by 1.1.2023 gets a line; two dates within 2023 do
    // not.
    const bool yearChanges = YearOf(issue) != YearOf(nextIssue);
    if (sortedBy == TDocumentColumn::IssueDate)
        return yearChanges;
    if (sortedBy == TDocumentColumn::Number)
        return kind.InDoubleEntry() ? voucherType != nextVoucherType : yearChanges;
    return false;
}

QString DocumentSumHint(const TDocumentKind &kind, int32_t voucherNr, int32_t voucherTypeId, TDateTime issueDate,
                        double sum)
{
    // NullAmount is the signal that there is nothing to sum up, and it gives an empty hint.
    if (sum == NullAmount)
        return QString();
    return QStringLiteral("Doklad:   ") + kind.NumberText(voucherNr, voucherTypeId) +
           QStringLiteral("\r\n Spolu:    ") + FormatConvertedAmount(issueDate, sum);
}

// Flags start as false and are only switched on. Editing stays available in a locked year. A
// document whose FromPeriod lies before YearStart can be deleted only when firstYear is set.
TDocumentActions DocumentActions(bool selected, bool copyable, TDateTime fromPeriod, bool lockedYear, bool firstYear)
{
    TDocumentActions a;
    a.New = !lockedYear;
    a.Functions = !lockedYear;
    if (!selected)
        return a;
    a.Edit = true;
    a.Copy = !lockedYear && copyable;
    a.Delete = !lockedYear && (firstYear || fromPeriod >= YearStart);
    a.Penalizable = !lockedYear;
    return a;
}

QString DocumentInUseMessage(const TDbError &error, const TDocumentKind &kind)
{
    // The error is recognised by the constraint's name, so DeleteConstraint has to match the name
    // in the database.
    if (!error.Mentions(QLatin1String(kind.DeleteConstraint)))
        return QString();
    return InUseMessage(QString::fromUtf8(kind.InUseSubject), QString::fromUtf8(kind.JournalName));
}
