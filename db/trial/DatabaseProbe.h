#pragma once
// What is read from a database file that is not the open one: a file tried
// already (TriedFiles.h) is attached for a moment under a connection of its
// own and detached again; any other is tried in a process of its own
// (DatabaseTrial.h), which reads the same.

#include "db/Database.h"
#include "db/trial/DatabaseTrial.h"

#include <QString>
#include <QStringList>
#include <vector>

// The files' schema versions and association names, in the order of files
// (several trials run at once).
std::vector<TDatabaseTrial> ProbeDatabaseFiles(const QStringList &files, const TConnectionLogin &login);
TDatabaseTrial ProbeDatabaseFile(const QString &file, const TConnectionLogin &login);

// Reads the schema version and the association's name of a connected
// database into read (each empty where the database lacks it).
void ReadDatabaseIdentity(TDatabase &db, TDatabaseTrial *read);

// The schema version its settings table stores, as stored; empty when the
// file does not attach or the read fails.
QString ProbeDbVersion(const QString &file, const TConnectionLogin &login);
