#pragma once
// Files that a crash left half written: archives of a backup and database
// files of a restore, an upgrade or a transition under their temporary
// names, a file or the private folder of its write (WholeFile.h). They are
// removed when the program starts.

#include <QString>

// Deletes from folder every temporary file or private folder of a backup or
// of a database file that is the running user's (RemoveLeftTemporary);
// other files, and another user's, stay.
void DeleteUnfinishedFiles(const QString &folder);
