#pragma once
// The settings of the open database, loaded from its settings table each
// time a database is opened. Every field is named like its key.

#include "db/Bookkeeping.h"
#include "db/Nulls.h"

#include <QString>

class TdmDBGlobal;

struct TDbSettings {
    // Mode and year flags.
    bool IsSingleEntry = true;
    bool IsFirstYear = true;
    bool IsLockedYear = false;
    bool IsClosedYear = false;
    // Whether the settings table held the key IsLockedYear at loading.
    bool HasLockedYearKey = false;

    TDateTime HabitraWeb_LastExportDate = NullDate;

#define HABITRA_BOOL(key, def) bool key = def;
#define HABITRA_INT(key, def) int key = def;
#define HABITRA_TEXT(key, def) QString key = QStringLiteral(def);
#include "core/state/DbSettingsList.h"
#undef HABITRA_BOOL
#undef HABITRA_INT
#undef HABITRA_TEXT

    // The bookkeeping mode that IsSingleEntry stores.
    TBookkeeping Bookkeeping() const
    {
        return IsSingleEntry ? TBookkeeping::SingleEntry : TBookkeeping::DoubleEntry;
    }
};

// The settings of the database that is open now.
extern TDbSettings DbSettings;

// Reads every key of the connected database (one query) into settings; a
// missing key gives its default. euroYear decides the default of
// StatementRoundingPrecision (1 in a euro year, else 10).
void LoadDbSettings(TdmDBGlobal &dm, TDbSettings &settings, bool euroYear);

// The database of the year after `year` beside the opened one: dataDir +
// fileName + ".d" + two-digit year.
QString NextYearDatabasePath(const QString &dataDir, const QString &fileName, int year);

// The information shown when the opening locks a year because the next
// year's database exists (only while the settings table has never held
// IsLockedYear).
QString NextYearLockMessage(const QString &associationName, int year);
// The notice when a file has the next year's name but is no database of
// the program (damaged, or of another kind): the year is not locked.
QString NextYearFileNotDatabaseMessage(const QString &nextFileName, const QString &associationName, int year);
