#pragma once
// Loading the settings of the opened database into the program-wide values,
// with the lock of a year whose next year's database already exists.

#include "core/rules/DatabaseList.h"

#include <QString>
#include <functional>

class TdmDBGlobal;

// Reads every setting of the connected database (CurrentDatabase's year
// decides the euro defaults). modeLoaded runs once IsSingleEntry is known.
// When the settings table never held IsLockedYear and the next year's
// database lies in dataDir (FindNextYearFile), the user is told and the
// year is locked and stored; a file of that name that is no database of the
// program is told and locks nothing.
void LoadDatabaseSettings(TdmDBGlobal &dm, const QString &dataDir, const TDatabaseInfo &database,
                          const std::function<void()> &modeLoaded);
