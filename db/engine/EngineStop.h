#pragma once
// The engine of this process stopped by an internal error: a damaged page
// it met makes it give up ("internal consistency check", a bugcheck), and
// after that it answers "can't continue after bugcheck" to everything, the
// good years too. Going on with it helps nobody; the program is told once,
// where the engine's words reach it (a failed statement, transaction or
// connection), so that it can say so and end.

#include <QString>
#include <functional>

// Whether the engine's words tell that it stopped by an internal error.
bool IsEngineStopped(const QString &engineText);

// The program's answer to a stopped engine, given the engine's words; run
// once, on the thread that met them. Empty: nothing is done (the trial
// program, whose stopped engine is its finding).
void OnEngineStopped(std::function<void(const QString &engineText)> handler);

// Called with the engine's words of every failure: runs the answer when
// they tell a stopped engine.
void NoteEngineWords(const QString &engineText);
