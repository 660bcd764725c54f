/*
 * Adapts the generic document book to liabilities. It fills a set of callbacks that say which
 * liabilities are taken, how numbers and partners are written and which entries pay a liability,
 * and DocumentBookLines makes the lines with them.
 */
#include "receivables/liabilities/LiabilityBook.h"

#include "core/rules/DocNumbering.h"
#include "core/rules/MoneyLookups.h"
#include "receivables/liabilities/LiabilityList.h"

std::vector<TDocumentBookLine> LiabilityBookLines(const TLiabilityList &liabilities,
                                                  const std::vector<TBookEntryRec> &paymentEntries,
                                                  const std::vector<TPartnerRec> &partners,
                                                  const std::vector<TBankAccountRec> &bankAccounts,
                                                  const TDocumentKind &mode, const TDocumentBookPeriod &period,
                                                  const TDocumentFilter &filter, TDateTime today)
{
    TDocumentBook<TLiabilityRec, TBookEntryRec> book;
    // The lambdas hold the parameters by reference, so book must not outlive this call.
    book.Taken = [&](const TLiabilityRec &l) { return PassesDocumentFilter(l, filter, today); };
    book.NumberText = [&](const TLiabilityRec &l) { return mode.NumberText(l.VoucherNr, l.VoucherTypeId); };
    book.PartnerText = LiabilityPartnerText(partners);
    // Entries are matched by id alone, so several part payments can belong to one liability.
    book.Pays = [](const TBookEntryRec &e, const TLiabilityRec &l) { return e.LiabilityId == l.LiabilityId; };
    book.EntryNumberText = [&](const TBookEntryRec &e) {
        return VoucherNumberText(bankAccounts, e.VoucherNr, e.BankAccountId, e.IsIncome);
    };
    return DocumentBookLines(liabilities, paymentEntries, period, book);
}
