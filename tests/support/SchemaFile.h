#pragma once
// A database file with the current schema for a test that needs a second
// database beside the open one (an import source): made at path, not
// connected.

#include "tests/support/TestDatabase.h"

#include <QString>

void CopySchemaDatabase(TTestDatabase::Schema schema, const QString &path);
