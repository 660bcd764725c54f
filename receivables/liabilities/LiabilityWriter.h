#pragma once
// Storing a liability: the record inserted or updated and, for an existing
// one, the book entries that pay it rewritten to follow it, in the caller's
// one unit of work; the refusal of a deletion that entries still need.

#include "db/tables/Liabilities.h"
#include "db/tables/Partners.h"
#include "receivables/documents/DocumentKind.h"

#include <QString>
#include <vector>

class TDbError;
class TTransaction;

// Inserts a liability whose id is below 0 (the new id written into it),
// else updates it and runs PropagateToBookEntries.
void StoreLiability(TTransaction &tx, TLiabilityRec &liability, const TDocumentKind &mode,
                    const std::vector<TPartnerRec> &partners);

// Every entry that pays the liability, read again in tx: partner, period
// and description ("DF11-01 - subject (partner)", cut to 60) follow the
// liability; an entry whose first split is of another service gets the
// expense purpose of the liability's service; its splits become one split
// of that service with the entry's whole amount.
void PropagateToBookEntries(TTransaction &tx, const TLiabilityRec &liability, const TDocumentKind &mode,
                            const std::vector<TPartnerRec> &partners);
