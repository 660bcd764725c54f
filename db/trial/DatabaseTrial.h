#pragma once
// A database file tried in a process of its own before this process's
// engine is given it. The engine runs inside the program and trusts the
// file: a damaged one can make its attach wait for ever, crash it or take
// all memory, and the program with it. The trial program (habitra-trydb,
// beside the program) attaches the file, reads its schema version and the
// association's name, reads every table once and detaches; it runs under
// time and memory limits and is killed when it overruns them. A file
// it tried well counts as tried (TriedFiles.h) until it changes.
//
// Each file has a trial program of its own: an engine that attached
// another file before reads some damaged files as good (one whose header
// asks for more cache than memory holds, which a fresh engine refuses).
//
//   const TDatabaseTrial trial = TryDatabaseFile(path, login);
//   if (trial.Outcome == TDatabaseTrial::Good) ... // trial.AssociationName

#include "db/ConnectionLogin.h"

#include <QString>
#include <QStringList>
#include <vector>

struct TDatabaseTrial {
    enum TOutcome {
        Good,    // attached and read well
        Refused, // the engine refused it for a cause outside the file: in use, read-only (Text: the engine's words)
        Damaged, // hung, crashed, ran out of memory or failed (Text: DatabaseDamageText, Slovak, then the engine's
                 // words)
        Untried  // the trial program is missing or does not start (Text: Slovak): the file is not given to the engine
    };
    TOutcome Outcome = Damaged;
    QString DbVersion;       // as stored in the settings table; empty when it has none
    QString AssociationName; // of the first association row, trimmed; empty when none
    QString Text;
};

// The limits of one trial. A trial is killed when it has worked (used the
// processor) for Milliseconds, or waited that long for anything but a
// processor (a lock, a pipe), or when WallMilliseconds passed however
// slowly a busy machine gave it time: a sound file is not told damaged
// because other programs kept the processors.
struct TTrialLimits {
    int Milliseconds = 5000;
    int WallMilliseconds = 60000;
    qint64 MemoryBytes = qint64(512) << 20;
};

// Tries one file; a file that is not there is Refused with the engine's
// word for it, one that is no regular file (a folder, a pipe, a device,
// also behind a link) is Damaged without a trial.
TDatabaseTrial TryDatabaseFile(const QString &file, const TConnectionLogin &login, const TTrialLimits &limits = {});
// Tries the files, several at once; the trials in the order of files.
std::vector<TDatabaseTrial> TryDatabaseFiles(const QStringList &files, const TConnectionLogin &login,
                                             const TTrialLimits &limits = {});

// The trial program beside this program's, else the one built with it;
// empty when there is none.
QString DatabaseTrialProgram();

// The trial program's side: tries file in this process, the login read
// from standard input (user name and password, a line each), and writes its
// report to standard output. The exit code is 0 when a report was written.
int RunDatabaseTrial(const QString &file);
