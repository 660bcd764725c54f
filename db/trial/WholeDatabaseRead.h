#pragma once
// Reads a database as the program will read it, so that a damage the
// engine meets only where it reads fails here: every record of every table
// (the engine's own tables too) with every blob whole, every index walked
// from end to end in its order, every generator. What was read is counted,
// so that a caller can tell that the reading took place.
//
// The statements run through what the caller gives: a connected database
// of the program, or an attachment of the trial program that tidies nothing
// up (RawAttachment.h). Of the program's libraries only db/trial/'s
// sources include this header: it runs any statement given as text.
//
//   const TWholeDatabaseRead read = ReadWholeDatabase(db); // throws TDbError

#include "db/trial/SelectRows.h"
#include "db/trial/WholeDatabaseReadCounts.h"

class TDatabase;

// Every select of one reading runs in one unit of work. An index that
// reaches other than all records of its table throws TDbError too.
TWholeDatabaseRead ReadWholeDatabase(const TSelectRows &select);
TWholeDatabaseRead ReadWholeDatabase(TDatabase &db);
