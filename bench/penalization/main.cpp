// Computes the penalties of 1,000 ownerships over the year 2025, each with a
// plan of 12 monthly advances paid by 12 payments (every third one late,
// every seventh short), and three receivables paid in one or two parts or
// not at all; the next year's months are counted to the calculation date of
// 31 March 2026. Prints the milliseconds of each part of a run (building the
// debts and payments, pairing and penalties, the fold) and the best of the
// rounds, with the sizes of the lists.

#include "bench/support/BenchLimit.h"
#include "core/state/OpenedYear.h"
#include "receivables/penalization/engine/Penalization.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int KOwners = 1000;
constexpr int KRounds = 5;

TPenalInputs MakeInputs()
{
    TPenalInputs in;
    int32_t entryId = 0;
    int32_t receivableId = 0;
    const auto entry = [&](int32_t owner, TDateTime date, double amount, TDateTime period, int32_t purpose,
                           int32_t receivable) {
        TBookEntryRec e;
        e.BookEntryId = ++entryId;
        e.SequenceNr = entryId;
        e.OwnerId = owner;
        e.EntryDate = date;
        e.Payment = amount;
        e.FromPeriod = period;
        e.PurposeId = purpose;
        e.ReceivableId = receivable;
        e.LiabilityId = -1;
        in.BookEntries.push_back(e);
    };
    for (int32_t o = 1; o <= KOwners; ++o) {
        TOwnerRec owner;
        owner.OwnerId = o;
        owner.FromDate = EncodeDate(2000, 1, 1);
        in.Owners.push_back(owner);
        TAdvancePlanRec plan;
        plan.AdvancePlanId = o;
        plan.OwnerId = o;
        plan.FromDate = EncodeDate(2025, 1, 1);
        plan.Payment = 80 + o % 50;
        in.AdvancePlans.push_back(plan);
        for (int m = 1; m <= 12; ++m) {
            const int day = (m + o) % 3 == 0 ? 28 : 15;
            const double amount = (m + o) % 7 == 0 ? plan.Payment / 2 : plan.Payment;
            entry(o, EncodeDate(2025, m, day), amount, EncodeDate(2025, m, 1), 2, -1);
        }
        for (int k = 0; k < 3; ++k) {
            TReceivableRec r;
            r.ReceivableId = ++receivableId;
            r.OwnerId = o;
            r.IssueDate = EncodeDate(2025, 3 + 3 * k, 1);
            r.MaturityDate = r.IssueDate + 14;
            r.FromPeriod = r.IssueDate;
            r.Payment = 20 + k * 15;
            r.IsPenalizable = true;
            in.Receivables.push_back(r);
            if (k < 2)
                entry(o, r.MaturityDate + 10 * k, r.Payment / (k + 1), r.FromPeriod, 3, r.ReceivableId);
            if (k == 1)
                entry(o, r.MaturityDate + 40, r.Payment / 2, r.FromPeriod, 3, r.ReceivableId);
        }
    }
    std::stable_sort(in.BookEntries.begin(), in.BookEntries.end(),
                     [](const auto &a, const auto &b) { return a.EntryDate < b.EntryDate; });
    TInterestRateRec rate;
    rate.FromDate = EncodeDate(2024, 1, 1);
    rate.InterestRate = 8;
    in.InterestRates.push_back(rate);
    return in;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    YearStart = SecondYearStart = EncodeDate(2025, 1, 1);
    YearEnd = SecondYearEnd = EncodeDate(2025, 12, 31);
    const TPenalInputs in = MakeInputs();
    TPenalSettings s;
    s.AdvPenaltyMethod = KMethodRateTable;
    s.AdvMinPenalty = true;
    s.AdvMinRate = 1000;
    s.RecPenaltyMethod = KMethodPercent;
    s.RecRate = 50;
    s.RecPeriodicity = KMonthly;
    TPenalRun run;
    run.CalcToDate = EncodeDate(2026, 3, 31);

    std::printf("%d ownerships, %zu book entries, %zu receivables\n", KOwners, in.BookEntries.size(),
                in.Receivables.size());
    qint64 best = -1;
    for (int round = 1; round <= KRounds; ++round) {
        TPenalization p(in, s, TPenalYear{YearStart, YearEnd});
        QElapsedTimer t;
        t.start();
        if (!p.BuildLists(run)) {
            std::printf("missing plan\n");
            return 1;
        }
        const qint64 lists = t.nsecsElapsed();
        p.BuildSegments();
        const qint64 segments = t.nsecsElapsed();
        p.TidySegments();
        const qint64 total = t.nsecsElapsed();
        std::printf("round %d: %.1f ms (lists %.1f, pairing and penalties %.1f, fold %.1f); %zu debts, "
                    "%zu payments, %zu interval rows\n",
                    round, total / 1e6, lists / 1e6, (segments - lists) / 1e6, (total - segments) / 1e6, p.Debts.size(),
                    p.Payments.size(), p.TimeLine.size());
        best = best < 0 ? total : std::min(best, total);
    }
    std::printf("best: %.1f ms\n", best / 1e6);
    // The penalization dialog runs it at every opening and step of its date.
    PrintAgainstLimit("penalties of 1000 ownerships", best / 1e6, KScreenLimitMs);
    return BenchExitCode();
}
