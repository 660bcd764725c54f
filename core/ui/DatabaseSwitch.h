#pragma once
// The agendas know no main window: a tab that offers to open another
// database of the installation (the next year's, made by the year closing)
// asks through this hook, which the main window installs. It opens the
// database through the normal opening road once the caller has returned,
// and backs the file up into the standard archive before anything is
// written into it: the archive keeps it as the program made it.

#include "core/base/DatabaseInfo.h"

#include <functional>

// Empty until a main window exists.
extern std::function<void(const TDatabaseInfo &database)> OpenAnotherDatabase;
