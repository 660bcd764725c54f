#pragma once
// The agendas know no main window: a tab that offers to open another
// database of the installation (the next year's, made by the year closing)
// asks through this hook, which the main window installs. It opens the
// database through the normal opening road once the caller has returned.

#include "core/base/DatabaseInfo.h"

#include <functional>

// Empty until a main window exists.
extern std::function<void(const TDatabaseInfo &database)> OpenAnotherDatabase;
