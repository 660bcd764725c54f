#include "receivables/receivables/ReceivableList.h"

#include "core/base/MessageTexts.h"
#include "core/rules/CurrencyFormat.h"
#include "core/rules/DocNumbering.h"
#include "core/rules/DocNumbers.h"
#include "core/rules/DocumentLookups.h"
#include "core/rules/journal/GroupSums.h"
#include "core/rules/journal/PostingRules.h"
#include "core/state/ClosingAccounts.h"
#include "db/DbError.h"
#include "db/tables/BookEntries.h"
#include "receivables/documents/NewDocumentDates.h"

#include <QDate>
#include <algorithm>

std::vector<TReceivableFilterItem> ReceivableTypeFilterItems(TReceivableMode mode)
{
    std::vector<TReceivableFilterItem> items{{rfAll, "Všetky pohľadávky"}};
    if (mode == TReceivableMode::DoubleEntry) {
        items.push_back({rfIssuedInvoices, "Vydané faktúry"});
        items.push_back({rfOtherReceivables, "Iné pohľadávky"});
    }
    items.push_back({rfUnpaid, "Neuhradené"});
    items.push_back({rfOverdue, "Neuhr. po splatn."});
    items.push_back({rfPaid, "Uhradené"});
    return items;
}

void TReceivableFilter::ChoosePartner(int32_t partnerId)
{
    PartnerId = partnerId;
    if (partnerId != 0)
        OwnerId = 0;
}

void TReceivableFilter::ChooseOwner(int32_t ownerId)
{
    OwnerId = ownerId;
    if (ownerId != 0)
        PartnerId = 0;
}

bool PassesReceivableFilter(const TReceivableRec &r, const TReceivableFilter &filter, TDateTime today)
{
    if (filter.PartnerId != 0 && r.PartnerId != filter.PartnerId)
        return false;
    if (filter.OwnerId != 0 && r.OwnerId != filter.OwnerId)
        return false;
    switch (filter.Type) {
    case rfIssuedInvoices:
        return r.VoucherTypeId == KIssuedInvoice;
    case rfOtherReceivables:
        return r.VoucherTypeId == KOtherReceivable;
    case rfUnpaid:
        return !IsDocumentPaid(r);
    case rfOverdue:
        return IsDocumentOverdue(r, today);
    case rfPaid:
        return IsDocumentPaid(r);
    default:
        return true;
    }
}

TReceivableListing ListReceivables(const TReceivableList &receivables, const TReceivableFilter &filter, TDateTime today)
{
    TReceivableListing listing;
    listing.Rows.reserve(receivables.size());
    for (size_t i = 0; i < receivables.size(); ++i) {
        if (!PassesReceivableFilter(receivables[i], filter, today))
            continue;
        listing.Rows.push_back(static_cast<int>(i));
        listing.Totals.Add(receivables[i]);
    }
    return listing;
}

const TReceivableColumns &ReceivableColumnsOf(TReceivableMode mode)
{
    return DocumentColumnsOf(mode == TReceivableMode::DoubleEntry);
}

QString ReceivableNumberOf(const TReceivableRec &r, TReceivableMode mode)
{
    return mode == TReceivableMode::DoubleEntry ? ReceivableNumberTextOfKind(r.VoucherNr, r.VoucherTypeId)
                                                : ReceivableNumberText(r.VoucherNr);
}

namespace {

QString ReceivableDateText(TDateTime date)
{
    return QDateFromDate(date).toString(QStringLiteral("dd.MM.yyyy"));
}

double ReceivableAmountKey(const TReceivableRec &r, TReceivableColumn column, TReceivableMode mode)
{
    switch (column) {
    case TReceivableColumn::Number:
        return r.VoucherNr + FlagSortOffset(mode == TReceivableMode::DoubleEntry && r.VoucherTypeId == KIssuedInvoice);
    case TReceivableColumn::Payment:
        return r.Payment;
    case TReceivableColumn::IssueDate:
        return r.IssueDate;
    case TReceivableColumn::MaturityDate:
        return r.MaturityDate;
    case TReceivableColumn::Paid:
        return PaidSortKey(r);
    case TReceivableColumn::Remaining:
        return RemainingSortKey(r);
    default:
        return 0;
    }
}

bool IsReceivableTextColumn(TReceivableColumn column)
{
    return column == TReceivableColumn::InvoiceNr || column == TReceivableColumn::Partner ||
           column == TReceivableColumn::Description;
}

} // namespace

QString ReceivableCellText(const TReceivableRec &r, TReceivableColumn column, TReceivableMode mode,
                           const TReceivableLists &lists)
{
    switch (column) {
    case TReceivableColumn::Number:
        return ReceivableNumberOf(r, mode);
    case TReceivableColumn::InvoiceNr:
        return r.InvoiceNr;
    case TReceivableColumn::Partner:
        return PartnerOrOwnerText(r.PartnerId, r.OwnerId, lists.Partners, lists.Owners, lists.Rooms, lists.Persons);
    case TReceivableColumn::Description:
        return r.Description;
    case TReceivableColumn::Payment:
        return FormatConvertedAmount(r.IssueDate, r.Payment);
    case TReceivableColumn::IssueDate:
        return ReceivableDateText(r.IssueDate);
    case TReceivableColumn::MaturityDate:
        return ReceivableDateText(r.MaturityDate);
    case TReceivableColumn::Paid:
        return r.PaidAmount == NullAmount ? QString() : FormatConvertedAmount(r.IssueDate, r.PaidAmount);
    case TReceivableColumn::Remaining: {
        const double remainder = DocumentRemainder(r);
        return remainder == NullAmount ? QStringLiteral(" ") : FormatConvertedAmount(r.IssueDate, remainder);
    }
    }
    return QString();
}

