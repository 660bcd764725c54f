#pragma once
// What is known of a database file before this process's engine is given
// it: whether it may be attached, why not, and the two values the chooser
// lists of it.

#include "db/DbFileCause.h"

#include <QString>

enum class TFileVerdict {
    Good,    // tried well, or known good as it is now: it may be attached
    Refused, // not to be attached now for a cause outside its pages: in use, read-only, not readable, changing,
             // refused by the engine in words that name no damage
    Damaged, // its header or pages are broken, or the engine hung, crashed or ran out of memory on it
    Untried  // it could not be tried (the trial program is missing, does not run or answers in a form not read
             // here): not attached
};

struct TDatabaseVerdict {
    TFileVerdict Verdict = TFileVerdict::Damaged;
    // Read of a good file: its schema version as stored in the settings
    // table, the first association's name, trimmed (each empty when it has
    // none). A file known good without them (made or closed by this
    // process) is read for them in this process.
    bool Identified = false;
    QString DbVersion;
    QString AssociationName;
    // Why the file may not be attached, in Slovak: the program's own words
    // ("Poškodený súbor databázy …", DatabaseHeader.h), empty where only the
    // engine's words tell it (a file in use, read-only).
    QString Cause;
    QString Detail; // the engine's words (English), for the details of a message
    // What it tells of the file where the user can act on it: Damaged for
    // every damaged verdict, else what the cause or the engine's words say.
    TDbFileCause FileCause = TDbFileCause::None;
    // Of a damage a trial found: the trial program that found it
    // (TrialProgramIdentity); the verdict is kept across runs only with it.
    QString TrialProgram;

    // Cause and Detail, each on a line of its own.
    QString Text() const
    {
        if (Cause.isEmpty() || Detail.isEmpty())
            return Cause + Detail;
        return Cause + QLatin1Char('\n') + Detail;
    }
};
