#pragma once
// Upgrading a database file to the current schema on a working copy
// (TWorkingCopy, db/WorkingCopy.h): the file is copied to "<name>.upg", the
// steps run there one after another (DbVersion read again after each), and
// only when every step succeeded is the upgraded copy put in place of the
// file. On any failure, an exception of any kind included, the working copy
// is deleted, the connection names the file again and the file stays as it
// was, byte for byte. The upgraded copy reaches the disk before it replaces
// the file, so a power loss leaves either the old or the upgraded file.

#include "db/DbFileCause.h"

#include <QString>

class TdmDBGlobal;

struct TUpgradeOutcome {
    enum class Result {
        Upgraded,      // the file now holds the required schema
        CopyFailed,    // the working copy could not be made
        NoSpace,       // ... because the disk is too full
        ConnectFailed, // the working copy could not be opened
        StepFailed,    // a step failed: FailedVersion and ErrorText tell which and why
        ReplaceFailed  // the upgraded copy could not replace the file (the file is unchanged)
    };
    Result Outcome = Result::Upgraded;
    int FailedVersion = 0;
    QString ErrorText;
    TDbFileCause FileCause = TDbFileCause::None; // what the failure tells of the file itself
    bool Ok() const { return Outcome == Result::Upgraded; }
};

// The working copy of a database file: its extension replaced by ".upg".
QString WorkingCopyPath(const QString &databaseFile);

// Runs the chain for the database file that dm's main connection names. dm
// must be disconnected; it is left disconnected and pointed at the file.
// progress, when given, is called after every step (to let the window
// repaint).
TUpgradeOutcome UpgradeDatabaseFile(TdmDBGlobal &dm, int requiredVersion, const std::function<void()> &progress = {});
