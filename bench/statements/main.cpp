// Computes the statements of a house of 1,000 flats in 10 entrances, one
// ownership each, over 20 services (10 allocated with a cost row each, 10
// owed by the advance plan), every ownership with a plan of 20 lines from
// January and July, twelve advance payments split into the 20 services and
// an allocation of every cost row, as the last step of the cost allocation
// run does. Each round runs in a unit of work that is rolled back. Prints
// the milliseconds of each round and the best.

#include "bench/support/BenchDatabase.h"
#include "bench/support/BenchHouse.h"
#include "bench/support/BestOfRounds.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "db/FixedRows.h"
#include "db/Transaction.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Costs.h"
#include "db/tables/Services.h"
#include "db/tables/Statements.h"
#include "statements/allocation/StatementComputation.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>

namespace {

constexpr int KServices = 20;

int32_t AddService(TTransaction &tx, int n)
{
    TServiceRec service = BenchService(1, QStringLiteral("Služba %1").arg(n), n);
    service.IsAllocable = n % 2 == 0;
    service.AllocMeasureTypeId1 = service.IsAllocable ? 1 : NullId;
    service.Percentage1 = service.IsAllocable ? 100 : NullInt;
    return AddBenchService(tx, service);
}

void AddPlan(TTransaction &tx, int32_t ownerId, TDateTime from, const std::vector<int32_t> &services, double price)
{
    TAdvancePlanRec plan{-1, ownerId, from, price * KServices};
    InsertAdvancePlan(&tx, plan);
    for (int32_t serviceId : services) {
        TServiceAdvanceRec line;
        line.AdvancePlanId = plan.AdvancePlanId;
        line.ServiceId = serviceId;
        line.Price = price;
        line.EstimatedAmount = 1;
        line.Payment = price;
        line.AdvanceMeasTypeId = 1;
        InsertServiceAdvance(&tx, line);
    }
}

void AddPayment(TTransaction &tx, int32_t ownerId, int month, const std::vector<int32_t> &services)
{
    TBookEntryRec e;
    e.BookEntryId = NullId;
    e.IsIncome = true;
    e.EntryDate = EncodeDate(2011, month, 10);
    e.VoucherNr = 1;
    e.PurposeId = fpAdvancePayment;
    e.PartnerId = NullId;
    e.OwnerId = ownerId;
    e.FromPeriod = EncodeDate(2011, month, 1);
    e.LiabilityId = NullId;
    e.ReceivableId = NullId;
    e.Payment = 2.5 * KServices;
    e.Description = QStringLiteral("Záloha");
    InsertBookEntry(&tx, e);
    for (int32_t serviceId : services)
        InsertServicePayment(&tx, {e.BookEntryId, serviceId, 2.5});
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TBenchDatabase db(TTestDatabase::Schema::SingleEntry, 2011, BenchAssociationName());
    TCostList costs;
    {
        TTransaction tx;
        tx.StartTransaction();
        tx.KeepStatementsPrepared(true);
        std::vector<int32_t> services;
        for (int n = 1; n <= KServices; ++n)
            services.push_back(AddService(tx, n));
        for (int n = 2; n <= KServices; n += 2) {
            TCostRec cost;
            cost.ServiceId = services[n - 1];
            cost.AllocMeasureTypeId = 1;
            cost.Percentage = 100;
            cost.Cost = 30000;
            InsertCost(&tx, cost);
            costs.push_back(cost);
        }
        AddBenchRooms(tx, 10, 100, [&](int e, int n, const TRoomRec &room) {
            const TOwnerRec owner = AddBenchOwner(tx, room, QStringLiteral("Vlastník%1").arg(e * 1000 + n));
            AddPlan(tx, owner.OwnerId, EncodeDate(2011, 1, 1), services, 2.5);
            AddPlan(tx, owner.OwnerId, EncodeDate(2011, 7, 1), services, 2.75);
            for (int month = 1; month <= 12; ++month)
                AddPayment(tx, owner.OwnerId, month, services);
            for (const TCostRec &cost : costs) {
                TAllocationRec allocation{-1, cost.CostId, owner.OwnerId, 1, 0, 30.0};
                InsertAllocation(&tx, allocation);
            }
        });
        tx.Commit();
    }
    std::vector<TOwnerRec> owners;
    TServiceList services;
    TAdvancePlanList plans;
    std::vector<TBookEntryRec> entries;
    TAllocationList allocations;
    GetOwners(&owners);
    GetServices(&services);
    GetAdvancePlans(&plans);
    GetBookEntries(&entries);
    GetAllocations(&allocations);
    TStatementInputs in;
    in.YearStart = YearStart;
    in.YearEnd = YearEnd;
    in.Owners = &owners;
    in.Services = &services;
    in.AdvancePlans = &plans;
    in.BookEntries = &entries;
    in.Costs = &costs;
    in.Allocations = &allocations;
    in.RoundingStep = 1;
    // What reading every split of the book entries takes, which each round
    // does first.
    BestOfRounds(
        3, "reading the splits", [] {},
        [] {
            std::vector<TServicePaymentRec> splits;
            GetServicePayments(&splits);
            return QStringLiteral("%1 splits").arg(splits.size());
        });
    BestOfRounds(
        5, "statements", KYearRunLimitMs, [] {},
        [&] {
            TTransaction tx;
            tx.StartTransaction();
            ComputeStatements(tx, in);
            tx.Rollback();
            return QStringLiteral("%1 ownerships, %2 book entries").arg(owners.size()).arg(entries.size());
        });
    return BenchExitCode();
}
