#pragma once
// What the liabilities' list has of its own, beside the documents' list
// (DocumentList.h): the partner's cell, and the liabilities of a kind
// (single or double entry) as the database holds them: read with what the
// book entries paid of each, inserted and updated.

#include "db/tables/BookEntries.h"
#include "db/tables/Liabilities.h"
#include "db/tables/Partners.h"
#include "receivables/documents/DocumentList.h"

#include <vector>

class TTransaction;

// The partner's cell of the list: the partner's name (the text keeps
// referring to the partners).
TPartnerText<TLiabilityRec> LiabilityPartnerText(const std::vector<TPartnerRec> &partners);
// The liabilities of the kind and the entries that pay them, each
// liability with what they paid of it.
void ReadLiabilitiesWithPayments(const TDocumentKind &kind, TLiabilityList &liabilities,
                                 std::vector<TBookEntryRec> &paymentEntries);
void ReadLiabilitiesOfKind(TLiabilityList &liabilities, const TDocumentKind &kind);
void InsertLiabilityOfKind(TTransaction &tx, TLiabilityRec &liability, const TDocumentKind &kind);
void UpdateLiabilityOfKind(TTransaction &tx, const TLiabilityRec &liability, const TDocumentKind &kind);
