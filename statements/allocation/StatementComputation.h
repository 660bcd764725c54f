#pragma once
// The owners' yearly statements: for every ownership and service what the
// owner paid as advances (by the period each payment pays) against what the
// owner owes (the allocated cost of an allocable service, the prescribed
// monthly advances of any other), summed into one difference rounded to the
// statements' step. The last step of the cost allocation run, written in the
// run's unit of work.

#include "core/rules/MonthWalk.h"
#include "db/Nulls.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Costs.h"
#include "db/tables/Owners.h"
#include "db/tables/Services.h"

#include <QString>
#include <cstdint>
#include <vector>

class TTransaction;

// What the computation reads besides the database; the lists belong to the
// caller and must outlive the call.
struct TStatementInputs {
    // The opened year: 1 January and 31 December.
    TDateTime YearStart = NullDate;
    TDateTime YearEnd = NullDate;
    // Every ownership, as GetOwners orders them (former ones included).
    const std::vector<TOwnerRec> *Owners = nullptr;
    // Every service; IsAllocable decides whether a plan line is owed.
    const TServiceList *Services = nullptr;
    // Every advance plan, ordered by FromDate (GetAdvancePlans); their
    // lines are read by the computation.
    const TAdvancePlanList *AdvancePlans = nullptr;
    // The book entries of the open database's bookkeeping mode; their splits
    // into services are read by the computation.
    const std::vector<TBookEntryRec> *BookEntries = nullptr;
    // The cost rows and allocations of this run, as read back in its
    // transaction.
    const TCostList *Costs = nullptr;
    const TAllocationList *Allocations = nullptr;
    // The rounding step of the difference in hundredths of the currency
    // unit: 1, 10, 50 or 100 (StatementRoundingPrecision).
    int32_t RoundingStep = 1;
};

// Writes, in tx, one statement per ownership that has anything to settle,
// with its lines per service (the run has emptied Statements before); an
// ownership with nothing gets none. A database error reaches the caller,
// whose unit of work then rolls back.
void ComputeStatements(TTransaction &tx, const TStatementInputs &in);

// The months of an ownership's period within the year as a statement keeps
// them: "06-12" for June to December; empty (stored as NULL) for the whole
// year.
QString StatementPeriodText(const TPeriod &period);

// The difference rounded, half away from zero, to the step given in
// hundredths (a step not above 0 counts as 1).
double RoundStatementDifference(int32_t roundingStep, double difference);
