#pragma once
// Times a piece of work several rounds in a row and prints each round's
// milliseconds with what the round did, then the best round, also against
// the limit of what the rounds time (BenchLimit.h).

#include "bench/support/BenchLimit.h"

#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <cstdio>

// prepare runs before each round untimed; round runs timed and gives the
// words printed after the round's milliseconds. Gives the best time.
template <class TPrepare, class TRound>
qint64 BestOfRounds(int rounds, const char *what, TPrepare prepare, TRound round)
{
    qint64 best = -1;
    for (int i = 1; i <= rounds; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        const QString done = round();
        const qint64 ms = timer.elapsed();
        best = best < 0 ? ms : std::min(best, ms);
        std::printf("%s %d: %lld ms (%s)\n", what, i, static_cast<long long>(ms), done.toUtf8().constData());
    }
    std::printf("best: %lld ms\n", static_cast<long long>(best));
    return best;
}

// The same, the best printed against limitMs.
template <class TPrepare, class TRound>
qint64 BestOfRounds(int rounds, const char *what, double limitMs, TPrepare prepare, TRound round)
{
    const qint64 best = BestOfRounds(rounds, what, prepare, round);
    PrintAgainstLimit(what, static_cast<double>(best), limitMs);
    return best;
}
