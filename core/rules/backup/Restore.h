#pragma once
// Restoring a database file from one of its backups (a ZIP archive or an
// old plain copy). The file is written beside the database under a
// temporary name, and put in its place only after the backup was read whole
// (its checksum matched), the file attached as a database of this program,
// and the current database was backed up into the standard archive; so a
// damaged or foreign backup, a full disk or the wrong choice loses nothing.
// A backup bigger than the free space or than any database of the program
// is refused before anything is written. The open database is disconnected
// meanwhile.

#include "core/rules/backup/BackupFiles.h"
#include "core/rules/backup/BackupMessage.h"
#include "core/rules/backup/VersionText.h"
#include "core/state/Installation.h"
#include "platform/files/WholeFile.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// The backups of one database file in folder (archives of either kind and
// plain copies of the same base and year digits), newest first, with
// IsUserBackup and Comment filled.
void ScanBackups(const QString &folder, const QString &databaseFile, std::vector<TBackupData> *list);

// The description shown for a backup: the fixed text of a backup without
// description, else the archive's comment without its version tag.
QString ReadBackupComment(const QString &backupFile, bool isUserBackup);
extern const QString KAutomaticBackupComment;

// The program version that made the archive, from its comment
// (ReadBackupVersionTag); None when the archive cannot be opened.
TBackupVersionTag ReadBackupVersion(const QString &archiveFile, int32_t *version, QString *written = nullptr);

// The description of the backup of the current database made before a
// restore replaces it.
extern const QString KBeforeRestoreDescription;

class TRestore {
public:
    explicit TRestore(const TInstallation &installation);

    // The largest database a backup may hold (far above any real one).
    int64_t MaxDatabaseSize = int64_t(4) << 30;
    // The free bytes of a folder's drive.
    std::function<int64_t(const QString &folder)> FreeSpace;

    // False with the warning when the backup needs a newer program or names
    // a version the program cannot read.
    bool CheckVersion(const QString &backupFile);
    // Replaces databaseFile by the database held in backupFile.
    bool Restore(const QString &backupFile, const QString &databaseFile);

    const TBackupMessage &Message() const { return FMessage; }

private:
    bool RestorePlainCopy(const QString &backupFile, const QString &databaseFile);
    bool RestoreArchive(const QString &backupFile, const QString &databaseFile);
    // Refuses a database of size that the disk cannot take or no database
    // of the program can have.
    bool CheckSize(uint64_t size, const QString &databaseFile);
    // Writes the database file whole from copy (WriteFileWhole): the
    // written file replaces it once it proved to be a database of the
    // program and the current database was backed up (Finish).
    bool WriteDatabase(const QString &databaseFile, uint64_t size, const TDeviceWriter &copy);
    bool Finish(const QString &written, const QString &databaseFile);
    bool CopyFailed(const QString &databaseFile, uint64_t size);
    bool Fail(const TBackupMessage &message);

    TInstallation FInstallation;
    TBackupMessage FMessage;
};
