#pragma once
// The lines of the book of liabilities ("Kniha záväzkov"): the tab's
// liabilities issued in the period that pass its filters, with their
// payments.

#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Partners.h"
#include "receivables/books/DocumentBookLines.h"
#include "receivables/documents/DocumentList.h"

std::vector<TDocumentBookLine> LiabilityBookLines(const TLiabilityList &liabilities,
                                                  const std::vector<TBookEntryRec> &paymentEntries,
                                                  const std::vector<TPartnerRec> &partners,
                                                  const std::vector<TBankAccountRec> &bankAccounts,
                                                  const TDocumentKind &mode, const TDocumentBookPeriod &period,
                                                  const TDocumentFilter &filter, TDateTime today);
