#pragma once
// The causes of a trial's failure that lie outside the database file's
// pages: what the user or the machine can change, so that the file is not
// told damaged for them. The trial program reads them of the system's
// error of the original file or of its own work folder (the private copy
// it tries and the engine's lock folder), and of the engine's words of the
// copy; anything else the engine refuses is a damage of the file once the
// engine is proved to work (EngineProof.h).

#include "db/DbFileCause.h"

#include <QString>

enum class TOutsideCause {
    None,               // nothing outside the file: the file's own
    InUse,              // another program holds the file open
    Memory,             // the engine lacked memory: the machine's or the trial's own bound (the caller tells)
    MachineMemory,      // the machine lacks memory
    ReadOnly,           // the user may not write the file, or its disk is read-only
    Unreadable,         // the user may not read the file
    OtherEngineVersion, // a file of another version of the engine
    Gone,               // the file is no longer there
    WorkFolderFull,     // the disk of the temporary folder lacks the space of the trial's copy or locks
    WorkFolderClosed,   // the temporary folder cannot be written
    TooManyFiles        // the system or the process has too many files open
};

// What a system error (errno) met on the original file tells.
TOutsideCause OutsideCauseOfFileError(int error);
// What a system error met in the trial's work folder tells.
TOutsideCause OutsideCauseOfWorkFolderError(int error);

// What the engine's words of the copy at copy, in the work folder
// workFolder, tell of a cause outside the file. A system error is taken
// as the work folder's where the words name no file or one inside it; a
// file they name elsewhere (one a damaged header points to) is the file's
// own matter.
TOutsideCause OutsideCauseOfEngineWords(const QString &engineWords, const QString &copy, const QString &workFolder);

// The version of the on-disk structure the engine's words name of a file
// of another version of the engine ("11.2"); empty where they name none.
QString OtherEngineVersionOf(const QString &engineWords);

// The cause of the file as the program's messages take it.
TDbFileCause FileCauseOf(TOutsideCause cause);

// What the user reads of the cause, in Slovak, of file whose trial worked
// in a folder of tempFolder; details (a version, megabytes) where the cause
// has them (the file in use or read-only is told by the sentence of its
// cause, DbFileCauseText); empty for None.
struct TOutsideCauseWords {
    QString File;
    QString TempFolder;
    QString Version;        // OtherEngineVersion
    qint64 AvailableMb = 0; // MachineMemory
    qint64 NeededMb = 0;    // WorkFolderFull
};
QString OutsideCauseText(TOutsideCause cause, const TOutsideCauseWords &words);
