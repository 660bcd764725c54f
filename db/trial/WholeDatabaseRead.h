#pragma once
// Reads a connected database as the program will read it, so that a
// damage the engine meets only where it reads fails here: every record of
// every table (the engine's own tables too) with every blob whole, every
// index walked from end to end in its order, every generator. What was
// read is counted, so that a caller can tell that the reading took place.
//
//   const TWholeDatabaseRead read = ReadWholeDatabase(db); // throws TDbError

#include <QtGlobal>

class TDatabase;

struct TWholeDatabaseRead {
    int Tables = 0;
    qint64 Records = 0;
    int Blobs = 0; // blob columns read, each of every record
    int Indices = 0;
    qint64 IndexedRecords = 0; // records reached through an index
    int Generators = 0;
};

TWholeDatabaseRead ReadWholeDatabase(TDatabase &db);
