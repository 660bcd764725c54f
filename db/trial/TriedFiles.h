#pragma once
// The database files that this process's engine may be given. The engine
// runs inside the program: a damaged file that makes it wait for ever,
// crash or take all memory takes the program with it. So a file is tried
// in a process of its own first (DatabaseTrial.h), and only a file whose
// present state (FileState.h) is known to be good is attached here: one
// tried at that state, made or last closed by this process's own engine,
// or attached by it now. A file changed since is tried again.
//
// The verdicts are kept across runs in a file of the user's own
// (KeepTriedFilesIn), so that a start tries only what changed: a good
// verdict with the two values the chooser lists, and a damage the file
// itself shows (its header, the engine's validation or its refusal once
// the engine is proved to work, a page it could not read, a crash of the
// engine on the file's copy). Every verdict holds only with the trial
// program in place when it was given (TrialProgram.h): after an update, or
// once a foreign or broken trial program is put back by the real one, every
// file is tried anew. A trial killed at its limits is remembered for this
// run only: a machine that kept the trial from going on tells nothing
// lasting of the file; a trial program that could not run or answered in a
// form not read here, and a cause outside the file, are not remembered at
// all.

#include "db/trial/FileState.h"
#include "db/trial/FileVerdict.h"

#include <QString>
#include <cstdint>
#include <optional>

// Where the verdicts are kept across runs: a file of the user's own,
// written whole as a new file readable by the user alone in place of its
// name, never through a link (its folder is made private when missing).
// Empty, as it is until the program names one: in this process only. The
// file is read at once; one that is not the user's own or that others may
// write is replaced at once by one of the user's own.
void KeepTriedFilesIn(const QString &memoryFile);

// Whether file may be attached in this process without a trial.
bool IsTriedDatabaseFile(const QString &file);

// How long a verdict is kept.
enum class TVerdictKept { AcrossRuns, ThisRun };

// The verdict of a trial of file reached in state (taken before the trial
// and found the same after it). Only Good and Damaged verdicts are kept.
void RememberDatabaseVerdict(const QString &file, const TFileState &state, const TDatabaseVerdict &verdict,
                             TVerdictKept kept = TVerdictKept::AcrossRuns);

// The file, as it is now, is known good (this process's engine made it or
// closed it cleanly), the values the chooser lists not known. Nothing for
// a file that is gone.
void MarkDatabaseFileTried(const QString &file);
// The values the chooser lists of a good file as it is now, read in this
// process: kept with its verdict.
void RememberDatabaseIdentity(const QString &file, const QString &dbVersion, const QString &associationName);

// The verdict kept for file as it is now; none when nothing is known of
// this state.
std::optional<TDatabaseVerdict> KnownDatabaseVerdict(const QString &file);

// Forgets every verdict of file, whatever its state: it is tried anew
// (a run that did not end cleanly had it open).
void ForgetDatabaseFile(const QString &file);

// While it lives, what is learnt is written into the memory of verdicts
// once, when it ends, not at every verdict.
class TTriedFilesBatch {
public:
    TTriedFilesBatch();
    ~TTriedFilesBatch();
    TTriedFilesBatch(const TTriedFilesBatch &) = delete;
    TTriedFilesBatch &operator=(const TTriedFilesBatch &) = delete;
};

// While it lives, the file counts as attached by this process's engine
// (several pools may hold one file).
class TAttachedDatabaseFile {
public:
    explicit TAttachedDatabaseFile(const QString &file);
    ~TAttachedDatabaseFile();
    TAttachedDatabaseFile(const TAttachedDatabaseFile &) = delete;
    TAttachedDatabaseFile &operator=(const TAttachedDatabaseFile &) = delete;

private:
    bool FKnown = false;
    uint64_t FDevice = 0;
    uint64_t FInode = 0;
};

// Every file counts as tried: for a process that gives its engine untried
// files on purpose (the tests of what a damaged file does to the engine).
void TrustEveryDatabaseFile();
