#pragma once
// The limits of a trial of a database file (DatabaseTrial.h), and the watch
// that tells a trial that is moving from one that is stuck. A sound file is
// read whole however long a slow disk or a busy machine makes its reading
// take; a trial is killed only when it stops moving, or when it works or
// reads far more than the whole file can ask for (the engine going round
// in a loop of damaged pages it holds in its cache, or reads again and
// again).
//
//   TTrialWatch watch(limits, fileBytes);
//   while (running) if (watch.Look(clock.elapsed(), ReadProcessProgress(pid)) != TTrialState::Going) ... kill

#include "db/trial/ProcessProgress.h"

#include <QtGlobal>
#include <algorithm>

struct TTrialLimits {
    // Killed when it neither used the processor, nor waited for one, nor
    // read for this long: it waits for a lock, a pipe or nothing at all.
    int StallMilliseconds = 5000;
    // As long, while a read of its is under way: a disk that answers slowly
    // (one that spins up, a file on a network) is no stuck trial.
    int DiskStallMilliseconds = 60000;
    // The processor time it may use: this, and so much more for each
    // megabyte of the file; the engine's validation and the reading of a
    // sound file take a fraction of it.
    int WorkMilliseconds = 5000;
    int WorkMillisecondsPerMegabyte = 200;
    // What it may read: this many times the file, and so many bytes more
    // (the engine's own files).
    int ReadsOfFile = 16;
    qint64 ReadBytes = qint64(256) << 20;
    qint64 MemoryBytes = qint64(512) << 20;
};

// The most of a file the trial's engine keeps in its cache, so that a
// reading that goes to and fro reads each page from the disk once; the
// trial may take as much memory more than its limit.
inline constexpr qint64 KTrialCachedFileBytes = qint64(256) << 20;

// The memory a trial of a file of fileBytes may take.
inline qint64 TrialMemoryBytes(const TTrialLimits &limits, qint64 fileBytes)
{
    return limits.MemoryBytes + std::min(fileBytes, KTrialCachedFileBytes) * 5 / 4;
}

enum class TTrialState {
    Going,
    Stuck,      // stopped moving
    Overworked, // used the processor past its limit
    Overread    // read past its limit
};

class TTrialWatch {
public:
    TTrialWatch(const TTrialLimits &limits, qint64 fileBytes);

    // The trial looked at, elapsed milliseconds after its start. Before its
    // engine got the file (onFile false) the trial program only copies it,
    // work its size bounds: only standing still is told then.
    TTrialState Look(qint64 elapsed, const TProcessProgress &progress, bool onFile = true);

    // The limits for this file, for the words of a killed trial.
    qint64 WorkLimitMilliseconds() const { return FWorkLimit; }
    qint64 ReadLimitBytes() const { return FReadLimit; }
    int StallMilliseconds() const { return FLimits.StallMilliseconds; }

private:
    TTrialLimits FLimits;
    qint64 FWorkLimit;
    qint64 FReadLimit;
    TProcessProgress FLast;
    qint64 FLastMoved = 0;
};
