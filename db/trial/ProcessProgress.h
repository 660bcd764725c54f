#pragma once
// How far a running process of this user has come, as the kernel counts
// it: the processor time all its threads have used, and whether one of
// them runs or waits only for a processor. A process that waits for
// something else (a lock, a pipe, a signal to go on) is not runnable. Read
// from /proc; a process that is gone reads as zero and not runnable.
//
//   const TProcessProgress now = ReadProcessProgress(process.processId());
//   if (now.CpuMilliseconds > before.CpuMilliseconds || now.Runnable) ... // going on

#include <QtGlobal>

struct TProcessProgress {
    qint64 CpuMilliseconds = 0;
    bool Runnable = false;
};

TProcessProgress ReadProcessProgress(qint64 pid);
