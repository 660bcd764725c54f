/*
 * Supplies the double-entry answers for editing and saving a book entry: purposes are chosen by
 * voucher type, and split rows are made only where the purpose has services. One shared constant
 * object answers through TBookEntryMode and holds no data, so the lists ReadLists fills must be
 * handed back to the later calls.
 */
#include "bookkeeping/bookentry/BookEntryMode.h"

#include "core/rules/MoneyLookups.h"
#include "db/Transaction.h"
#include "db/tables/Accounts.h"

namespace {

class TDoubleEntryBookMode final : public TBookEntryMode {
public:
    void ReadLists(TBookEntryLists &lists) const override
    {
        GetDPurposes(&lists.Purposes);
        GetPurposeServices(&lists.PurposeServices);
        GetDLiabilities(&lists.Liabilities);
        GetDReceivables(&lists.Receivables);
        lists.ServiceByLinks = true;
    }
    TChoices Purposes(const TBookEntryLists &lists, const TBookEntryRec &entry) const override
    {
        // The voucher type and the entry's present purpose decide here, where the single-entry
        // mode goes by direction alone.
        return DoubleEntryPurposes(lists, entry.VoucherTypeId, entry.PurposeId);
    }
    TChoices PurposesOfService(const TBookEntryLists &lists, const TBookEntryRec &entry,
                               int32_t serviceId) const override
    {
        return DoubleEntryPurposesOfService(lists, entry.VoucherTypeId, serviceId);
    }
    TServicePaymentList OrdinarySplitRows(const TBookEntryLists &lists, const TBookEntryRec &entry, int32_t serviceId,
                                          const TServicePaymentList &stored) const override
    {
        TServicePaymentList rows;
        // Rounding may cover several services, so the stored rows keep their services and amounts
        // and just take the entry's id; serviceId and entry.Payment are ignored.
        if (entry.PurposeId == fpStatementRounding) {
            for (const TServicePaymentRec &row : stored)
                rows.push_back({entry.BookEntryId, row.ServiceId, row.Payment});
        } else if (PurposeHasServices(entry.PurposeId, lists.PurposeServices)) {
            // The whole payment goes to the one chosen service. A purpose without services skips
            // both branches and gets no rows.
            rows.push_back({entry.BookEntryId, serviceId, entry.Payment});
        }
        return rows;
    }
    bool ShowsNoStoredService(int32_t purposeId) const override
    {
        // The range test relies on the numeric order of the fp constants, both ends included.
        return (purposeId >= fpAdvancePayment && purposeId <= fpTransferOut) || purposeId == fpStatementRounding;
    }
    TBookkeeping Bookkeeping() const override { return TBookkeeping::DoubleEntry; }
    QString DialogName() const override { return QStringLiteral("dlgDBookEntry"); }
    void Insert(TTransaction &tx, TBookEntryRec &entry) const override { InsertDBookEntry(&tx, entry); }
    void Update(TTransaction &tx, const TBookEntryRec &entry) const override { UpdateDBookEntry(&tx, entry); }
};

} // namespace

const TBookEntryMode &DoubleEntryBookMode()
{
    static const TDoubleEntryBookMode mode;
    return mode;
}