void SortReceivableRows(std::vector<int> &rows, const TReceivableList &receivables, TReceivableColumn column,
                        TReceivableMode mode, const TReceivableLists &lists)
{
    const auto byNumber = [&](int a, int b) { return receivables[a].VoucherNr < receivables[b].VoucherNr; };
    if (!IsReceivableTextColumn(column)) {
        std::vector<double> keys(receivables.size());
        for (int row : rows)
            keys[row] = ReceivableAmountKey(receivables[row], column, mode);
        std::stable_sort(rows.begin(), rows.end(),
                         [&](int a, int b) { return keys[a] != keys[b] ? keys[a] < keys[b] : byNumber(a, b); });
        return;
    }
    std::vector<QString> keys(receivables.size());
    for (int row : rows)
        keys[row] = ReceivableCellText(receivables[row], column, mode, lists);
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        const int order = QString::localeAwareCompare(keys[a], keys[b]);
        return order != 0 ? order < 0 : byNumber(a, b);
    });
}

QString ReceivableDocumentHint(const TReceivableRec &r, TReceivableMode mode, const TReceivableList &receivables)
{
    const int32_t voucherType = mode == TReceivableMode::DoubleEntry ? r.VoucherTypeId : 0;
    const double sum = SumForIdInList(r.VoucherNr, voucherType, receivables);
    if (sum == NullAmount)
        return QString();
    return QStringLiteral("Doklad:   ") + ReceivableNumberOf(r, mode) + QStringLiteral("\r\n Spolu:    ") +
           FormatConvertedAmount(r.IssueDate, sum);
}

TReceivableRec NewReceivableRecord(TReceivableMode mode, int32_t voucherTypeId, TDateTime today)
{
    TReceivableRec r;
    r.ReceivableId = -1;
    r.VoucherTypeId = voucherTypeId;
    r.PartnerId = -1;
    r.OwnerId = -1;
    r.PurposeId = mode == TReceivableMode::DoubleEntry ? -1 : 0;
    SetNewDocumentDates(r, today);
    r.Payment = NullAmount;
    r.IsPenalizable = true;
    r.ReminderId = -1;
    r.PenaltyId = -1;
    r.PaidAmount = NullAmount;
    return r;
}

TReceivableRec CopyOfReceivable(const TReceivableRec &source, TDateTime today)
{
    TReceivableRec r = source;
    r.ReceivableId = ~source.ReceivableId;
    r.VoucherNr = 0;
    SetNewDocumentDates(r, today);
    r.PaidAmount = NullAmount;
    return r;
}

QString ReceivablePostingHint(const TReceivableRec &r, const std::vector<TAccountPlanRec> &accountPlans,
                              const TServiceList &services)
{
    if (r.PurposeId != KStatementPurposeId)
        return JournalLineCaption(
            JournalEntryText(r.PurposeId, r.VoucherTypeId, 0, accountPlans, r.FromPeriod, r.IssueDate), r.IssueDate);
    if (!IsDateInOpenedYear(r.IssueDate))
        return QString();
    double group1 = NullAmount, group2 = NullAmount, group3 = NullAmount;
    CollectStatementJournal(r.ReceivableId, services, group1, group2, group3);
    QString lines;
    const auto add = [&lines](double amount, const QString &line) {
        if (amount != NullAmount)
            AppendWithSeparator(lines, QStringLiteral("..."), line);
    };
    add(group1, QStringLiteral("D 315300 C 324300"));
    add(group2, QStringLiteral("D 315300 C ") + FundAccountNr);
    add(group3, QStringLiteral("D 315300 C 647000"));
    return lines.isEmpty() ? QString() : JournalLineCaption(lines, r.IssueDate);
}

TReceivableActions ReceivableActionsFor(const TReceivableRec *selected, bool lockedYear, bool firstYear)
{
    TReceivableActions a;
    a.New = !lockedYear;
    a.Functions = !lockedYear;
    if (!selected)
        return a;
    a.Edit = true;
    a.Copy = !lockedYear && !selected->IsStatement;
    a.Delete = !lockedYear && (firstYear || selected->FromPeriod >= YearStart);
    a.Penalizable = !lockedYear;
    return a;
}

QString ReceivableDeleteRefusal(const TReceivableRec &r)
{
    const QString where = QStringLiteral("\r\n\nVymazať ju môžete v module Upomienky a penalizácia.   ");
    if (r.ReminderId != -1)
        return QStringLiteral("Táto pohľadávka patrí k vystavenej upomienke.   ") + where;
    if (r.PenaltyId != -1)
        return QStringLiteral("Táto pohľadávka patrí k vystavenému penále.   ") + where;
    return QString();
}

QString ReceivableInUseMessage(const TDbError &error, TReceivableMode mode)
{
    const bool twin = mode == TReceivableMode::DoubleEntry;
    if (!error.Mentions(twin ? QStringLiteral("FK_DRECEIVABLES_DBOOKENTRIES")
                             : QStringLiteral("FK_RECEIVABLES_BOOKENTRIES")))
        return QString();
    return InUseMessage(QStringLiteral("Táto pohľadávka"),
                        twin ? QStringLiteral("Účtovné doklady") : QStringLiteral("Peňažný denník"));
}

void ReadReceivablesWithPayments(TReceivableMode mode, TReceivableList &receivables,
                                 std::vector<TBookEntryRec> &paymentEntries)
{
    GetReceivablePaymentEntries(&paymentEntries);
    mode == TReceivableMode::DoubleEntry ? GetDReceivables(&receivables) : GetReceivables(&receivables);
    SetReceivablePaidAmounts(receivables, paymentEntries);
}
