#pragma once
// What a reading of a whole database (WholeDatabaseRead.h) read, counted,
// so that a caller can tell that the reading took place.

#include <QtGlobal>

struct TWholeDatabaseRead {
    int Tables = 0;
    qint64 Records = 0;
    int Blobs = 0; // blob columns read, each of every record
    int Indices = 0;
    qint64 IndexedRecords = 0; // records reached through an index
    int Generators = 0;
};
