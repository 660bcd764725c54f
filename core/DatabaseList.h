#pragma once
// The databases of the installation: every file "*.d??" of the Data folder,
// one association in one accounting year, named after the association and
// ending in ".d" and the year's last two digits.

#include "db/Database.h"

#include <QString>
#include <cstdint>
#include <vector>

struct TDatabaseInfo {
    QString Name;     // the association's name, as stored in the file
    QString FileName; // the file name without folder and without ".d" and the two digits
    int32_t Year = 0; // the accounting year, from the two digits
};

// Whether the association names are read from the files (each file is then
// connected for a moment) or left empty.
enum class TDatabaseNames { Read, Skip };

// The order of the list: FileName without regard to case, then the year,
// newest first; negative, 0 or positive as a comes before, with or after b.
int CompareDatabaseInfo(const TDatabaseInfo &a, const TDatabaseInfo &b);

// Fills list (emptied first) with the databases of dataDir, sorted by
// CompareDatabaseInfo. A file whose
// extension does not end in two digits is skipped. A file whose name cannot
// be read gets its FileName as Name.
void ListDatabases(const QString &dataDir, std::vector<TDatabaseInfo> *list,
                   TDatabaseNames names = TDatabaseNames::Read, const TConnectionLogin &login = {});

// The file of a database: dataDir + FileName + ".d" + the two digits.
QString DatabaseFilePath(const QString &dataDir, const TDatabaseInfo &info);
// The file name without folder: FileName + ".d" + the two digits.
QString DatabaseFileNameOf(const TDatabaseInfo &info);

// The first listed database whose file name (FileName + ".d" + two digits)
// equals name exactly; false for an empty or unknown name.
bool SelectByName(const std::vector<TDatabaseInfo> &list, const QString &name, TDatabaseInfo *selected);
