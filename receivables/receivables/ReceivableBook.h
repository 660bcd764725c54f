#pragma once
// The lines of the book of receivables ("Kniha pohľadávok"): the tab's
// receivables issued in the period that pass its filters, with their
// payments; a further payment line of a new document number repeats the
// number, invoice number and partner.

#include "db/tables/BankAccounts.h"
#include "receivables/books/DocumentBookLines.h"
#include "receivables/documents/DocumentList.h"
#include "receivables/receivables/ReceivableRules.h"

// lists: the tab's receivables (in its order), the entries paying them (by
// entry date) and the partners, owners, rooms and persons named.
std::vector<TDocumentBookLine> ReceivableBookLines(const TReceivableLists &lists,
                                                   const std::vector<TBankAccountRec> &bankAccounts,
                                                   const TDocumentKind &kind, const TDocumentBookPeriod &period,
                                                   const TDocumentFilter &filter, TDateTime today);
