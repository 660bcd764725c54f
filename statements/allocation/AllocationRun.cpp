/*
 * Runs the whole yearly allocation inside one transaction. RunCostAllocation clears the earlier
 * results, lets the checks write to the protocol, and hands the liabilities and book entries to
 * TAllocationRun, which writes a cost row for each key of a service and splits it among the
 * ownerships. The rows are then read back, given their final unit texts and passed to the
 * statement computation. The highest ranking in the protocol decides last whether the year is
 * locked, so whatever adds protocol lines has to run before that query. A TDbError undoes all of
 * it, and the caller gets a result holding only the error texts.
 */
#include "statements/allocation/AllocationRun.h"

#include "core/base/Calendar.h"
#include "core/base/Money.h"
#include "core/rules/DbErrorTexts.h"
#include "core/rules/RunProtocol.h"
#include "core/rules/closing/BalanceChecks.h"
#include "core/rules/closing/YearChecks.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/state/YearCurrency.h"
#include "db/DBGlobal.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "db/tables/Consumptions.h"
#include "db/tables/Liabilities.h"
#include "db/tables/Messages.h"
#include "db/tables/ServiceClosings.h"
#include "db/tables/Statements.h"
#include "statements/allocation/CostRows.h"
#include "statements/allocation/CostUnits.h"
#include "statements/allocation/HouseCosts.h"
#include "statements/allocation/StatementComputation.h"

namespace {

// Finishes the progress however the run ends.
class TProgressScope {
public:
    explicit TProgressScope(TAllocationProgress *progress) : FProgress(progress) {}
    // Makes the last of the steps counted by AllocationProgressSteps. A run that failed before
    // Start shows nothing, so there is nothing to finish either.
    ~TProgressScope()
    {
        if (FProgress && FStarted) {
            FProgress->Step();
            FProgress->Finish();
        }
    }
    TProgressScope(const TProgressScope &) = delete;
    TProgressScope &operator=(const TProgressScope &) = delete;

    void Start(int maximum)
    {
        if (!FProgress)
            return;
        FProgress->Start(maximum);
        FStarted = true;
    }
    void Step()
    {
        if (FProgress)
            FProgress->Step();
    }

private:
    TAllocationProgress *FProgress;
    bool FStarted = false;
};

TMessageRec Heading(const QString &subject, const QString &text)
{
    TMessageRec line;
    line.Category = AllocationProtocol;
    line.Ranking = 0;
    line.Subject = subject;
    line.MsgText = text;
    return line;
}

TMeasureTypeRec KeyType(int32_t typeId, const std::vector<TMeasureTypeRec> &types)
{
    for (const TMeasureTypeRec &type : types)
        if (type.MeasureTypeId == typeId)
            return type;
    // The unknown type keeps its id, so the cost row is still handled: its units add up to 0 and
    // AllocateCost reports that in the protocol.
    TMeasureTypeRec missing;
    missing.MeasureTypeId = typeId;
    missing.Category = -1; // counts nothing
    return missing;
}

class TAllocationRun {
public:
    // Building FValues reads the inmates and readings from the database, so constructing a run is
    // not cheap and can fail like any other read.
    TAllocationRun(TTransaction &tx, const TAllocationInputs &inputs, TProgressScope &progress)
        : FTx(tx), FInputs(inputs), FValues(inputs), FProgress(progress)
    {
        FRules.YearStart = YearStart;
        FRules.YearEnd = YearEnd;
        FRules.Heating.Year = YearOf(YearStart);
        FRules.Heating.UseUrsoHeatingCoeff = UseUrsoHeatingCoeff;
        FRules.Heating.UseNewUrsoHeatingCoeffIn2010 = UseNewUrsoHeatingCoeffIn2010;
    }

