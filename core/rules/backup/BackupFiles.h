#pragma once
// Names of backup files and finding them in a folder. A backup of the
// database file Dom.d12 is named
//   Dom  (05.02.2012_17.32.08)-u.z12    a ZIP archive made by the user,
//   Dom  (05.02.2012_17.32.08)-a+.z12   an automatic one with a description,
//   Dom  (05.02.2012_17.32.08).b12      a plain copy of older versions.

#include <QDateTime>
#include <QString>
#include <vector>

struct TBackupData {
    QString FileName;         // the backup file's name without folder
    QString DatabaseFileName; // the database it belongs to: "Dom.d12"
    QDateTime BackupDate;     // from the name
    bool IsUserBackup = false;
    QString Comment; // the description shown in the restore list
};

enum class TBackupKind { User, Automatic };

// The archive's name for a backup of databaseFile made at when.
QString ArchiveFileName(const QString &databaseFile, TBackupKind kind, bool described, const QDateTime &when);

// The date and time stamped into a backup file's name; 1 January 2000 0:00
// when the name holds none.
QDateTime BackupDateFromFileName(const QString &fileName);

// Whether a file name is a backup: a plain copy, an archive without
// description, or (withDescribed) an archive with one.
bool IsBackupFileName(const QString &fileName, bool withDescribed);
// Whether the backup has a description ("+" before the extension).
bool IsDescribedBackup(const QString &fileName);
// Whether the backup is a plain copy (extension ".b" and two digits).
bool IsPlainCopy(const QString &fileName);

// Whether the backup belongs to the database file of that name (without
// folder): the same base, and ".d" and the two digits in either case, so
// that "Dom.D12" owns the backups named "Dom  (...).z12" too.
bool IsBackupOf(const TBackupData &backup, const QString &databaseFileName);

// Fills list (emptied first) with the backups of every database found in
// folder, sorted by database file name without regard to case, then by
// date, oldest first. A file that was not written to its end (empty, or an
// archive without its closing record) is no backup and is passed by. An
// empty folder name gives an empty list.
void ScanBackupFiles(const QString &folder, bool withDescribed, std::vector<TBackupData> *list);

// The name (without folder) of the newest backup of the database file of
// that name (without folder) in folder, described ones included, made
// before `before` when given; empty when the folder holds none.
QString NewestBackupOf(const QString &folder, const QString &databaseFileName, const QDateTime &before = {});

// Orders of backup lists (negative, 0 or positive): by database file name
// without regard to case, then by date, oldest first; or by date, newest
// first.
int CompareBackupData(const TBackupData &a, const TBackupData &b);
int CompareBackupDataByDateDesc(const TBackupData &a, const TBackupData &b);
