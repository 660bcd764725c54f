#pragma once
// The databases of the installation: every file "*.d??" of the Data folder.

#include "core/base/DatabaseInfo.h"
#include "db/ConnectionLogin.h"
#include "db/trial/DatabaseTrial.h"

#include <QString>
#include <cstdint>
#include <vector>

// Whether the association names are read from the files (each file is then
// connected for a moment, which leaves its modification time as it was, so
// listing is no change for the backup) or left empty.
enum class TDatabaseNames { Read, Skip };

// The order of the list: FileName without regard to case, then the year,
// newest first; negative, 0 or positive as a comes before, with or after b.
int CompareDatabaseInfo(const TDatabaseInfo &a, const TDatabaseInfo &b);

// Fills list (emptied first) with the databases of dataDir, sorted by
// CompareDatabaseInfo. A file whose extension does not end in two digits is
// skipped. The names are read by a trial of each file that changed since
// its last (DatabaseProbe.h), so a file that is damaged or hangs, crashes
// or fails the engine is listed Damaged and was never attached in this
// process, and one that may not be opened now carries its Cause; a file
// whose name cannot be read gets its FileName as Name. progress is told of
// the trials while they run.
void ListDatabases(const QString &dataDir, std::vector<TDatabaseInfo> *list,
                   TDatabaseNames names = TDatabaseNames::Read, const TConnectionLogin &login = {},
                   const TTrialsProgressFn &progress = {});

// Whether dataDir holds a database (a file that ListDatabases lists).
bool HasDatabases(const QString &dataDir);

// The first listed database whose file name (FileName + ".d" + two digits)
// equals name exactly; false for an empty or unknown name.
bool SelectByName(const std::vector<TDatabaseInfo> &list, const QString &name, TDatabaseInfo *selected);
