#pragma once
// Whether a file is a database of this program, as the opening finds out:
// it attaches, its settings table reads, and the schema version stored there
// is one the program opens (the base version 3, upgraded on opening, to the
// current one).

#include "db/Database.h"

#include <QString>

bool IsKnownSchemaVersion(int dbVersion);

// Attaches file for a moment; true when it is such a database.
bool IsProgramDatabase(const QString &file, const TConnectionLogin &login = {});
