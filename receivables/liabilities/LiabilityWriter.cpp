/*
 * Saves a liability through the caller's transaction and brings the book entries paying it into
 * line. The sign of the id decides between insert and update, and only an update goes on to the
 * entries. Nothing is committed here, so the caller's transaction decides the fate of the record
 * and its entries together.
 */
#include "receivables/liabilities/LiabilityWriter.h"

#include "receivables/liabilities/LiabilityList.h"

#include "core/base/MessageTexts.h"
#include "core/rules/DocumentLookups.h"
#include "core/rules/MoneyLookups.h"
#include "db/DbError.h"
#include "db/tables/Accounts.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Purposes.h"

void StoreLiability(TTransaction &tx, TLiabilityRec &liability, const TDocumentKind &mode,
                    const std::vector<TPartnerRec> &partners)
{
    if (liability.LiabilityId < 0) {
        // A liability just inserted has no entries paying it yet, so nothing is left to follow it.
        InsertLiabilityOfKind(tx, liability, mode);
        return;
    }
    UpdateLiabilityOfKind(tx, liability, mode);
    PropagateToBookEntries(tx, liability, mode, partners);
}

namespace {

// The expense purpose of the service: in double entry any ordinary purpose
// linked to it, whatever its voucher type.
int32_t ExpensePurposeOfService(int32_t serviceId, const TDocumentKind &mode)
{
    std::vector<TPurposeServiceRec> links;
    GetPurposeServices(&links);
    std::vector<TPurposeRec> purposes;
    if (mode.InDoubleEntry()) {
        GetDPurposes(&purposes);
        return MoneyLookupsDetail::OnlyLinkedPurpose(serviceId, links, purposes, [](const auto &) { return true; });
    }
    GetPurposes(&purposes);
    std::vector<TAccountGroupRec> groups;
    GetAccountGroups(&groups);
    return FindPurposeForService(serviceId, false, groups, links, purposes);
}

} // namespace

void PropagateToBookEntries(TTransaction &tx, const TLiabilityRec &liability, const TDocumentKind &mode,
                            const std::vector<TPartnerRec> &partners)
{
    std::vector<TBookEntryRec> entries;
    GetEntriesPayingLiabilityTx(&tx, liability.LiabilityId, &entries);
    // Leaving here spares the purpose lookups for an unpaid liability.
    if (entries.empty())
        return;
    const int32_t purposeId = ExpensePurposeOfService(liability.ServiceId, mode);
    const QString description = LiabilityText(mode.Mode, liability, partners).left(60);
    for (TBookEntryRec &entry : entries) {
        std::vector<TServicePaymentRec> splits;
        GetServicePaymentsOfEntryTx(&tx, entry.BookEntryId, &splits);
        // Must be tested on the old splits, before they are replaced below. An entry already on
        // this service keeps its purpose and service part.
        if (FirstServiceIdOfSplits(splits) != liability.ServiceId) {
            entry.PurposeId = purposeId;
            entry.ServicePartId = 0;
        }
        entry.PartnerId = liability.PartnerId;
        entry.FromPeriod = liability.FromPeriod;
        entry.ToPeriod = liability.ToPeriod;
        entry.Description = description;
        mode.InDoubleEntry() ? UpdateDBookEntry(&tx, entry) : UpdateBookEntry(&tx, entry);
        // The old splits go first so that the new one alone accounts for the entry: an entry of
        // 100 split 60 and 40 ends with one split of 100.
        DeleteServicePayments(&tx, entry);
        InsertServicePayment(&tx, {entry.BookEntryId, liability.ServiceId, entry.Payment});
    }
}
