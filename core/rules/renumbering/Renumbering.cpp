/*
 * Sorts vouchers, liabilities or receivables by date, gives them new numbers and writes these in
 * one transaction. RunRenumbering supplies the commit and rollback frame for all three.
 * Liabilities and receivables also share SortAndRenumberDocuments, which puts the old numbers back
 * in memory on failure, and RenumberDocuments, which walks the sorted list. The caller's list is
 * changed in place, and the optional reload step runs once the transaction has ended.
 */
#include "core/rules/renumbering/Renumbering.h"

#include "core/rules/DocNumbering.h"
#include "core/rules/DocumentLookups.h"
#include "core/rules/RecordOrders.h"
#include "core/rules/renumbering/RenumberingTexts.h"
#include "core/rules/renumbering/VoucherNumbering.h"
#include "db/DbError.h"
#include "db/Transaction.h"

namespace {

// Runs the writes as one unit of work on tx. A database error rolls it back,
// runs afterDbError and gives the error's text as the outcome's text.
template <class TBody, class TAfterError>
TRenumbered RunRenumbering(TTransaction *tx, TBody body, TAfterError afterDbError)
{
    AssertTransaction(tx);
    try {
        InTransaction(tx, body);
    } catch (const TDbError &error) {
        // InTransaction may already have ended the transaction when the error arrives, so the
        // rollback depends on its state.
        if (tx->InTransaction())
            tx->Rollback();
        // Runs after the rollback, so a reload started from here reads the restored data.
        afterDbError();
        return {false, error.Text()};
    } catch (...) {
        // Errors other than database errors are rolled back too but passed on to the caller,
        // without running afterDbError.
        if (tx->InTransaction())
            tx->Rollback();
        throw;
    }
    return {true, QString()};
}

void Reload(const TReloadStep &reload)
{
    if (reload)
        reload();
}

// The shared walk of liabilities and receivables: each document of the
// renumbered dates gets the number that the documents before it give it
// (stored in the list, written when changed), and every document's text
// goes into the description of the book entries paying it. Gives the count
// of changed numbers.
template <class TDocs, class TNextNumber, class TWriteNumber, class TWriteText>
int RenumberDocuments(TTransaction *tx, TDocs &docs, TNextNumber nextNumber, TWriteNumber writeNumber,
                      TWriteText writeText)
{
    int renumbered = 0;
    for (int i = 0; i < static_cast<int>(docs.size()); ++i) {
        auto &doc = docs[i];
        if (IsRenumberedDate(doc.IssueDate)) {
            // The limit i - 1 lets only the documents before this one determine its number. The
            // first document gets -1, meaning none precede it.
            const int32_t number = nextNumber(doc, i - 1);
            if (number != doc.VoucherNr) {
                // Stored at once, because nextNumber reads the same list when it works out the
                // following documents. Delaying this would base them on old numbers.
                doc.VoucherNr = number;
                ++renumbered;
                // A number of 0 or less is kept in the list and counted, but not written to the
                // database.
                if (number > 0)
                    writeNumber(tx, doc, number);
            }
        }
        // Runs for documents outside the renumbered dates as well, so the descriptions of the
        // paying book entries are rewritten even where the number stays the same.
        writeText(tx, doc);
    }
    return renumbered;
}

// Sorts, renumbers in one unit of work and reports; after a failure the
// documents get back the numbers they had.
template <class TDocs, class TCompare, class TRenumber>
TRenumbered SortAndRenumberDocuments(TTransaction *tx, TDocs &docs, TCompare compare, TRenumber renumber,
                                     QString (*reportText)(int), const TReloadStep &reload)
{
    // Sorting comes before the numbers are saved, as restore matches them by index. Nothing may
    // reorder or resize docs between the two. The new sort order itself remains after a failure.
    SortRecords(docs, compare);
    std::vector<int32_t> before;
    for (const auto &doc : docs)
        before.push_back(doc.VoucherNr);
    const auto restore = [&] {
        for (std::size_t i = 0; i < docs.size(); ++i)
            docs[i].VoucherNr = before[i];
    };
    int renumbered = 0;
    TRenumbered outcome;
    try {
        outcome = RunRenumbering(
            tx, [&] { renumbered = renumber(); },
            [&] {
                // Restores before reloading: the reload step may refill the list, and the saved
                // numbers would then no longer fit its positions.
                restore();
                Reload(reload);
            });
    } catch (...) {
        // Covers errors that RunRenumbering passes on. The numbers in memory go back to match the
        // rolled-back database, and no reload takes place.
        restore();
        throw;
    }
    // The report text is set only along with a reload. Without a reload step a successful outcome
    // has an empty text.
    if (outcome.Done && reload) {
        reload();
        outcome.Text = reportText(renumbered);
    }
    return outcome;
}

} // namespace

