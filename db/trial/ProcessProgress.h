#pragma once
// How far a running process of this user has come, as the kernel counts
// it: the processor time all its threads have used, the bytes it has read
// (from files, also from the system's cache of them), whether one of its
// threads runs or waits only for a processor, and whether one waits for a
// disk. A process that waits for something else (a lock, a pipe, a signal
// to go on) is neither. Read from /proc; a process that is gone reads as
// zero and not runnable.
//
//   const TProcessProgress now = ReadProcessProgress(process.processId());
//   if (now.CpuMilliseconds > before.CpuMilliseconds || now.BytesRead > before.BytesRead) ... // going on

#include <QtGlobal>

struct TProcessProgress {
    qint64 CpuMilliseconds = 0;
    qint64 BytesRead = 0;
    bool Runnable = false;
    bool WaitsForDisk = false;
};

TProcessProgress ReadProcessProgress(qint64 pid);
