#pragma once
// The entrances of the house (table Entries). A name is unique
// (UN_ENTRIES_NAME); deleting an entrance deletes its rooms and what hangs
// on them, unless book entries or receivables still refer to an owner there.

#include <QString>
#include <cstdint>
#include <vector>

class TTransaction;

struct TEntryRec {
    int32_t EntryId = 0;
    QString Name; // 20, usually street and number
};

void GetEntries(std::vector<TEntryRec> *list); // by Name
void InsertEntry(TTransaction *tx, TEntryRec &entry);
void UpdateEntry(TTransaction *tx, const TEntryRec &entry);
void DeleteEntry(TTransaction *tx, const TEntryRec &entry);
// Every entrance in one statement (the structure wizard rebuilds the house).
void DeleteAllEntries(TTransaction *tx);
