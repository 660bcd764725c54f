#pragma once
// The two values listed of a database file: its schema version and its
// association's name, read by the program's connection or by the trial
// program's attachment (SelectRows.h). Of the program's libraries only
// db/trial/'s sources include this header.

#include "db/trial/FileVerdict.h"
#include "db/trial/SelectRows.h"

// Reads the schema version and the association's name of a database into
// read (each empty where the database lacks it or cannot give it).
void ReadDatabaseIdentity(const TSelectRows &select, TDatabaseVerdict *read);
