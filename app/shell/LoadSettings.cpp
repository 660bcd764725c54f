/*
 * Copies the stored settings of the connected database into DbSettings, hands the bookkeeping mode
 * to dm and then looks for next year's file.
 */
#include "app/shell/LoadSettings.h"

#include "core/rules/DatabaseFileCheck.h"
#include "core/state/DbSettings.h"
#include "core/state/YearCurrency.h"
#include "core/ui/MessageBox.h"
#include "db/DBGlobal.h"

void LoadDatabaseSettings(TdmDBGlobal &dm, const QString &dataDir, const TDatabaseInfo &database,
                          const std::function<void()> &modeLoaded)
{
    LoadDbSettings(dm, DbSettings, IsEuroYear());
    dm.SetBookkeeping(DbSettings.Bookkeeping());
    if (modeLoaded)
        modeLoaded();
    // A stored key ends the check whatever its value, so a stored false is not overruled by next
    // year's file.
    if (DbSettings.HasLockedYearKey)
        return;
    const TNextYearFile next = FindNextYearFile(dataDir, database.FileName, database.Year);
    if (next.Kind == TNextYearFile::Other) {
        ShowNotice(NextYearFileNotDatabaseMessage(next.FileName, database.Name, database.Year), QString(), nullptr,
                   next.Damage);
    } else if (next.Kind == TNextYearFile::Database) {
        ShowInformation(NextYearLockMessage(database.Name, database.Year));
        // The values in memory are set along with the stored one, so they agree without another
        // load.
        DbSettings.IsLockedYear = true;
        DbSettings.HasLockedYearKey = true;
        dm.SetSysBoolean(QStringLiteral("IsLockedYear"), true);
    }
}
