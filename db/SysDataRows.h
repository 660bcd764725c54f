#pragma once
// Every row of the settings table SysData at once, as the opening loads the
// settings of a database in one query.

#include <QHash>
#include <QString>
#include <QVariant>

class TDatabase;

// The rows of the connected database: each key trimmed, its stored value.
QHash<QString, QVariant> ReadSysDataRows(TDatabase &db);