TRenumbered SortAndRenumberVouchers(TTransaction *tx, TBookkeeping mode,
                                    const std::vector<TBankAccountRec> &bankAccounts,
                                    std::vector<TBookEntryRec> &bookEntries, const TReloadStep &reload)
{
    // The numbers follow from this order, so the entries must be sorted before RenumberVouchers
    // sees them.
    SortRecords(bookEntries, CompareBookEntriesByDate);
    TVoucherRenumbering renumbering;
    TRenumbered outcome = RunRenumbering(
        tx,
        [&] {
            // A year or statement period with more than 9999 entries fails here, inside the unit of work.
            renumbering = RenumberVouchers(bankAccounts, bookEntries);
            for (const TEntryNumbers &n : renumbering.Numbers)
                UpdateBookEntryNumbers(tx, n.BookEntryId, n.SequenceNr, n.VoucherNr);
        },
        [] {});
    if (outcome.Done && reload) {
        reload();
        outcome.Text = VouchersSortedText(mode, renumbering.Counts);
    }
    return outcome;
}

TRenumbered SortAndRenumberLiabilities(TTransaction *tx, TBookkeeping mode, const std::vector<TPartnerRec> &partners,
                                       TLiabilityList &liabilities, const TReloadStep &reload)
{
    // Captures the list by reference, so each call sees the numbers RenumberDocuments has just
    // stored. Double-entry numbering also takes the voucher type into account, single-entry does
    // not.
    const auto nextNumber = [&](const TLiabilityRec &l, int limitIndex) {
        return mode == TBookkeeping::SingleEntry
                   ? NextLiabilityDocNumber(l.PartnerId, l.InvoiceNr, liabilities, limitIndex, l.IssueDate)
                   : NextDLiabilityDocNumber(l.PartnerId, l.InvoiceNr, l.VoucherTypeId, limitIndex, liabilities,
                                             l.IssueDate);
    };
    const auto renumber = [&] {
        return RenumberDocuments(
            tx, liabilities, nextNumber,
            [](TTransaction *t, const TLiabilityRec &l, int32_t number) {
                UpdateLiabilityVoucherNr(t, l.LiabilityId, number);
            },
            [&](TTransaction *t, const TLiabilityRec &l) {
                UpdateDescriptionByLiability(t, l.LiabilityId, LiabilityText(mode, l, partners));
            });
    };
    return SortAndRenumberDocuments(tx, liabilities, CompareLiabilitiesByIssueDate, renumber, LiabilitiesSortedText,
                                    reload);
}

TRenumbered SortAndRenumberReceivables(TTransaction *tx, TBookkeeping mode, const std::vector<TPartnerRec> &partners,
                                       const std::vector<TRoomRec> &rooms, const std::vector<TOwnerRec> &owners,
                                       const std::vector<TPersonRec> &persons, TReceivableList &receivables,
                                       const TReloadStep &reload)
{
    // Works like its counterpart for liabilities, except that a receivable is identified by
    // partner and owner together with the invoice number.
    const auto nextNumber = [&](const TReceivableRec &r, int limitIndex) {
        return mode == TBookkeeping::SingleEntry
                   ? NextReceivableDocNumber(r.PartnerId, r.OwnerId, r.InvoiceNr, limitIndex, receivables, r.IssueDate)
                   : NextDReceivableDocNumber(r.PartnerId, r.OwnerId, r.InvoiceNr, limitIndex, receivables,
                                              r.VoucherTypeId, r.IssueDate);
    };
    const auto renumber = [&] {
        return RenumberDocuments(
            tx, receivables, nextNumber,
            [](TTransaction *t, const TReceivableRec &r, int32_t number) {
                UpdateReceivableVoucherNr(t, r.ReceivableId, number);
            },
            [&](TTransaction *t, const TReceivableRec &r) {
                UpdateDescriptionByReceivable(t, r.ReceivableId,
                                              ReceivableText(mode, r, partners, rooms, owners, persons));
            });
    };
    return SortAndRenumberDocuments(tx, receivables, CompareReceivablesByIssueDate, renumber, ReceivablesSortedText,
                                    reload);
}
