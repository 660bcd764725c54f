#pragma once
// While it lives, the programs this test starts read at an offset slowly,
// as from a slow disk, or stop reading for good after some reads
// (slowreads/SlowReads.c, put before their C library). This process itself
// reads as before.
//
//   const TSlowReads slow(1000);          // a millisecond a read: a page of 8 KB in 1 ms, 8 MB/s
//   const TSlowReads stopping(0, 50);     // the 51st read never returns
//   const TSlowReads stopping(0, 5, "year.fdb"); // only the reads of such a file count

#include <QByteArray>

class TSlowReads {
public:
    explicit TSlowReads(int delayMicroseconds, int readsBeforeStop = -1, const QByteArray &onlyFiles = {});
    ~TSlowReads();
    TSlowReads(const TSlowReads &) = delete;
    TSlowReads &operator=(const TSlowReads &) = delete;

private:
    QByteArray FPreload;
    bool FHadPreload = false;
};
