#pragma once
// Every way out of a program that runs the engine ends within seconds. The
// engine shuts itself down in the exit handlers, and it once never finished
// there, holding its lock that every other program of the engine on the
// machine waits for. So the program shuts the engine down itself, before
// the engine's own exit handlers, waiting a limited time, and a watchdog
// ends the process at once when its way out overruns: open units of work
// are rolled back by the engine, a committed one stays.

#include <chrono>

// How long a way out may take once it has begun.
inline constexpr std::chrono::milliseconds KExitLimit{5000};
// The exit code of a process that the watchdog ended.
inline constexpr int KExitOverrun = 70;

// Starts the watchdog, which ends the process without further ado (exit
// code KExitOverrun) when it is still alive KExitLimit later. The first call
// counts; safe from any thread (not from a signal handler).
void ArmExitWatchdog();

// Shuts the engine of this process down: its attachments are detached and
// their open transactions rolled back, waiting a limited time. Arms the
// watchdog first; once per process.
void ShutDownEngine();

// Makes exit(), called from anywhere (Qt's X11 plugin calls it when the
// display is lost), shut the engine down (ShutDownEngine) before the
// engine's own exit handlers run: to be called once the engine has loaded
// its plugins, after an attachment. Further calls do nothing.
void GuardEngineExit();
