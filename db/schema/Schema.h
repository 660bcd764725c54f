#pragma once
// Building a database of the current schema from the scripts that travel
// with the program: every script of ":/schema/current" in name order, then,
// for double entry, every script of ":/schema/double".

#include "db/Bookkeeping.h"

#include <QString>
#include <QStringList>

class TDatabase;

QStringList SchemaScripts(const QString &folder); // resource paths in name order
// Runs one script of the resources (or of a file); errors name the script.
void RunSchemaScript(TDatabase &database, const QString &path);
void BuildCurrentSchema(TDatabase &database, TBookkeeping mode);
