/*
 * Builds the debit and credit text of a voucher. Most purposes take it from JournalEntryText,
 * while a statement rounding is put together here from the sums of its splits by service group.
 * VoucherPostingHint wraps the same text in a caption for the entry's date.
 */
#include "bookkeeping/journal/VoucherPostings.h"

#include "core/rules/AgendaTexts.h"
#include "core/rules/MoneyLookups.h"
#include "core/rules/journal/GroupSums.h"
#include "core/state/ClosingAccounts.h"
#include "core/state/OpenedYear.h"
#include "db/FixedRows.h"

QString VoucherPostingText(const TBookEntryRec &entry, const TAccountPlanList &accountPlans,
                           const std::vector<TBankAccountRec> &bankAccounts,
                           const std::vector<TServicePaymentRec> &entrySplits, const TServiceList &services)
{
    // The ledger account is looked up for real bank accounts only; the cash desk and the internal
    // vouchers pass 0.
    if (entry.PurposeId != fpStatementRounding)
        return JournalEntryText(entry.PurposeId, entry.VoucherTypeId,
                                entry.BankAccountId > 0 ? GetBankAccountAccountId(entry.BankAccountId, bankAccounts)
                                                        : 0,
                                accountPlans, entry.FromPeriod, entry.EntryDate);
    if (!IsDateInOpenedYear(entry.EntryDate))
        return QString();
    const TGroupTotals totals = SumSplitsByGroupFromNull(entrySplits, services);
    const std::pair<double, QString> groups[] = {{totals.Group1, FormatAccountId(acAdvancesSettlement)},
                                                 {totals.Group2, FundAccountNr},
                                                 {totals.Group3, FormatAccountId(acAdministrationRevenues)}};
    QStringList postings;
    // Each group with a total adds one posting, all debiting the same account. With totals in
    // groups 1 and 3 only, the result is two postings joined by "...".
    for (const auto &[total, credit] : groups)
        if (total != NullAmount)
            postings << QStringLiteral("D %1 C %2").arg(FormatAccountId(acInternalSettlement), credit);
    return postings.join(QStringLiteral("..."));
}

QString VoucherPostingHint(const TBookEntryRec &entry, const TAccountPlanList &accountPlans,
                           const std::vector<TBankAccountRec> &bankAccounts,
                           const std::vector<TServicePaymentRec> &entrySplits, const TServiceList &services)
{
    // A rounding outside the opened year arrives here as an empty text and is still passed on with
    // its date.
    return JournalLineCaption(VoucherPostingText(entry, accountPlans, bankAccounts, entrySplits, services),
                              entry.EntryDate);
}
