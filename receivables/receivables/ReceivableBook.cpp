#include "receivables/receivables/ReceivableBook.h"

#include "core/rules/DocNumbering.h"

std::vector<TDocumentBookLine> ReceivableBookLines(const TReceivableLists &lists,
                                                   const std::vector<TBankAccountRec> &bankAccounts,
                                                   TReceivableMode mode, const TDocumentBookPeriod &period,
                                                   const TReceivableFilter &filter, TDateTime today)
{
    TDocumentBook<TReceivableRec, TBookEntryRec> book;
    book.Taken = [&](const TReceivableRec &r) { return PassesReceivableFilter(r, filter, today); };
    book.NumberText = [mode](const TReceivableRec &r) { return ReceivableNumberOf(r, mode); };
    book.PartnerText = [&](const TReceivableRec &r) {
        return ReceivableCellText(r, TReceivableColumn::Partner, mode, lists);
    };
    book.Pays = [](const TBookEntryRec &e, const TReceivableRec &r) { return e.ReceivableId == r.ReceivableId; };
    book.EntryNumberText = [&](const TBookEntryRec &e) {
        return VoucherNumberText(bankAccounts, e.VoucherNr, e.BankAccountId, e.IsIncome);
    };
    book.FurtherLinesCarryHeader = true;
    return DocumentBookLines(lists.Receivables, lists.PaymentEntries, period, book);
}
