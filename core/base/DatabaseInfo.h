#pragma once
// One database of the installation: one association in one accounting year,
// a file named after the association and ending in ".d" and the year's last
// two digits.

#include <QString>
#include <cstdint>

struct TDatabaseInfo {
    QString Name;         // the association's name, as stored in the file
    QString FileName;     // the file name without folder and without ".d" and the two digits
    int32_t Year = 0;     // the accounting year, from the two digits
    QString Extension;    // the file's own extension as listed (".d12", ".D12"); empty: ".d" and the two digits
    bool Damaged = false; // its trial hung, crashed or failed (DatabaseTrial.h): never attached in the program
    // Why it may not be opened now, in Slovak (a damage, a file in use, not
    // readable or changing); empty for a file tried well.
    QString Cause = {};
};

// The file of a database: dataDir + its file name.
QString DatabaseFilePath(const QString &dataDir, const TDatabaseInfo &info);
// The file name without folder: FileName and the file's own extension, or
// ".d" and the two digits when the extension is not known.
QString DatabaseFileNameOf(const TDatabaseInfo &info);
