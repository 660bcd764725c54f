#include "db/engine/BoundedExit.h"

#include <cstdlib>
#include <ibase.h>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

// What the engine's shutdown may take of the whole limit.
constexpr unsigned KEngineShutdownMs = 3000;

void RunExitWatchdog()
{
    std::this_thread::sleep_for(KExitLimit);
    ::_exit(KExitOverrun);
}

void ShutDownEngineAtExit()
{
    ShutDownEngine();
}

} // namespace

void ArmExitWatchdog()
{
    static std::once_flag armed;
    std::call_once(armed, [] { std::thread(RunExitWatchdog).detach(); });
}

void ShutDownEngine()
{
    static std::once_flag done;
    std::call_once(done, [] {
        ArmExitWatchdog();
        fb_shutdown(KEngineShutdownMs, fb_shutrsn_app_stopped);
    });
}

void GuardEngineExit()
{
    // Exit handlers run in the reverse order of their registration: this
    // one, registered after the engine's plugins, runs before theirs.
    static const bool registered = std::atexit(ShutDownEngineAtExit) == 0;
    (void)registered;
}
