#pragma once
// The yearly cost allocation run: in one unit of work it writes the run
// protocol (its own lines and those of the year checks), replaces the cost
// rows of every allocable service and key with their allocations to the
// ownerships and the opened year's consumptions, computes the statements,
// and locks and closes the year when the protocol holds no error. Missing
// data never stops it (it becomes a protocol line); a database error rolls
// everything back and leaves the previous results and the lock as they were.

#include "db/Bookkeeping.h"
#include "db/tables/Costs.h"
#include "statements/allocation/AllocationInputs.h"

#include <QDateTime>
#include <QString>

// What a run shows while it goes: started with the number of its steps,
// stepped after the checks, after every cost row and at the end, finished
// whatever happened. The cost allocation tab connects it to its progress
// bar (and lets the window repaint on each step).
class TAllocationProgress {
public:
    virtual ~TAllocationProgress() = default;
    virtual void Start(int maximum) = 0;
    virtual void Step() = 0;
    virtual void Finish() = 0;
};

struct TAllocationRunResult {
    bool Committed = false;
    // The Slovak text of the database error that rolled the run back, for a
    // box captioned "Informácia", and the engine's own text for its detail
    // (DbErrorText, DbErrorDetail).
    QString ErrorText;
    QString ErrorDetail;
    // The warning of the balance check about an account missing from the
    // chart (for a box captioned "Upozornenie"); empty without one.
    QString Warning;
    // The highest ranking of the run's protocol; the year was locked and
    // closed by the run (a committed run whose highest ranking is at most 2).
    int32_t HighestRanking = -1;
    bool LockedYear = false;
    // The cost rows and allocations as committed, the rows with their sums.
    TCostList Costs;
    TAllocationList Allocations;
};

// A service takes part when it is allocable and valid in some part of the
// opened year.
bool TakesPartInAllocation(const TServiceRec &service);
// The steps of the progress: 2 + the keys of the services that take part.
int AllocationProgressSteps(const TServiceList &services);

// The whole run on the lists the tab loaded; the protocol's first line
// holds the moment it runs (NowDateTime).
TAllocationRunResult RunCostAllocation(TBookkeeping mode, const TAllocationInputs &inputs,
                                       TAllocationProgress *progress = nullptr);
