#pragma once
// The database files that this process's engine may be given. The engine
// runs inside the program: a damaged file that makes it wait for ever,
// crash or take all memory takes the program with it. So a file is tried
// in a process of its own first (DatabaseTrial.h), and only a file whose
// present state is known to be good is attached here: one tried at that
// state, made or last closed by this process's own engine, or attached by
// it now. A file changed since (its size, times or identity) is tried
// again.

#include <QString>
#include <cstdint>

// Whether file may be attached in this process without a trial.
bool IsTriedDatabaseFile(const QString &file);

// The file, as it is now, is known to be good (a trial succeeded, this
// process's engine made it or closed it). Nothing for a file that is gone.
void MarkDatabaseFileTried(const QString &file);

// The file, as it is now, was tried and found damaged, as text tells; a
// later trial of it as it is gives that at once.
void MarkDatabaseFileDamaged(const QString &file, const QString &text);
// The damage found of the file as it is now; empty when none is known.
QString KnownDatabaseFileDamage(const QString &file);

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

// Every file counts as tried: for the process that tries files itself.
void TrustEveryDatabaseFile();
