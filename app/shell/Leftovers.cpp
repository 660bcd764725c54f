#include "app/shell/Leftovers.h"

#include "core/base/FileHelpers.h"
#include "core/rules/backup/UnfinishedFiles.h"

bool DeleteLeftovers(const TInstallation &installation, const TSingleInstance *lock)
{
    if (lock == nullptr || !lock->IsHeld())
        return false;
    DeleteFilesByMask(installation.DataDir(), QStringLiteral("*.upg"));
    DeleteUnfinishedFiles(installation.DataDir());
    DeleteUnfinishedFiles(installation.ArchiveDir());
    DeleteFilesByMask(installation.AppDir(), QStringLiteral("*.del"));
    DeleteFilesByMask(installation.AppDir() + QStringLiteral("intl/"), QStringLiteral("*.del"));
    return true;
}
