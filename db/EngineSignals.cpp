/*
 * Registers one shutdown callback with the client library and keeps the current handler behind a
 * mutex, from which the callback copies it when a signal arrives.
 */
#include "db/EngineSignals.h"

#include <ibase.h>
#include <mutex>

namespace {

std::mutex KHandlerMutex;
std::function<void()> &Handler()
{
    static std::function<void()> handler;
    return handler;
}

// Asked before the engine shuts down: 0 lets it, any other answer keeps it
// running.
int ConfirmShutdown(const int reason, const int, void *)
{
    if (reason != fb_shutrsn_signal)
        return 0;
    // Copied under the lock but run outside it, so a handler that itself calls OnEngineStopSignal
    // does not deadlock.
    std::function<void()> handler;
    {
        std::lock_guard<std::mutex> lock(KHandlerMutex);
        handler = Handler();
    }
    if (!handler)
        return 0;
    handler();
    return 1;
}

} // namespace

void OnEngineStopSignal(std::function<void()> handler)
{
    static const bool registered = [] {
        ISC_STATUS_ARRAY status{};
        fb_shutdown_callback(status, ConfirmShutdown, fb_shut_confirmation, nullptr);
        return status[1] == 0;
    }();
    (void)registered;
    std::lock_guard<std::mutex> lock(KHandlerMutex);
    Handler() = std::move(handler);
}
