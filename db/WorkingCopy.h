#pragma once
// A database file changed on a working copy beside it, as the upgrade and
// the transition to the next year change theirs: the file released (its
// connection closed), copied under the working name (CopyFileFlushed, one
// that the start of the program deletes as a leftover), the connection
// pointed at the copy for the changes, and the changed copy put in place of
// a file (the same or another) with MoveInto, or kept for a writer of a
// file whole that puts it in place (Keep; WholeFile.h). Whatever ends the
// scope — a return, a failure, an exception of any kind — the connection is
// closed and pointed at the file again, the working file is deleted unless
// it was put in place or kept, and the file is connected again when it was
// connected before.
//
//   TWorkingCopy copy(dm, file + ".upg");
//   if (copy.Copy() != 0 || !copy.Connect()) ... // nothing left behind
//   ... changes through dm ...
//   if (!copy.MoveInto(file)) ...

#include "platform/files/WholeFile.h"

#include <QString>

class TdmDBGlobal;

class TWorkingCopy {
public:
    TWorkingCopy(TdmDBGlobal &dm, const QString &workingFile);
    ~TWorkingCopy();
    TWorkingCopy(const TWorkingCopy &) = delete;
    TWorkingCopy &operator=(const TWorkingCopy &) = delete;

    // The file that the connection named, and the working file.
    const QString &File() const { return FFile; }
    const QString &WorkingFile() const { return FWorkingFile; }

    // Copies the file to the working file (a working file left by an
    // earlier run is replaced): 0, or the system's error number (ENOSPC for
    // a full disk), the working file then removed. progress and fault as
    // CopyFileFlushed takes them.
    int Copy(const TCopyProgress &progress = {}, const TWriteFault &fault = {});
    // Connects to the working file; false when it cannot be opened (the
    // connection's LastConnectError says why).
    bool Connect();
    // Closes the working file, points the connection at the file again and
    // puts the working file, flushed to the disk, in place of target
    // (MoveIntoPlace). False when it could not; the working file is then
    // deleted when the scope ends.
    bool MoveInto(const QString &target);
    // Closes the working file and points the connection at the file again;
    // the working file stays for the caller to put in place.
    void Keep();

private:
    void Release();

    TdmDBGlobal &FDm;
    QString FFile;
    QString FWorkingFile;
    bool FWasConnected = false;
    bool FMoved = false; // put in place or kept: the end of the scope leaves it
};
