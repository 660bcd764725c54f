#pragma once
// The database engine catches SIGINT and SIGTERM once the program has
// attached a database, to shut itself down, and the program would go on
// without it. Instead the engine asks the program: the handler runs (on
// one of the engine's threads) and the engine stays up, so that the program
// can end in its own way and close its databases.

#include <functional>

// Replaces the handler; an empty one gives the signal back to the engine.
void OnEngineStopSignal(std::function<void()> handler);
