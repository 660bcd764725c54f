#pragma once
// One value read from a database file that is not the open one: the file is
// attached for a moment under a connection of its own and detached again.

#include "db/Database.h"

#include <QString>

// The schema version its settings table stores, as stored; empty when the
// file does not attach or the read fails.
QString ProbeDbVersion(const QString &file, const TConnectionLogin &login);

// The association's name (of its first association row), trimmed; empty when
// the file does not attach or the read fails. headerDamaged, when given, tells
// whether it was not attached because its header does not fit it
// (DatabaseHeaderDamage).
QString ProbeAssociationName(const QString &file, const TConnectionLogin &login, bool *headerDamaged = nullptr);
