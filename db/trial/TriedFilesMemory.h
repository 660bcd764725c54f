#pragma once
// The file that keeps the verdicts on database files across runs
// (TriedFiles.h): a first line naming it, then a line a file, each value
// percent-encoded UTF-8. A file that is not whole or not the user's own
// (another owner, writable by others, a link) is read as empty: its
// verdicts are tried anew, and it is replaced by one of the user's own. It
// is always written as a new file of the user's alone in place of its name,
// never through a link put there.

#include "db/trial/FileState.h"
#include "db/trial/FileVerdict.h"

#include <QByteArray>
#include <QString>
#include <vector>

struct TRememberedFile {
    QString Path;
    TFileState State;
    TDatabaseVerdict Verdict; // Good or Damaged
};

QByteArray EncodeRememberedFiles(const std::vector<TRememberedFile> &files);
// False when bytes are not a whole memory of files.
bool DecodeRememberedFiles(const QByteArray &bytes, std::vector<TRememberedFile> *files);

// Reads into files what memoryFile keeps; empty when there is none or it is
// not to be trusted. False when a memory is there that is not to be trusted
// or not whole: it is to be replaced.
bool ReadRememberedFiles(const QString &memoryFile, std::vector<TRememberedFile> *files);
// Writes the files whole as memoryFile, a new file readable and writable by
// the user alone in place of whatever was there (a link is replaced, never
// written through), its folder made private when missing; the Slovak error,
// or empty.
QString WriteRememberedFiles(const QString &memoryFile, const std::vector<TRememberedFile> &files);
