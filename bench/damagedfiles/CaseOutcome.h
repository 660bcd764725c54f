#pragma once
// What became of a damaged copy, read from the ends of its two processes
// (CaseRoles.h): how the program's process listed it and used it and then
// the good year beside it, and what the engine's validation found of it. A
// process that hung or crashed did so at the step after its last line.

#include "bench/damagedfiles/ChildRuns.h"
#include "db/trial/WholeDatabaseRead.h"

#include <QString>
#include <optional>

// The copy in the program's process.
enum class TUse {
    ListedDamaged, // the chooser listed it damaged: it is never opened
    ListedRefused, // the chooser listed it neither sound nor damaged (a cause outside it, not tried): a miss
    Used,          // opened, read whole, written and closed
    ReadShort,     // the same, but less was read than the undamaged year holds, and no error told
    Failed,        // the engine refused it with an error (its words in Text)
    Stopped,       // the engine's error was a bugcheck or a consistency check
    Hung,          // the process hung (also on its way out)
    Crashed        // the process ended by a signal or with an error code
};

// The good year beside it, listed and opened after the copy was used.
enum class TGoodYear {
    Well,
    NotListed, // listed damaged, before or after the copy was used
    NotOpened, // not opened, or the process stopped after it was
    NotReached // the process hung or crashed before
};

struct TUseOutcome {
    TUse Use = TUse::Crashed;
    TGoodYear Good = TGoodYear::NotReached;
    QString Text;                           // the engine's words, what was read, or where the process stopped
    QString Message;                        // the cause the chooser gave a copy it did not list sound
    std::optional<TWholeDatabaseRead> Read; // what a use read
};

enum class TValidation {
    Clean,      // no errors (warnings allowed)
    PageErrors, // errors found
    Refused,    // the engine refused to validate it
    Hung,
    Crashed
};

struct TValidationOutcome {
    TValidation Validation = TValidation::Crashed;
    int Errors = 0;
    int Warnings = 0;
    QString Text;
};

// A use that read other counts than expected (those of the undamaged
// year, when known) read short.
TUseOutcome ReadUseEnd(const TChildEnd &end, const std::optional<TWholeDatabaseRead> &expected);
TValidationOutcome ReadValidationEnd(const TChildEnd &end);

// The kind of a chooser's message, the file named in it left out: what a
// damage was told as, or the cause of a refusal; "sound" for none.
QString MessageKind(const TUseOutcome &outcome);

// The outcomes in words, for the lines of the copies.
QString UseWords(const TUseOutcome &outcome);
QString ValidationWords(const TValidationOutcome &outcome);
