#pragma once
// The processor time a piece of work took, as the kernel counts it: that
// of this process (all its threads) and of the child processes it saw end,
// user and system, as the watch of a trial counts a trial's while it runs
// (db/trial/ProcessProgress.h). A test that bounds the work of a step, or
// of the processes it started, bounds it here, not by the wall clock,
// which a busy machine stretches while the work stays.
//
//   const TWorkClock work;
//   ... // the step, and the end of the processes it started
//   EXPECT_LT(work.Milliseconds(), 1000);

#include <QtGlobal>
#include <ctime>
#include <sys/resource.h>

// The processor time of the child processes of this process that have
// ended (and were waited for).
inline qint64 EndedChildrenCpuMilliseconds()
{
    rusage use{};
    if (getrusage(RUSAGE_CHILDREN, &use) != 0)
        return 0;
    return (qint64(use.ru_utime.tv_sec) + use.ru_stime.tv_sec) * 1000 +
           (qint64(use.ru_utime.tv_usec) + use.ru_stime.tv_usec) / 1000;
}

// The processor time of this process.
inline qint64 OwnCpuMilliseconds()
{
    timespec used{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used) != 0)
        return 0;
    return qint64(used.tv_sec) * 1000 + used.tv_nsec / 1000000;
}

class TWorkClock {
public:
    TWorkClock() : FOwn(OwnCpuMilliseconds()), FChildren(EndedChildrenCpuMilliseconds()) {}
    // This process's processor time since, and that of the children that ended since.
    qint64 Milliseconds() const { return OwnMilliseconds() + ChildrenMilliseconds(); }
    qint64 OwnMilliseconds() const { return OwnCpuMilliseconds() - FOwn; }
    qint64 ChildrenMilliseconds() const { return EndedChildrenCpuMilliseconds() - FChildren; }

private:
    qint64 FOwn;
    qint64 FChildren;
};
