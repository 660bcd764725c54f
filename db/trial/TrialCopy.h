#pragma once
// The trial program's hold of the file it tries: the original, opened for
// reading only and never written, and the private copy in the trial's work
// folder that the engine attaches instead. So a trial writes no file of
// the user's or of another user's: the file's times stay as they were, and
// any change of the file while it is tried was made by another program.
// A file that another program's engine holds open (the engine locks the
// files it attaches) is told in use, never copied.
//
//   TTrialOriginal original(file);
//   if (original.Error() != 0) ... // not opened: errno
//   else if (original.InUse()) ... else if (original.WritingError() != 0) ...
//   else if (original.CopyTo(copy) ... original.Copied() ... original.Now()

#include "db/trial/ContentFingerprint.h"

#include <QString>

class TTrialOriginal {
public:
    explicit TTrialOriginal(const QString &file);
    ~TTrialOriginal();
    TTrialOriginal(const TTrialOriginal &) = delete;
    TTrialOriginal &operator=(const TTrialOriginal &) = delete;

    // The system's error of opening the file; 0 once it is open.
    int Error() const { return FError; }
    // Whether another program's engine holds the file.
    bool InUse() const;
    // Why the user may not write the file where it lies (the program's
    // engine opens a year to write it): the system's error, or 0.
    int WritingError() const;
    // Makes the copy at copy, a new file of the user's alone (a clone of the
    // file's blocks where its file system has them, else a copy of its
    // bytes), and takes the fingerprint of what it copied. False with the
    // system's error in *error; *ofCopy tells whether it was met writing the
    // copy (else reading the file).
    bool CopyTo(const QString &copy, int *error, bool *ofCopy);
    const TContentFingerprint &Copied() const { return FCopied; }
    // The fingerprint of the file as it is now.
    TContentFingerprint Now() const;

private:
    QString FFile;
    int FFd = -1;
    int FError = 0;
    TContentFingerprint FCopied;
};
