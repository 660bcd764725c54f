#pragma once
// The program's answer when its engine stops by an internal error
// (db/engine/EngineStop.h): it says so in Slovak, with what the user can
// do, and ends at once, without a word more to the engine. The open year
// stays as its last committed unit of work left it; the next start offers
// the chooser and tries that year anew (the run did not end cleanly).

#include <QString>

// The exit code of a program ended so.
inline constexpr int KExitEngineStopped = 71;

// The message shown (the engine's words go to its details).
QString StoppedEngineText();

// Shows the message and ends the program; from any thread.
[[noreturn]] void EndWithStoppedEngine(const QString &engineText);
