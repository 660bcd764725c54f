#pragma once
// The file that keeps the verdicts on database files across runs
// (TriedFiles.h): a first line naming it, then a line a file, each value
// percent-encoded UTF-8. A file that is not whole or not the user's own
// (another owner, writable by others, a link) is read as empty: its
// verdicts are tried anew.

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

// The files kept in memoryFile; empty when there is none or it is not to
// be trusted.
std::vector<TRememberedFile> ReadRememberedFiles(const QString &memoryFile);
// Writes the files whole into memoryFile, readable by the user alone, its
// folder made private when missing; the Slovak error, or empty.
QString WriteRememberedFiles(const QString &memoryFile, const std::vector<TRememberedFile> &files);
