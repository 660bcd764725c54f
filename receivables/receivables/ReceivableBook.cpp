/*
 * Sets up the generic document book for receivables and lets DocumentBookLines produce the lines.
 * The callbacks decide which receivables enter, how numbers and partners read, and which book
 * entries pay which receivable.
 */
#include "receivables/receivables/ReceivableBook.h"

#include "core/rules/DocNumbering.h"
#include "receivables/receivables/ReceivableList.h"

std::vector<TDocumentBookLine> ReceivableBookLines(const TReceivableLists &lists,
                                                   const std::vector<TBankAccountRec> &bankAccounts,
                                                   const TDocumentKind &kind, const TDocumentBookPeriod &period,
                                                   const TDocumentFilter &filter, TDateTime today)
{
    TDocumentBook<TReceivableRec, TBookEntryRec> book;
    // This and the other callbacks capturing by reference rely on the arguments outliving the
    // book, which holds because it is used up before this function returns.
    book.Taken = [&](const TReceivableRec &r) { return PassesDocumentFilter(r, filter, today); };
    book.NumberText = [&kind](const TReceivableRec &r) { return kind.NumberText(r.VoucherNr, r.VoucherTypeId); };
    book.PartnerText = ReceivablePartnerText(lists);
    book.Pays = [](const TBookEntryRec &e, const TReceivableRec &r) { return e.ReceivableId == r.ReceivableId; };
    book.EntryNumberText = [&](const TBookEntryRec &e) {
        return VoucherNumberText(bankAccounts, e.VoucherNr, e.BankAccountId, e.IsIncome);
    };
    // Makes further payment lines repeat the document's heading data.
    book.FurtherLinesCarryHeader = true;
    return DocumentBookLines(lists.Receivables, lists.PaymentEntries, period, book);
}
