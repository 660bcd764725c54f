#pragma once
// The database engine catches SIGINT and SIGTERM once the program has
// attached a database, to shut itself down, and the program would go on
// without it. Instead the program takes the two signals itself, and SIGHUP
// (the session is gone) with them, and the engine asks the program before
// it would shut down: the handler runs (on a thread of its own, never in
// the signal handler) and the engine stays up, so that the program can end
// in its own way and close its databases.

#include <functional>

// Replaces the handler; an empty one lets the engine shut down on a stop
// signal (the program itself is not asked then), and SIGHUP end the process.
// Gives the engine no lock folder: the program does (EngineLockFolder.h).
void OnEngineStopSignal(std::function<void()> handler);