    void AllocateServices(const TLiabilityList &liabilities, const std::vector<TBookEntryRec> &entries)
    {
        std::vector<TServicePaymentRec> splits;
        GetServicePayments(&splits);
        const TEntrySplits byEntry = SplitsByEntry(splits);
        for (const TServiceRec &service : FInputs.Services) {
            if (!TakesPartInAllocation(service))
                continue;
            // Consumption and cost of the house are worked out once per service; both keys take
            // their percentage of the same figures. A cost of 1000 with keys of 70 and 30 per cent
            // gives rows of 700 and 300.
            const double consumption = HouseConsumption(service.ServiceId, liabilities);
            const double cost = HouseCost(service.ServiceId, entries, byEntry);
            for (int keyNumber = 1; keyNumber <= 2; ++keyNumber) {
                if (KeyTypeId(service, keyNumber) == NullId)
                    continue;
                TCostRec row = BuildCostRecord(keyNumber, service, consumption, cost, FInputs.MeasureTypes);
                // The insert has to come before the allocation: the row is built with CostId -1,
                // and the allocations take their CostId from this same row.
                InsertCost(&FTx, row);
                AllocateCost(row, service);
                FProgress.Step();
            }
        }
    }

private:
    void AllocateCost(const TCostRec &row, const TServiceRec &service)
    {
        const TMeasureTypeRec key = KeyType(row.AllocMeasureTypeId, FInputs.MeasureTypes);
        AddProtocolLine(&FTx, Heading(QStringLiteral("%1% => %2").arg(row.Percentage).arg(key.Name),
                                      QStringLiteral("Rozúčtovanie nákladov:  ") + service.Name));
        const TCostUnits units = ComputeCostUnits(service, key, FInputs, FValues, FRules);
        for (const TMessageRec &finding : units.Findings)
            AddProtocolLine(&FTx, finding);
        // AllocationOfUnits divides by the total, so a zero total must stop here. The cost row
        // stays without allocations and the protocol says why.
        if (IsZeroAmount(units.Total)) {
            AddProtocolLine(&FTx, ZeroTotalFinding(service, key, units.HasConsumptionPoints));
            return;
        }
        const int costDecimals = IsEuroYear() ? 2 : 1;
        for (const TOwnershipUnits &ownership : units.Ownerships) {
            TAllocationRec allocation =
                AllocationOfUnits(row, units.Total, ownership.OwnerId, ownership.Units, costDecimals);
            InsertAllocation(&FTx, allocation);
            // With two keys this runs twice for the same service and ownership, each time with
            // that key's part of the consumption. Services without a measuring unit have no
            // consumption to record.
            if (!service.MeasuringUnit.isEmpty())
                AddConsumption0(&FTx, service.ServiceId, ownership.OwnerId, allocation.Consumption);
        }
    }

    TTransaction &FTx;
    const TAllocationInputs &FInputs;
    const TAllocationValues FValues;
    TProgressScope &FProgress;
    TUnitRules FRules;
};

// The text of a per-room row depends on the sum of its allocations, so it can be written only once
// they all exist.
void UpdateAllocationUnits(TTransaction &tx, const TAllocationInputs &inputs, const TCostList &costs,
                           const TAllocationList &allocations)
{
    for (const TCostRec &row : costs)
        if (row.AllocMeasureTypeId == KPerRoomKey)
            UpdateCostAllocationUnit(&tx, row.CostId,
                                     PerRoomUnitText(row.CostId, allocations, inputs.Owners, inputs.Rooms));
}

} // namespace

bool TakesPartInAllocation(const TServiceRec &service)
{
    // Both comparisons are strict: a service that starts on YearEnd or ends on YearStart is left
    // out.
    return service.IsAllocable && service.FromDate < YearEnd &&
           (service.ToDate == NullDate || service.ToDate > YearStart);
}

int AllocationProgressSteps(const TServiceList &services)
{
    // One step follows the checkless preparation and one is made by the destructor of
    // TProgressScope. The rest must mirror the loop of AllocateServices: a service with two keys
    // and another with one give 2 + 3 = 5.
    int steps = 2;
    for (const TServiceRec &service : services)
        if (TakesPartInAllocation(service))
            steps += (KeyTypeId(service, 1) != NullId) + (KeyTypeId(service, 2) != NullId);
    return steps;
}

