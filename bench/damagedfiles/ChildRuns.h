#pragma once
// The processes of the tool's roles (CaseRoles.h), several at once, each
// under a time limit: one that runs past it hung and is killed. Each has a
// lock folder of the engine's own, so that an engine killed while holding
// its locks keeps no other process waiting, a bounded address space, so
// that an engine that takes all memory crashes alone, and it ends with the
// tool.
//
//   TChildRuns runs(4, 120000);
//   runs.Start(role, {file}, [](const TChildEnd &end) { ... end.Lines ... });
//   runs.FinishAll();

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

struct TChildEnd {
    bool Hung = false;    // still running at the limit, and killed
    bool Crashed = false; // ended by a signal
    int ExitCode = 0;
    QStringList Lines; // of its standard output, as far as it came
    qint64 Milliseconds = 0;
};

class TChildRuns {
public:
    TChildRuns(int atOnce, int limitMs) : FAtOnce(atOnce), FLimitMs(limitMs) {}
    ~TChildRuns();
    TChildRuns(const TChildRuns &) = delete;
    TChildRuns &operator=(const TChildRuns &) = delete;

    // Starts the role once fewer than atOnce run (waiting for the oldest
    // ones first); onEnd is called with its end from Start or FinishAll.
    void Start(const QString &role, const QStringList &arguments, std::function<void(const TChildEnd &)> onEnd);
    void FinishAll();

private:
    struct TRun {
        std::unique_ptr<QTemporaryDir> LockFolder;
        std::unique_ptr<QProcess> Process;
        QElapsedTimer Clock;
        std::function<void(const TChildEnd &)> OnEnd;
    };
    // Ends the runs that ended or overran their limit.
    void Reap();

    int FAtOnce;
    int FLimitMs;
    std::vector<TRun> FRunning;
};
