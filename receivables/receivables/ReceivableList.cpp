/*
 * Prepares receivables for showing and editing: reads them with their payments, gives new and
 * copied records their starting values, and words the partner cell, the posting hint and the
 * refusal to delete. The functions keep no state between calls; what they need comes in as
 * arguments, and the id alone marks a record as new or copied.
 */
#include "receivables/receivables/ReceivableList.h"

#include "core/base/MessageTexts.h"
#include "core/rules/AgendaTexts.h"
#include "core/rules/CurrencyFormat.h"
#include "core/rules/DocNumbering.h"
#include "core/rules/DocNumbers.h"
#include "core/rules/DocumentLookups.h"
#include "core/rules/journal/GroupSums.h"
#include "core/rules/journal/PostingRules.h"
#include "core/state/ClosingAccounts.h"
#include "db/DbError.h"
#include "db/FixedRows.h"
#include "db/tables/BookEntries.h"
#include "receivables/documents/NewDocumentDates.h"

#include <QDate>
#include <algorithm>

TPartnerText<TReceivableRec> ReceivablePartnerText(const TReceivableLists &lists)
{
    // The lambda holds lists by reference, so they must outlive the returned function; a temporary
    // would leave it dangling.
    return [&lists](const TReceivableRec &r) {
        return PartnerOrOwnerText(r.PartnerId, r.OwnerId, lists.Partners, lists.Owners, lists.Rooms, lists.Persons);
    };
}

TReceivableRec NewReceivableRecord(const TDocumentKind &kind, int32_t voucherTypeId, TDateTime today)
{
    TReceivableRec r;
    r.ReceivableId = -1;
    r.VoucherTypeId = voucherTypeId;
    r.PartnerId = -1;
    r.OwnerId = -1;
    r.PurposeId = kind.InDoubleEntry() ? -1 : 0;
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
    // ~id equals -id - 1, so 1 becomes -2 and 5 becomes -6: ids from 1 up stay clear of the -1 of
    // a new record, and a second ~ gives the source's id back.
    r.ReceivableId = ~source.ReceivableId;
    r.VoucherNr = 0;
    SetNewDocumentDates(r, today);
    r.PaidAmount = NullAmount;
    return r;
}

QString ReceivablePostingHint(const TReceivableRec &r, const std::vector<TAccountPlanRec> &accountPlans,
                              const TServiceList &services)
{
    if (r.PurposeId != fpStatementReceivable)
        return JournalLineCaption(
            JournalEntryText(r.PurposeId, r.VoucherTypeId, 0, accountPlans, r.FromPeriod, r.IssueDate), r.IssueDate);
    // The collection below gets the receivable's id but no date, so the year has to be checked
    // here first.
    if (!IsDateInOpenedYear(r.IssueDate))
        return QString();
    double group1 = NullAmount, group2 = NullAmount, group3 = NullAmount;
    CollectStatementJournal(r.ReceivableId, services, group1, group2, group3);
    QString lines;
    const auto add = [&lines](double amount, const QString &line) {
        if (amount != NullAmount)
            AppendWithSeparator(lines, QStringLiteral("..."), line);
    };
    const auto posting = [](const QString &credit) {
        return QStringLiteral("D %1 C %2").arg(FormatAccountId(acStatementReceivables), credit);
    };
    // A group left at NullAmount adds no line: with only group1 and group3 set, the hint has two
    // postings, both debiting acStatementReceivables.
    add(group1, posting(FormatAccountId(acAdvancesSettlement)));
    add(group2, posting(FundAccountNr));
    add(group3, posting(FormatAccountId(acAdministrationRevenues)));
    return lines.isEmpty() ? QString() : JournalLineCaption(lines, r.IssueDate);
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

void ReadReceivablesWithPayments(const TDocumentKind &kind, TReceivableList &receivables,
                                 std::vector<TBookEntryRec> &paymentEntries)
{
    GetReceivablePaymentEntries(&paymentEntries);
    kind.InDoubleEntry() ? GetDReceivables(&receivables) : GetReceivables(&receivables);
    // Needs both lists filled, so it comes after the two reads; the payment entries are read the
    // same way for either kind.
    SetReceivablePaidAmounts(receivables, paymentEntries);
}
