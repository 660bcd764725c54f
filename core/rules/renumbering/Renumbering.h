#pragma once
// Brings the numbers of the year's documents back into date order after
// they were entered out of order, imported or moved: the book entries (the
// money journal, or the vouchers in double entry), the liabilities and the
// receivables. Each operation sorts the caller's list by date, numbers it
// again in that order and writes the changed numbers in one unit of work on
// the caller's transaction. With a reload step (the calling tab's Reload(0))
// it reloads the tab afterwards and gives the text that tells the user what
// was renumbered; without one it gives no text.
//
// A database error rolls the whole unit back; the operation then is not
// done and gives the error's text (the liability and receivable operations
// also reload). The caller shows a text under "Informácia" (with an
// hourglass over the call when it wants one). Any other error rolls back and
// propagates. A
// digit setting that the numbering widens (LiabDigits, ReceivDigits) is
// stored in a unit of work of its own and stays when the renumbering fails.

#include "db/Bookkeeping.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Liabilities.h"
#include "db/tables/Owners.h"
#include "db/tables/Partners.h"
#include "db/tables/Persons.h"
#include "db/tables/Receivables.h"
#include "db/tables/Rooms.h"

#include <QString>
#include <functional>
#include <vector>

class TTransaction;

using TReloadStep = std::function<void()>;

// What a renumbering did: Done when committed; Text what to tell the user
// (the report after a reloaded success, the database's text after a
// failure), empty when nothing is to be told.
struct TRenumbered {
    bool Done = false;
    QString Text;
};

// The entries are left sorted by date and SequenceNr, their numbers as they
// were: the caller reads them again. bankAccounts must hold every bank
// account the entries use.
TRenumbered SortAndRenumberVouchers(TTransaction *tx, TBookkeeping mode,
                                    const std::vector<TBankAccountRec> &bankAccounts,
                                    std::vector<TBookEntryRec> &bookEntries, const TReloadStep &reload = {});

// The documents are left sorted by issue date and key, each holding its new
// VoucherNr (after a failure: the numbers they had before). The partners,
// rooms, owners and persons serve the texts written into the description of
// the book entries paying each document.
TRenumbered SortAndRenumberLiabilities(TTransaction *tx, TBookkeeping mode, const std::vector<TPartnerRec> &partners,
                                       TLiabilityList &liabilities, const TReloadStep &reload = {});
TRenumbered SortAndRenumberReceivables(TTransaction *tx, TBookkeeping mode, const std::vector<TPartnerRec> &partners,
                                       const std::vector<TRoomRec> &rooms, const std::vector<TOwnerRec> &owners,
                                       const std::vector<TPersonRec> &persons, TReceivableList &receivables,
                                       const TReloadStep &reload = {});
