// The watch of a trial tells one that moves (works, reads, waits for a
// processor or for a slow disk) from one that is stuck, and stops one
// that works or reads far past what its file can ask for.

#include "db/trial/TrialWatch.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct TLook {
    qint64 At;
    TProcessProgress Progress;
    TTrialState Expected;
    bool OnFile = true; // the engine got the file
};

} // namespace

TEST(TrialWatch, MovingTrialsGoOnAndStuckOnesStop)
{
    constexpr qint64 KMb = qint64(1) << 20;
    // Limits: 1 s still (10 s waiting for the disk), 2 s of work and 1 s
    // more a megabyte, twice the file and 1 MB more read; a file of 3 MB.
    const TTrialLimits limits{.StallMilliseconds = 1000,
                              .DiskStallMilliseconds = 10000,
                              .WorkMilliseconds = 2000,
                              .WorkMillisecondsPerMegabyte = 1000,
                              .ReadsOfFile = 2,
                              .ReadBytes = KMb};
    const struct {
        const char *What;
        std::vector<TLook> Looks;
    } cases[] = {
        {"reads slowly for long, using no processor",
         {{500, {0, KMb, false, false}, TTrialState::Going},
          {5000, {0, 2 * KMb, false, true}, TTrialState::Going},
          {20000, {0, 3 * KMb, false, false}, TTrialState::Going},
          {20900, {0, 3 * KMb, false, false}, TTrialState::Going}}},
        {"waits for a processor for long",
         {{500, {0, 0, true, false}, TTrialState::Going}, {30000, {10, 0, true, false}, TTrialState::Going}}},
        {"stands still",
         {{500, {100, KMb, false, false}, TTrialState::Going},
          {1400, {100, KMb, false, false}, TTrialState::Going},
          {1500, {100, KMb, false, false}, TTrialState::Stuck}}},
        {"waits for a disk that answers slowly, then for nothing",
         {{500, {100, KMb, false, true}, TTrialState::Going},
          {9000, {100, KMb, false, true}, TTrialState::Going},
          {10500, {100, KMb, false, true}, TTrialState::Stuck}}},
        {"works past its limit (5 s for 3 MB)",
         {{1000, {4900, KMb, true, false}, TTrialState::Going},
          {2000, {5001, KMb, true, false}, TTrialState::Overworked}}},
        {"reads past its limit (7 MB for 3 MB)",
         {{1000, {10, 7 * KMb, false, false}, TTrialState::Going},
          {2000, {20, 7 * KMb + 1, false, false}, TTrialState::Overread}}},
        // Its work and reads count once its engine got the file; before,
        // only standing still.
        {"works and reads much before its engine got the file, then stands still",
         {{1000, {6000, 8 * KMb, true, false}, TTrialState::Going, false},
          {1900, {6000, 8 * KMb, false, false}, TTrialState::Going, false},
          {2100, {6000, 8 * KMb, false, false}, TTrialState::Stuck, false}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        TTrialWatch watch(limits, 3 * KMb);
        EXPECT_EQ(watch.WorkLimitMilliseconds(), 5000);
        EXPECT_EQ(watch.ReadLimitBytes(), 7 * KMb);
        for (const TLook &look : c.Looks)
            EXPECT_EQ(watch.Look(look.At, look.Progress, look.OnFile), look.Expected) << look.At;
    }
}
