#pragma once
// The repairs that opening a database runs on older files, as the database
// layer provides them.

#include "core/shell/DatabaseOpener.h"

TOpeningRepairs DefaultOpeningRepairs();
