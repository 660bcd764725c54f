#pragma once
// Restoring a database file from one of its backups (a ZIP archive or an
// old plain copy). The file is written beside the database under a
// temporary name and renamed over it only after the backup was read whole
// and its checksum matched, so a damaged backup or a full disk leaves the
// database as it was. The open database is disconnected meanwhile.

#include "core/rules/backup/BackupFiles.h"
#include "core/rules/backup/BackupMessage.h"

#include <QString>
#include <cstdint>
#include <vector>

// The backups of one database file in folder (archives of either kind and
// plain copies of the same base and year digits), newest first, with
// IsUserBackup and Comment filled.
void ScanBackups(const QString &folder, const QString &databaseFile, std::vector<TBackupData> *list);

// The description shown for a backup: the fixed text of a backup without
// description, else the archive's comment without its version tag.
QString ReadBackupComment(const QString &backupFile, bool isUserBackup);
extern const QString KAutomaticBackupComment;

// The program version that made the archive (from its comment); false when
// the archive cannot be opened or its comment carries no version.
bool ReadBackupVersion(const QString &archiveFile, int32_t *version);

class TRestore {
public:
    // False with the warning when the backup needs a newer program.
    bool CheckVersion(const QString &backupFile);
    // Replaces databaseFile by the database held in backupFile.
    bool Restore(const QString &backupFile, const QString &databaseFile);

    const TBackupMessage &Message() const { return FMessage; }

private:
    bool RestorePlainCopy(const QString &backupFile, const QString &databaseFile);
    bool RestoreArchive(const QString &backupFile, const QString &databaseFile);
    bool CopyFailed(const QString &databaseFile, uint64_t size);
    bool Fail(const TBackupMessage &message);

    TBackupMessage FMessage;
};
