#pragma once
// How long a test waits for what it expects to come (a dialog, a window
// opened, a database listed, a child process ended) before it fails: long
// enough for a machine whose every core is busy (the whole suite run beside
// builds, at a load of four or five times its cores), and well short of
// ctest's limit of a test, so that what never comes fails with the test's
// own words instead of hanging it. It bounds no promise of the program: a
// promise of the wall clock (the program ends within seconds of a signal)
// is tested against its own limit and a margin of its own.

#include <chrono>

inline constexpr std::chrono::milliseconds KBusyMachineWait{120000};
inline constexpr int KBusyMachineWaitMs = static_cast<int>(KBusyMachineWait.count());
