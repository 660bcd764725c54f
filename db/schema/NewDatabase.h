#pragma once
// Making a new database file from the scripts that travel with the program:
// the current schema (single or double entry), or one of the old-version
// fixtures that the upgrade chain starts from. The dated content of a
// fixture is moved into the year of the file.

#include "db/Bookkeeping.h"

#include <QString>

enum class TNewDbFixture {
    None, // the current schema with the rows of a new database
    V3,   // single entry at version 3 with a small house and its year
    V10,  // double entry at version 10 with a small house and its year
};

// The year of a database file from its extension ".dNN" (09 is 2009, a year
// above 2080 moves back a century: 95 is 1995); 0 when the name has no such
// extension.
int YearOfDatabaseFile(const QString &fileName);

// The year in which the fixtures' dated rows are written (both fixtures hold
// the same house).
int FixtureYear(TNewDbFixture fixture);

// Creates the file, and the folders it lies in when missing, and builds it.
// Throws TDbError with a Slovak text when the name has no year, the file
// exists already, its folder cannot be made, or a script fails; a file that
// could not be built whole is removed again.
void MakeNewDatabase(const QString &fileName, TBookkeeping mode, TNewDbFixture fixture = TNewDbFixture::None);
