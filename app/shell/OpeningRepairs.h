#pragma once
// The repairs that opening a database runs on older files, as the database
// layer provides them, and the closing accounts of the chart it finds.

#include "app/shell/DatabaseOpener.h"

TOpeningRepairs DefaultOpeningRepairs();
