#pragma once
// One database of the installation: one association in one accounting year,
// a file named after the association and ending in ".d" and the year's last
// two digits.

#include <QString>
#include <cstdint>

struct TDatabaseInfo {
    QString Name;     // the association's name, as stored in the file
    QString FileName; // the file name without folder and without ".d" and the two digits
    int32_t Year = 0; // the accounting year, from the two digits
};

// The file of a database: dataDir + FileName + ".d" + the two digits.
QString DatabaseFilePath(const QString &dataDir, const TDatabaseInfo &info);
// The file name without folder: FileName + ".d" + the two digits.
QString DatabaseFileNameOf(const TDatabaseInfo &info);
