/*
 * Calling an empty std::function throws, so test the hook first.
 */
#include "core/ui/DatabaseSwitch.h"

std::function<void(const TDatabaseInfo &database)> OpenAnotherDatabase;
