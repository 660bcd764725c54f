#pragma once
// What a penalization run reads: the lists of the open database, loaded
// once, and the opened year.

#include "db/tables/AdvancePlans.h"
#include "db/tables/BookEntries.h"
#include "db/tables/InterestRates.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Receivables.h"
#include "db/tables/Reminders.h"
#include "db/tables/Rooms.h"

#include <vector>

struct TPenalInputs {
    std::vector<TOwnerRec> Owners;               // ended ownerships first by ToDate, then by FromDate
    std::vector<TRoomRec> Rooms;                 // for the missing-plan message
    std::vector<TPersonRec> Persons;             // for the missing-plan message
    TAdvancePlanList AdvancePlans;               // by FromDate
    TAdvPlanMaturityList Maturities;             // by FromDate
    std::vector<TBookEntryRec> BookEntries;      // by EntryDate, then SequenceNr
    TReceivableList Receivables;                 // of the bookkeeping mode
    std::vector<TInterestRateRec> InterestRates; // newest first
    std::vector<TPenaltyStopRec> PenaltyStops;
    std::vector<TPenaltyRec> Penalties; // by CalcToDate
};

// The opened year: 1 January and 31 December.
struct TPenalYear {
    TDateTime YearStart = NullDate;
    TDateTime YearEnd = NullDate;
};
