#pragma once
// Making backups: one ZIP archive per database file, named by the database,
// the time and the kind, with the program version and the description in
// its comment. The open database is disconnected while its file is read.

#include "core/rules/backup/BackupFiles.h"
#include "core/rules/backup/BackupMessage.h"
#include "core/state/Installation.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

class TBackup {
public:
    explicit TBackup(const TInstallation &installation);

    // The backup's description (trimmed when used; blank means none).
    QString Description;
    // The other folder, used when not backing up into the standard archive.
    QString BackupDir;
    // BackupAll's progress (done, total): once before the first database, then
    // once after each.
    std::function<void(int, int)> Progress;

    // The database file into the standard archive or the other folder.
    bool BackupCurrent(const QString &databaseFile, bool intoArchive, bool byUser);
    // Every database of the Data folder; with onlyChanged those changed since
    // their newest backup without description in the target folder. One
    // that cannot be backed up does not stop the others: false at the end,
    // with a message naming each that failed and why.
    bool BackupAll(bool intoArchive, bool onlyChanged, bool byUser);
    // Whether the database file changed after its newest backup among the
    // scanned ones (sorted by database, then by date); true when it has none.
    static bool IsChangedSinceBackup(const QString &databaseFile, const std::vector<TBackupData> &scanned);
    // Writes the archive and tests it; a failed archive is deleted.
    bool WriteArchive(const QString &databaseFile, const QString &archiveFile);

    // Why the last operation failed.
    const TBackupMessage &Message() const { return FMessage; }
    // The last failure was a missing other folder (its edit takes the focus).
    bool BackupDirMissing() const { return FBackupDirMissing; }
    // The system's error number of the last failed addition, -1 when none.
    int LastNativeError() const { return FLastNativeError; }

private:
    bool TargetFolder(bool intoArchive, QString *folder);
    bool Fail(const TBackupMessage &message);

    TInstallation FInstallation;
    TBackupKind FKind = TBackupKind::User;
    TBackupMessage FMessage;
    bool FBackupDirMissing = false;
    int FLastNativeError = -1;
};
