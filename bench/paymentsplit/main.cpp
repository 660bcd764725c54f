// Splits the December advance payment of an owner with 20 services, a plan
// for each of the 12 months and a paid entry for each of the 11 months before
// (in a house of 30 owners who all paid so), as the bookkeeping dialogs and
// the voucher pairing do: LoadBalances, then DistributePayment. Prints the
// milliseconds of the best and the median of 50 splits, and of the same
// with the whole year as the paid period.

#include "bench/support/BenchDatabase.h"
#include "bench/support/BenchLimit.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "db/FixedRows.h"
#include "db/Transaction.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Owners.h"
#include "db/tables/Services.h"
#include "services/AdvancePaymentSplit.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The house gets its plans and payments once, and Measure then repeats the same split for one
// owner, first for December alone and then for the whole year. Each round builds a new
// TAdvancePaymentSplit, loads its balances and distributes the payment into an empty list, so
// nothing is carried over from the round before. The splits only fill a list in memory here, and
// the owner and service lists are read once and shared by pointer. They have to outlive every
// split that uses them.
constexpr int KServices = 20;
constexpr int KOwners = 30;

void FillHouse(TTestDatabase &db)
{
    // Services 1 to 14 fall into group 1, 15 to 17 into group 2 and 18 to 20 into group 3; the odd
    // ones are allocable.
    for (int s = 1; s <= KServices; ++s)
        db.Exec(QStringLiteral("insert into Services (ServiceId, ServiceGroupId, Name, IsAllocable, FromDate, "
                               "Sequence) values (%1, %2, 'Služba %1', %3, '1.1.2000', %1)")
                    .arg(s)
                    .arg(s <= 14   ? 1
                         : s <= 17 ? 2
                                   : 3)
                    .arg(s % 2));
    AddBenchOwnersOfOneEntrance(db, KOwners, false);
    TTransaction tx;
    tx.StartTransaction();
    for (int o = 1; o <= KOwners; ++o)
        for (int month = 1; month <= 12; ++month) {
            TAdvancePlanRec plan;
            plan.OwnerId = o;
            plan.FromDate = EncodeDate(2011, month, 1);
            plan.Payment = 0;
            InsertAdvancePlan(&tx, plan);
            // Gathers the month's amounts while the plan lines are written, so that the payment
            // covers each service exactly as planned.
            std::vector<TServicePaymentRec> split;
            for (int s = 1; s <= KServices; ++s) {
                TServiceAdvanceRec line;
                line.AdvancePlanId = plan.AdvancePlanId;
                line.ServiceId = s;
                // The price rises by 0.1 a month, so each plan differs from the one before:
                // service 3 costs 8.1 in January and 9.2 in December. A month's lines add up to
                // 310 + 2 * month, which is 334 in December.
                line.Price = line.Payment = 5.0 + s + month * 0.1;
                line.EstimatedAmount = 1;
                InsertServiceAdvance(&tx, line);
                // The 0 stands in for the document's id, which is known only once the entry is
                // inserted below.
                split.push_back({0, s, line.Payment});
            }
            // December keeps its plan but gets no payment, since that is the payment Measure
            // splits.
            if (month == 12)
                continue;
            TBookEntryRec e;
            e.BookEntryId = NullId;
            e.BankAccountId = 0;
            e.IsIncome = true;
            e.EntryDate = EncodeDate(2011, month, 20);
            e.VoucherNr = 110001;
            e.PurposeId = fpAdvancePayment;
            e.PartnerId = NullId;
            e.OwnerId = o;
            e.FromPeriod = plan.FromDate;
            e.LiabilityId = e.ReceivableId = NullId;
            e.Description = QStringLiteral("Záloha");
            InsertBookEntry(&tx, e);
            for (TServicePaymentRec &line : split) {
                line.DocumentId = e.BookEntryId;
                InsertServicePayment(&tx, line);
            }
        }
    tx.Commit();
}

// Times loading and distribution together, the building of the split object included. A null
// toPeriod is passed for a single month.
void Measure(const char *what, TDateTime fromPeriod, TDateTime toPeriod, const std::vector<TOwnerRec> &owners,
             const TServiceList &services)
{
    std::vector<double> times;
    std::size_t lines = 0;
    for (int round = 0; round < 50; ++round) {
        QElapsedTimer timer;
        timer.start();
        TAdvancePaymentSplit split;
        // Has to be one of the KOwners ownerships, otherwise there is no plan to load.
        split.OwnerId = 7;
        split.EntryDate = EncodeDate(2011, 12, 15);
        split.FromPeriod = fromPeriod;
        split.ToPeriod = toPeriod;
        split.OwnerList = &owners;
        split.ServiceList = &services;
        TServicePaymentList target;
        // Without balances there is nothing to distribute, so the measurement ends here with no
        // times and no check against the limit.
        if (!split.LoadBalances(nullptr)) {
            std::printf("no plan\n");
            return;
        }
        // 250 is less than December's plan of 334, so the payment can't cover all the services of
        // the month in full.
        split.DistributePayment(target, 250.0);
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        lines = target.size();
    }
    // With 50 times the median printed is the one at index 25, the upper of the two middle values.
    std::sort(times.begin(), times.end());
    std::printf("%s: best %.2f ms, median %.2f ms (%zu split lines)\n", what, times.front(), times[times.size() / 2],
                lines);
    PrintAgainstLimit(what, times.front(), KScreenLimitMs);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TBenchDatabase db;
    FillHouse(db);
    std::vector<TOwnerRec> owners;
    GetOwners(&owners);
    TServiceList services;
    GetServices(&services);
    Measure("December", EncodeDate(2011, 12, 1), NullDate, owners, services);
    Measure("the whole year", EncodeDate(2011, 1, 1), EncodeDate(2011, 12, 31), owners, services);
    return BenchExitCode();
}
