#pragma once
// Deleting old backups from the standard archive: backups younger than
// deleteAfter days are kept; of the older ones one per period (retainOnePer:
// 7 a week, 14 two weeks, 30 a month, 60 two months) is kept, the oldest of
// it, for each database separately. Backups with a description, and backups
// in other folders, are never deleted.

#include "core/rules/backup/BackupFiles.h"

#include <QDateTime>
#include <QString>
#include <vector>

// The file names among backups (sorted by database, then oldest first, as
// ScanBackupFiles gives them) that the settings do not keep.
std::vector<QString> BackupsToDelete(const std::vector<TBackupData> &backups, int deleteAfter, int retainOnePer,
                                     const QDateTime &now);

// Deletes them from archiveDir, as old as they are now (NowDateTime); files
// that cannot be deleted stay.
void DeleteOldBackups(const QString &archiveDir, int deleteAfter, int retainOnePer);
