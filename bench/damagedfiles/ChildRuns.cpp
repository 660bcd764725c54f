/*
 * Runs roles as child processes and reports each one's end through a callback. Start frees a place
 * if needed and adds the new process to FRunning; Reap takes ended and overdue ones off it, and
 * FinishAll repeats that until it is empty. Nothing watches in the background: the time limit is
 * checked only while one of these calls polls.
 */
#include "bench/damagedfiles/ChildRuns.h"

#include "tests/support/ChildRole.h"

#include <QProcessEnvironment>
#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>

namespace {

// Far more than a sound year takes: past it the engine is taking all the
// machine's memory, which a process of the program would too.
constexpr rlim_t KAddressSpace = rlim_t(4) << 30;
// How long each running process is waited for in turn.
constexpr int KPollMs = 20;

} // namespace

TChildRuns::~TChildRuns()
{
    // Runs still listed here are killed without their callbacks being called.
    for (TRun &run : FRunning) {
        run.Process->kill();
        run.Process->waitForFinished(5000);
    }
}

void TChildRuns::Start(const QString &role, const QStringList &arguments, std::function<void(const TChildEnd &)> onEnd)
{
    while (static_cast<int>(FRunning.size()) >= FAtOnce)
        Reap();
    TRun run;
    run.LockFolder = std::make_unique<QTemporaryDir>();
    run.Process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FIREBIRD_LOCK"), run.LockFolder->path());
    run.Process->setProcessEnvironment(environment);
    run.Process->setProcessChannelMode(QProcess::SeparateChannels);
    run.Process->setStandardErrorFile(QProcess::nullDevice());
    // Runs in the child before the role's program starts, so the tool itself keeps its own limits.
    run.Process->setChildProcessModifier([] {
        const rlimit limit{KAddressSpace, KAddressSpace};
        ::setrlimit(RLIMIT_AS, &limit);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    run.OnEnd = std::move(onEnd);
    run.Clock.start();
    StartInRole(*run.Process, role, arguments);
    FRunning.push_back(std::move(run));
}

void TChildRuns::FinishAll()
{
    while (!FRunning.empty())
        Reap();
}

void TChildRuns::Reap()
{
    for (auto at = FRunning.begin(); at != FRunning.end();) {
        QProcess &process = *at->Process;
        TChildEnd end;
        // waitForFinished also gives false for a process that has already ended, so the state
        // decides whether it still runs.
        if (!process.waitForFinished(KPollMs) && process.state() != QProcess::NotRunning) {
            if (at->Clock.elapsed() < FLimitMs) {
                ++at;
                continue;
            }
            process.kill();
            process.waitForFinished(5000);
            end.Hung = true;
        }
        // A killed process reports CrashExit as well, hence the test of Hung first.
        end.Crashed = !end.Hung && process.exitStatus() == QProcess::CrashExit;
        end.ExitCode = process.exitCode();
        end.Milliseconds = at->Clock.elapsed();
        const QString output = QString::fromUtf8(process.readAllStandardOutput());
        end.Lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Moved out before the erase, so that the process and its lock folder outlive the
        // callback. The callback must not call Start: a change to FRunning would invalidate the
        // iterator.
        TRun ended = std::move(*at);
        at = FRunning.erase(at);
        ended.OnEnd(end);
    }
}
