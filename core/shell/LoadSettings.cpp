/*
 * Fills the global DbSettings from an opened database, hands its bookkeeping mode to dm and then
 * locks the year when NeedsNextYearLock asks for it.
 */
#include "core/shell/LoadSettings.h"

#include "core/state/DbSettings.h"
#include "core/state/YearCurrency.h"
#include "core/ui/MessageBox.h"
#include "db/DBGlobal.h"

void LoadDatabaseSettings(TdmDBGlobal &dm, const QString &dataDir, const TDatabaseInfo &database,
                          const std::function<void()> &modeLoaded)
{
    LoadDbSettings(dm, DbSettings, IsEuroYear());
    dm.SetBookkeeping(DbSettings.Bookkeeping());
    // Runs after dm knows the mode and before a lock message can appear; an empty function is
    // skipped.
    if (modeLoaded)
        modeLoaded();
    if (NeedsNextYearLock(DbSettings, dataDir, database.FileName, database.Year)) {
        ShowInformation(NextYearLockMessage(database.Name, database.Year));
        DbSettings.IsLockedYear = true;
        DbSettings.HasLockedYearKey = true;
        // Stores the lock in the database as well as in DbSettings above.
        dm.SetSysBoolean(QStringLiteral("IsLockedYear"), true);
    }
}
