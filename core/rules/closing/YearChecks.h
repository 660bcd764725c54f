#pragma once
// Checks of a year's data before its costs are allocated. Each writes a
// title line (ranking 0) and one line per finding into the run protocol of
// the category, in the caller's transaction; none commits.

#include "db/Bookkeeping.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"
#include "db/tables/Services.h"

#include <cstdint>
#include <vector>

class TTransaction;

// Every room has exactly one owner in every month of the year.
void CheckOwnersInRooms(TTransaction *tx, int32_t category, const std::vector<TRoomRec> &rooms,
                        const std::vector<TOwnerRec> &ownerships);
// Every owner of the year has an advance plan, and the plans a due-date rule.
void CheckAdvancePlans(TTransaction *tx, int32_t category, const std::vector<TRoomRec> &rooms,
                       const std::vector<TOwnerRec> &ownerships, const std::vector<TPersonRec> &persons,
                       const TAdvancePlanList &advancePlans, const TAdvPlanMaturityList &maturityRules);
// Invoices and other documents of allocated or housing services are paid in
// full (a small changeover difference of a crown document paid in euro
// passes).
void CheckLiabilitiesReceivablesPaid(TTransaction *tx, int32_t category, TBookkeeping mode,
                                     const TServiceList &services);
// A difference that the change from crowns to euro may leave on a document
// (below 0.30; one of exactly 0.30 is not, whatever the last bit of the
// subtraction that gave it).
bool IsChangeoverDifference(double difference);
// A paying entry of the document dated from 1 January 2009 with an amount.
bool HasEuroPaymentOfLiability(int32_t liabilityId, const std::vector<TBookEntryRec> &payingEntries);
bool HasEuroPaymentOfReceivable(int32_t receivableId, const std::vector<TBookEntryRec> &payingEntries);
// Every voucher is booked to a purpose and split into services in full; in
// double entry a voucher whose item has no posting rule is named with a
// warning, as the journal lists it without postings.
void CheckBookEntriesPosted(TTransaction *tx, int32_t category, TBookkeeping mode);
