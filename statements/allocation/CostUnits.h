#pragma once
// How many allocation units every ownership of every room that takes a
// service consumed under one key of the service, and what the data lacked
// for it: the first pass of the allocation of a cost row. Consumption
// points (the service's rooms) are visited in the order of the rooms list,
// their ownerships in the order of the ownerships list, so the findings and
// the rounding come out the same on every run.

#include "db/tables/Messages.h"
#include "statements/allocation/AllocationInputs.h"
#include "statements/allocation/HeatingWeights.h"

#include <vector>

struct TOwnershipUnits {
    int32_t OwnerId = 0;
    double Units = 0; // unrounded
};

struct TCostUnits {
    std::vector<TOwnershipUnits> Ownerships; // every ownership visited, zero units included
    double Total = 0;
    bool HasConsumptionPoints = false; // the service has rooms at all
    // The findings: ranking, section, subject and text of protocol lines.
    std::vector<TMessageRec> Findings;
};

// The period of the opened year and the rules of the heating weights.
struct TUnitRules {
    TDateTime YearStart = NullDate;
    TDateTime YearEnd = NullDate;
    THeatingRules Heating;
};

TCostUnits ComputeCostUnits(const TServiceRec &service, const TMeasureTypeRec &key, const TAllocationInputs &inputs,
                            const TAllocationValues &values, const TUnitRules &rules);

// The line that explains a zero total (no consumption points, or a key
// that counts 0 everywhere).
TMessageRec ZeroTotalFinding(const TServiceRec &service, const TMeasureTypeRec &key, bool hasConsumptionPoints);
