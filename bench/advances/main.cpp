// Computes the advance plans of a house of 1,000 ownerships (10 entrances of
// 100 flats), each flat taking 20 services: 6 per room, 2 at an individual
// price, 4 by persons, 4 by consumption and 4 by two room parameters. Every
// ownership has a previous plan of 20 lines, two inmates, both parameters
// valued and last year's consumptions. One round reads each flat's lines
// and computes them, as the plans wizard does for a month; the rounds run
// for each way of filling the consumptions. Prints the milliseconds of each
// round and the best: with a snapshot of the inputs read once per round
// (the plans wizard's way) and, once, with every input read from the
// database per plan (the plans tab's way, one plan at a time).

#include "bench/support/AdvanceBenchHouse.h"
#include "bench/support/BenchDatabase.h"
#include "bench/support/BenchLimit.h"
#include "core/state/OpenedDatabase.h"
#include "db/Transaction.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/Consumptions.h"
#include "db/tables/Entries.h"
#include "db/tables/Inmates.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Pricelists.h"
#include "db/tables/Rooms.h"
#include "db/tables/Services.h"
#include "services/AdvanceComputation.h"
#include "services/AdvanceInputs.h"
#include "services/AdvanceSnapshot.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace {

using AdvanceBench::BuildHouse;

struct TRound {
    qint64 Ms;
    size_t Lines;
    double Payments;
};

// One round: every ownership's lines read and computed for the month.
template <class TCompute> TRound RunRound(const std::vector<TOwnerRec> &owners, TCompute compute)
{
    QElapsedTimer timer;
    timer.start();
    TRound round{0, 0, 0};
    TServiceAdvanceList lines;
    for (const TOwnerRec &owner : owners) {
        compute(owner, lines);
        round.Lines += lines.size();
        for (const TServiceAdvanceRec &line : lines)
            round.Payments += line.Payment;
    }
    round.Ms = timer.elapsed();
    return round;
}

// Prints the rounds; gives the best.
qint64 Report(const char *what, int mode, const std::vector<TRound> &rounds, size_t owners)
{
    qint64 best = -1;
    for (size_t i = 0; i < rounds.size(); ++i) {
        std::printf("%s, mode %d, round %zu: %lld ms (%zu ownerships, %zu lines, payments %.2f)\n", what, mode, i + 1,
                    static_cast<long long>(rounds[i].Ms), owners, rounds[i].Lines, rounds[i].Payments);
        best = best < 0 ? rounds[i].Ms : std::min(best, rounds[i].Ms);
    }
    std::printf("%s, mode %d, best: %lld ms\n", what, mode, static_cast<long long>(best));
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TBenchDatabase db;
    BuildHouse();

    std::vector<TOwnerRec> owners;
    GetOwners(&owners);
    TServiceRoomList serviceRooms;
    GetServiceRooms(&serviceRooms);
    std::vector<TMeasureTypeRec> types;
    GetMeasureTypes(&types);
    const TDateTime month = EncodeDate(2011, 4, 1);
    for (const int mode : {amFromPrevPlan, amFromLastYear}) {
        const TAdvanceOptions options{true, mode, 1.05, false};
        // The whole house at once: one snapshot of the inputs per round.
        std::vector<TRound> rounds;
        for (int round = 1; round <= 3; ++round) {
            QElapsedTimer timer;
            timer.start();
            TAdvanceSnapshot snapshot;
            const qint64 reading = timer.elapsed();
            TRound r = RunRound(owners, [&](const TOwnerRec &owner, TServiceAdvanceList &lines) {
                snapshot.RoomLines(owner.RoomId, month, lines);
                CalcServiceAdvances(options, owner, month, snapshot.ServiceRooms(), snapshot.MeasureTypes(), lines,
                                    snapshot);
            });
            std::printf("snapshot read in %lld ms, plans computed in %lld ms\n", static_cast<long long>(reading),
                        static_cast<long long>(r.Ms));
            r.Ms += reading;
            rounds.push_back(r);
        }
        // The plans wizard's way: its run of a month.
        PrintAgainstLimit(qPrintable(QStringLiteral("plans of a month, mode %1").arg(mode)),
                          static_cast<double>(Report("snapshot", mode, rounds, owners.size())), KYearRunLimitMs);
        // One plan at a time, each input read from the database.
        rounds.clear();
        TDbAdvanceInputs inputs;
        rounds.push_back(RunRound(owners, [&](const TOwnerRec &owner, TServiceAdvanceList &lines) {
            GetRoomAdvanceServices(owner.RoomId, &lines, month);
            CalcServiceAdvances(options, owner, month, serviceRooms, types, lines, inputs);
        }));
        Report("database", mode, rounds, owners.size());
    }
    return BenchExitCode();
}
