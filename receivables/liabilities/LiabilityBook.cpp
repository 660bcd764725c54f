#include "receivables/liabilities/LiabilityBook.h"

#include "core/rules/DocNumbering.h"
#include "core/rules/MoneyLookups.h"

std::vector<TDocumentBookLine> LiabilityBookLines(const TLiabilityList &liabilities,
                                                  const std::vector<TBookEntryRec> &paymentEntries,
                                                  const std::vector<TPartnerRec> &partners,
                                                  const std::vector<TBankAccountRec> &bankAccounts,
                                                  const TLiabilityMode &mode, const TDocumentBookPeriod &period,
                                                  const TLiabilityFilter &filter, TDateTime today)
{
    TDocumentBook<TLiabilityRec, TBookEntryRec> book;
    book.Taken = [&](const TLiabilityRec &l) { return PassesLiabilityFilter(l, filter, today); };
    book.NumberText = [&](const TLiabilityRec &l) { return mode.NumberText(l); };
    book.PartnerText = [&](const TLiabilityRec &l) {
        TPartnerRec partner;
        FindPartnerById(l.PartnerId, partners, partner);
        return partner.Name;
    };
    book.Pays = [](const TBookEntryRec &e, const TLiabilityRec &l) { return e.LiabilityId == l.LiabilityId; };
    book.EntryNumberText = [&](const TBookEntryRec &e) {
        return VoucherNumberText(bankAccounts, e.VoucherNr, e.BankAccountId, e.IsIncome);
    };
    return DocumentBookLines(liabilities, paymentEntries, period, book);
}
