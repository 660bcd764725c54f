#pragma once
// Files that a crash left half written: archives of a backup and database
// files of a restore or an upgrade under their temporary names. They are
// removed when the program starts.

#include <QString>

// Deletes from folder every temporary file of a backup or of a database
// file; other files stay.
void DeleteUnfinishedFiles(const QString &folder);
