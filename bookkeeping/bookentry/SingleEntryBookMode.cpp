/*
 * Supplies the single-entry answers for editing and saving a book entry, and picks the mode object
 * for a TBookkeeping value. Purposes follow from the direction of the entry, and an ordinary entry
 * gets exactly one split row. The object holds no data, so the lists travel through the calls as
 * parameters.
 */
#include "bookkeeping/bookentry/BookEntryMode.h"

#include "db/Transaction.h"

namespace {

class TSingleEntryBookMode final : public TBookEntryMode {
public:
    void ReadLists(TBookEntryLists &lists) const override
    {
        GetPurposes(&lists.Purposes);
        GetPurposeServices(&lists.PurposeServices);
        GetLiabilities(&lists.Liabilities);
        // ServiceByLinks is not set here, so the lists keep the value they came with.
        GetReceivables(&lists.Receivables);
    }
    TChoices Purposes(const TBookEntryLists &lists, const TBookEntryRec &entry) const override
    {
        return SingleEntryPurposes(lists, entry.IsIncome);
    }
    TChoices PurposesOfService(const TBookEntryLists &lists, const TBookEntryRec &entry,
                               int32_t serviceId) const override
    {
        return SingleEntryPurposesOfService(lists, entry.IsIncome, serviceId);
    }
    TServicePaymentList OrdinarySplitRows(const TBookEntryLists &, const TBookEntryRec &entry, int32_t serviceId,
                                          const TServicePaymentList &) const override
    {
        // One row is returned whatever the purpose, and the stored rows are ignored; serviceId is
        // passed on unchecked.
        return {{entry.BookEntryId, serviceId, entry.Payment}};
    }
    bool ShowsNoStoredService(int32_t purposeId) const override
    {
        return purposeId >= fpAdvancePayment && purposeId <= fpTransferOut;
    }
    TBookkeeping Bookkeeping() const override { return TBookkeeping::SingleEntry; }
    QString DialogName() const override { return QStringLiteral("dlgBookEntry"); }
    void Insert(TTransaction &tx, TBookEntryRec &entry) const override { InsertBookEntry(&tx, entry); }
    void Update(TTransaction &tx, const TBookEntryRec &entry) const override { UpdateBookEntry(&tx, entry); }
};

} // namespace

const TBookEntryMode &SingleEntryBookMode()
{
    static const TSingleEntryBookMode mode;
    return mode;
}

const TBookEntryMode &BookEntryModeOf(TBookkeeping mode)
{
    // A value other than SingleEntry gives the double-entry mode.
    return mode == TBookkeeping::SingleEntry ? SingleEntryBookMode() : DoubleEntryBookMode();
}
