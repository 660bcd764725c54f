#pragma once
// What the engine's text of a failed attach or statement tells of the
// database file itself, where the user can act on it. The program's own
// damage texts (KDatabaseFileDamaged, DatabaseHeader.h) count as damage.

#include <QString>

enum class TDbFileCause {
    None,     // nothing of the file: another failure
    ReadOnly, // the file, its folder or its disk cannot be written
    InUse,    // another program holds the file open
    Damaged   // the file's header or pages are broken
};
TDbFileCause DbFileCauseOf(const QString &engineText);
