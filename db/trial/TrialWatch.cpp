/*
 * Compares samples of a trial's progress, given in order of time, with limits set once from the
 * file's size; an exceeded limit is told before a stall.
 */
#include "db/trial/TrialWatch.h"

// The size is rounded up to whole megabytes: by the default limits a file of 1 byte gets 5000 +
// 200 * 1 = 5200 ms, an empty one 5000.
TTrialWatch::TTrialWatch(const TTrialLimits &limits, qint64 fileBytes)
    : FLimits(limits),
      FWorkLimit(limits.WorkMilliseconds + limits.WorkMillisecondsPerMegabyte * ((fileBytes + (1 << 20) - 1) >> 20)),
      FReadLimit(limits.ReadsOfFile * fileBytes + limits.ReadBytes)
{
}

TTrialState TTrialWatch::Look(qint64 elapsed, const TProcessProgress &progress, bool onFile)
{
    const bool moved =
        progress.CpuMilliseconds > FLast.CpuMilliseconds || progress.BytesRead > FLast.BytesRead || progress.Runnable;
    if (moved)
        FLastMoved = elapsed;
    FLast = progress;
    if (onFile && progress.CpuMilliseconds > FWorkLimit)
        return TTrialState::Overworked;
    if (onFile && progress.BytesRead > FReadLimit)
        return TTrialState::Overread;
    const int stallLimit = progress.WaitsForDisk ? FLimits.DiskStallMilliseconds : FLimits.StallMilliseconds;
    return elapsed - FLastMoved >= stallLimit ? TTrialState::Stuck : TTrialState::Going;
}
