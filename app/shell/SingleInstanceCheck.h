#pragma once
// Start-up refuses a second instance of the program.

#include "platform/instance/SingleInstance.h"

#include <QString>

// The warning shown to a second instance.
inline const QString KProgramAlreadyRunning = QStringLiteral("Tento program je už spustený.   ");

// True when the program may run; otherwise the warning is shown (caption
// "Habitra") and the caller ends. The lock stays held by instance.
bool CheckSingleInstance(TSingleInstance &instance);
