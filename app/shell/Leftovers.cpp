/*
 * Clears interrupted work out of the data, archive and program folders, provided that the caller
 * holds the instance lock.
 */
#include "app/shell/Leftovers.h"

#include "core/base/FileHelpers.h"
#include "core/rules/backup/UnfinishedFiles.h"

bool DeleteLeftovers(const TInstallation &installation, const TSingleInstance *lock)
{
    if (lock == nullptr || !lock->IsHeld())
        return false;
    DeleteOwnFilesByMask(installation.DataDir(), QStringLiteral("*.upg"));
    DeleteUnfinishedFiles(installation.DataDir());
    DeleteUnfinishedFiles(installation.ArchiveDir());
    DeleteOwnFilesByMask(installation.AppDir(), QStringLiteral("*.del"));
    // The subfolder is appended without a separator, so AppDir() has to end with a slash.
    DeleteOwnFilesByMask(installation.AppDir() + QStringLiteral("intl/"), QStringLiteral("*.del"));
    return true;
}
