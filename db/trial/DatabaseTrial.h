#pragma once
// A database file tried in a process of its own before this process's
// engine is given it. The engine runs inside the program and trusts the
// file: a damaged one can make its attach or any later read wait for ever,
// crash it, stop it with an internal error after which it refuses every
// file, or take all memory, and the program with it. The trial program
// (habitra-trydb, beside the program) never attaches the file itself: it
// copies it into a private work folder of the trial's and tries the copy,
// so that no trial writes a file of the user's or of another user's, nor
// moves its time. It runs the engine's own validation of the copy,
// read-only (EngineValidation.h), then attaches it and reads it as the
// program will (WholeDatabaseRead.h: every record and blob, every index,
// every generator), reads its schema version and the association's name
// and detaches. A refusal of the engine is the file's damage only once
// the engine is proved to work (EngineProof.h), unless its words name a
// cause outside the file (OutsideCause.h). It is watched
// while it runs (TrialWatch.h): killed when it stops moving, works or reads
// far more than the file asks for, or runs out of memory; how far it came
// before (TTrialStage) tells a program that never started and a file whose
// reading stalled from an engine that met a damage. A file it tried well
// counts as tried (TriedFiles.h) until it changes; one that changed while
// it was tried (a copy, a sync or another program under way) is tried
// again.
//
// Each file has a trial program of its own: an engine that attached
// another file before reads some damaged files as good (one whose header
// asks for more cache than memory holds, which a fresh engine refuses).
//
//   const TDatabaseTrial trial = TryDatabaseFile(path, login);
//   if (trial.Found.Verdict == TFileVerdict::Good) ... // trial.Found.AssociationName

#include "db/ConnectionLogin.h"
#include "db/trial/FileVerdict.h"
#include "db/trial/TrialProgram.h"
#include "db/trial/TrialWatch.h"
#include "db/trial/WholeDatabaseReadCounts.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct TDatabaseTrial {
    TDatabaseVerdict Found;
    // What the trial program read, to tell that it read the file: the bytes
    // its reads took in all, whether the engine validated the file, and the
    // records, indices and generators it read after.
    qint64 BytesRead = 0;
    bool Validated = false;
    // Another program wrote the file during the trial (ContentFingerprint.h):
    // what it found is of no state the file is in.
    bool Changed = false;
    // A damage that holds only once the engine is proved to work
    // (EngineProof.h): the engine refused the file, crashed or hung on it.
    bool Unproven = false;
    TWholeDatabaseRead Read;
    int Runs = 0; // trials run: a file that changed during one is tried again
};

// How far the trials of a listing have come, told while they run.
struct TTrialsProgress {
    int Done = 0;
    int Total = 0;
    QString Running; // a file being tried now
};
using TTrialsProgressFn = std::function<void(const TTrialsProgress &)>;

// Tries one file. A file that is not there is Refused, one that is no
// regular file (a folder, a pipe, a device, also behind a link) Damaged
// and one the user may not read Refused, each without a trial, in Slovak.
TDatabaseTrial TryDatabaseFile(const QString &file, const TConnectionLogin &login, const TTrialLimits &limits = {});
// Tries the files, several at once; the trials in the order of files.
// progress, when given, is told at the start and about ten times a second.
std::vector<TDatabaseTrial> TryDatabaseFiles(const QStringList &files, const TConnectionLogin &login,
                                             const TTrialLimits &limits = {}, const TTrialsProgressFn &progress = {});

// The trial program's side: tries file in this process on a copy in
// workFolder (a private folder that its caller removes), the login read
// from standard input (user name and password, a line each), and writes its
// report to standard output. The exit code is 0 when a report was written.
int RunDatabaseTrial(const QString &file, const QString &workFolder);
// The trial program's proof that its engine works (EngineProof.h), after a
// trial of file found it refused, crashed or hung: the small database it
// makes in workFolder, tried and reported as a trial is.
int RunEngineProof(const QString &file, const QString &workFolder);
