#pragma once
// What a failed attach or statement tells of the database file itself,
// where the user can act on it. A file the program found damaged itself
// (its trial, DatabaseTrial.h) carries the cause as this value
// (TDatabase::LastFileCause); the engine's text is read for its own words.

#include <QString>

enum class TDbFileCause {
    None,      // nothing of the file: another failure
    ReadOnly,  // the file, its folder or its disk cannot be written
    InUse,     // another program holds the file open
    Damaged,   // the file's header or pages are broken
    Unreadable // the user may not read the file
};
TDbFileCause DbFileCauseOf(const QString &engineText);
// The Slovak sentence of the cause, as the user reads it; empty for None.
QString DbFileCauseText(TDbFileCause cause);
