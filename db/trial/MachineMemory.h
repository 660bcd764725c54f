#pragma once
// The memory the machine has free for programs: a trial whose engine lacked
// memory is told damaged only where the machine had the trial's whole bound
// free, which a sound file never reaches; else the machine lacked it.

#include <QtGlobal>

// MemAvailable of the system, in bytes; -1 when unknown.
qint64 MachineAvailableMemory();

// Whether the machine has less free than bound bytes (false when unknown).
bool MachineLacksMemory(qint64 bound);
