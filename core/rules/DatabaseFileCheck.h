#pragma once
// Whether a file is a database of this program, as the opening finds out:
// it attaches, its settings table reads, and the schema version stored there
// is one the program opens (the base version 3, upgraded on opening, to the
// current one).

#include "db/Database.h"

#include <QString>

bool IsKnownSchemaVersion(int dbVersion);

// Attaches file for a moment; true when it is such a database.
bool IsProgramDatabase(const QString &file, const TConnectionLogin &login = {});

// The next year's file of a database (FileName + the next year's
// extension), found as the chooser lists files, without regard to letter
// case.
struct TNextYearFile {
    enum TKind {
        None,     // there is none
        Database, // a database of this program of any version (a newer program's too): it locks the year before it
        Other     // a file of that name that is no such database (damaged, another kind): it locks nothing
    };
    TKind Kind = None;
    QString FileName; // as it is in the folder
    QString Damage;   // Other: why it is none (Slovak, then the engine's words)
};
TNextYearFile FindNextYearFile(const QString &dataDir, const QString &fileName, int year,
                               const TConnectionLogin &login = {});
