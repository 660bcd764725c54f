#include "db/engine/EngineSignals.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <ibase.h>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

std::mutex KHandlerMutex;
std::function<void()> &Handler()
{
    static std::function<void()> handler;
    return handler;
}

std::function<void()> CurrentHandler()
{
    std::lock_guard<std::mutex> lock(KHandlerMutex);
    return Handler();
}

// The signal handler only wakes the listening thread: a byte through a
// pipe is all a signal handler may safely do.
int KWakeUp[2] = {-1, -1};

void OnStopSignal(const int signal)
{
    const int saved = errno;
    const char signalled = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = write(KWakeUp[1], &signalled, 1);
    errno = saved;
}

void ListenForStopSignals()
{
    char signalled = 0;
    for (;;) {
        const ssize_t got = read(KWakeUp[0], &signalled, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got != 1)
            return;
        if (const std::function<void()> handler = CurrentHandler()) {
            handler();
        } else if (signalled == SIGHUP) {
            // Nobody is asked and the engine knows nothing of this signal:
            // it ends the process as it would have without us.
            std::signal(SIGHUP, SIG_DFL);
            std::raise(SIGHUP);
        }
    }
}

// The engine's own signal handling hands a stop signal on to a thread of
// its own, which it does not always start in time on a busy machine (the
// signal is then lost). The program therefore takes SIGINT and SIGTERM
// itself, and SIGHUP (the terminal or the session is gone), which would
// otherwise end it at once with its databases open; an engine attached
// later chains its handler behind this one.
bool TakeStopSignals()
{
    if (pipe2(KWakeUp, O_CLOEXEC) != 0)
        return false;
    fcntl(KWakeUp[1], F_SETFL, fcntl(KWakeUp[1], F_GETFL) | O_NONBLOCK);
    std::thread(ListenForStopSignals).detach();
    struct sigaction action = {};
    action.sa_handler = OnStopSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    return sigaction(SIGINT, &action, nullptr) == 0 && sigaction(SIGTERM, &action, nullptr) == 0 &&
           sigaction(SIGHUP, &action, nullptr) == 0;
}

// Asked before the engine shuts down: 0 lets it, any other answer keeps it
// running. The program was asked by its own signal handler already.
int ConfirmShutdown(const int reason, const int, void *)
{
    if (reason != fb_shutrsn_signal)
        return 0;
    return CurrentHandler() ? 1 : 0;
}

} // namespace

void OnEngineStopSignal(std::function<void()> handler)
{
    static const bool registered = [] {
        // This only registers a callback with the engine's client: the
        // engine reads its lock folder at its first attachment, given by the
        // program before (UseOwnEngineLockFolder, EngineLockFolder.h).
        ISC_STATUS_ARRAY status{};
        fb_shutdown_callback(status, ConfirmShutdown, fb_shut_confirmation, nullptr);
        return TakeStopSignals() && status[1] == 0;
    }();
    (void)registered;
    std::lock_guard<std::mutex> lock(KHandlerMutex);
    Handler() = std::move(handler);
}
