#pragma once
// What is known of database files that are not the open one, for the
// chooser and the checks of the next year's file: their verdict and the
// two values listed of them. A file whose verdict is kept (TriedFiles.h)
// is not read at all, a good one whose values are not known (made or closed
// by this process, attached now) is attached for a moment under a
// connection of its own, and any other is tried in a process of its own
// (DatabaseTrial.h), which reads the same.

#include "db/ConnectionLogin.h"
#include "db/trial/DatabaseTrial.h"
#include "db/trial/FileVerdict.h"

#include <QString>
#include <QStringList>
#include <vector>

// The files' verdicts, in the order of files (the trials run several at
// once; progress is told of them).
std::vector<TDatabaseVerdict> ProbeDatabaseFiles(const QStringList &files, const TConnectionLogin &login,
                                                 const TTrialsProgressFn &progress = {});
TDatabaseVerdict ProbeDatabaseFile(const QString &file, const TConnectionLogin &login);

// The schema version its settings table stores, as stored; empty when the
// file does not attach or the read fails.
QString ProbeDbVersion(const QString &file, const TConnectionLogin &login);