TAllocationRunResult RunCostAllocation(TBookkeeping mode, const TAllocationInputs &inputs,
                                       TAllocationProgress *progress)
{
    TAllocationRunResult result;
    // Declared before the transaction, so it is destroyed after it and the progress finishes when
    // the database work is over.
    TProgressScope progressScope(progress);
    TTransaction tx;
    try {
        tx.StartTransaction();
        tx.KeepStatementsPrepared(true);
        DeleteMessages(&tx, AllocationProtocol);
        AddProtocolLine(&tx, Heading(NowDateTime().toString(QStringLiteral("dd.MM.yyyy  hh:mm")),
                                     QStringLiteral("ROZÚČTOVANIE NÁKLADOV")));
        // The old results go in the same transaction that writes the new ones, so a rollback
        // brings them back.
        DeleteAllCosts(&tx);
        DeleteAllStatements(&tx);
        ClearConsumption0(&tx);
        progressScope.Start(AllocationProgressSteps(inputs.Services));
        progressScope.Step();

        // The checks write under the same protocol category as the allocation, so their rankings
        // count towards the decision to lock the year.
        CheckOwnersInRooms(&tx, AllocationProtocol, inputs.Rooms, inputs.Owners);
        CheckAdvancePlans(&tx, AllocationProtocol, inputs.Rooms, inputs.Owners, inputs.Persons, inputs.AdvancePlans,
                          inputs.MaturityRules);
        CheckBookEntriesPosted(&tx, AllocationProtocol, mode);
        CheckLiabilitiesReceivablesPaid(&tx, AllocationProtocol, mode, inputs.Services);
        result.Warning = CheckBalances(&tx, AllocationProtocol, mode);

        TLiabilityList liabilities;
        std::vector<TBookEntryRec> entries;
        // The mode selects which liabilities and entries are read; from here on both kinds of
        // bookkeeping take the same path.
        if (mode == TBookkeeping::SingleEntry) {
            GetLiabilities(&liabilities);
            GetBookEntries(&entries);
        } else {
            GetDLiabilities(&liabilities);
            GetDBookEntries(&entries);
        }
        TAllocationRun(tx, inputs, progressScope).AllocateServices(liabilities, entries);

        GetCostsTx(&tx, &result.Costs);
        GetAllocationsTx(&tx, &result.Allocations);
        UpdateAllocationUnits(tx, inputs, result.Costs, result.Allocations);
        // UpdateAllocationUnits changes the rows in the database only, so they are read again for
        // the statements and the result to see the new unit texts.
        GetCostsTx(&tx, &result.Costs);

        // Holds pointers to the inputs, the local entries and the lists of the result; none of
        // them may change before ComputeStatements returns.
        TStatementInputs statements;
        statements.YearStart = YearStart;
        statements.YearEnd = YearEnd;
        statements.Owners = &inputs.Owners;
        statements.Services = &inputs.Services;
        statements.AdvancePlans = &inputs.AdvancePlans;
        statements.BookEntries = &entries;
        statements.Costs = &result.Costs;
        statements.Allocations = &result.Allocations;
        statements.RoundingStep = DbSettings.StatementRoundingPrecision;
        ComputeStatements(tx, statements);

        DeleteMessages(&tx, YearClosingProtocol);
        DeleteServiceClosings(&tx, YearOf(YearStart));

        result.HighestRanking = GetMaxMessageRankingTx(&tx, AllocationProtocol);
        // The findings of the unit computation have ranking 3, so one missing meter reading is
        // enough to keep the year open, although the results are still committed.
        result.LockedYear = result.HighestRanking <= 2;
        if (result.LockedYear) {
            dmDBGlobal->SetSysBooleanTx(tx, QStringLiteral("IsLockedYear"), true);
            dmDBGlobal->SetSysBooleanTx(tx, QStringLiteral("IsClosedYear"), true);
            // The flags in memory follow only after the commit; set earlier, they would show a
            // locked year even if the commit failed and the database kept it open.
            tx.AfterCommit([] {
                IsLockedYear = true;
                IsClosedYear = true;
            });
        }
        tx.Commit();
        result.Committed = true;
    } catch (const TDbError &error) {
        // The error may come from StartTransaction itself, when there is nothing to roll back.
        if (tx.InTransaction())
            tx.Rollback();
        // A fresh result, so that rows, warnings or a lock flag collected before the error do not
        // reach the caller.
        TAllocationRunResult failed;
        failed.ErrorText = DbErrorText(error);
        failed.ErrorDetail = DbErrorDetail(error);
        return failed;
    }
    // Done on the returned rows after the commit; the sums are not written to the database here.
    SumAllocationsIntoCosts(result.Costs, result.Allocations);
    return result;
}
