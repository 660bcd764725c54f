/*
 * Thins out old backups in one pass over a sorted list. BackupsToDelete remembers the week and
 * month of the last old backup it kept and dooms those that follow too closely; DeleteOldBackups
 * feeds it from the folder and removes the files. The result depends on the sorting, by database
 * and then oldest first.
 */
#include "core/rules/backup/Retention.h"

#include "core/base/Calendar.h"

#include <QDir>
#include <QFile>

namespace {

// Whole days between two moments.
qint64 WholeDaysBetween(const QDateTime &a, const QDateTime &b)
{
    // The division drops the part day: 29 days and 23 hours count as 29, so with deleteAfter 30
    // the backup is still kept.
    return qAbs(a.msecsTo(b)) / (24LL * 60 * 60 * 1000);
}

bool KeepOld(int retainOnePer, int weekKey, int monthKey, int lastWeekKey, int lastMonthKey)
{
    switch (retainOnePer) {
    case 7:
        return weekKey - lastWeekKey >= 1;
    case 14:
        return weekKey - lastWeekKey >= 2;
    case 30:
        return monthKey - lastMonthKey >= 1;
    case 60:
        return monthKey - lastMonthKey >= 2;
    default:
        return true;
    }
}

} // namespace

std::vector<QString> BackupsToDelete(const std::vector<TBackupData> &backups, int deleteAfter, int retainOnePer,
                                     const QDateTime &now)
{
    std::vector<QString> doomed;
    QString database;
    int lastWeekKey = 0;
    int lastMonthKey = 0;
    for (const TBackupData &backup : backups) {
        // Keys of 0 make the first old backup of each database pass any period, so the oldest one
        // stays.
        if (backup.DatabaseFileName != database) {
            database = backup.DatabaseFileName;
            lastWeekKey = 0;
            lastMonthKey = 0;
        }
        if (WholeDaysBetween(backup.BackupDate, now) < deleteAfter)
            continue;
        const QDate date = backup.BackupDate.date();
        const int weekKey = date.year() * 100 + SimpleWeekNumber(DateFromQDate(date));
        // February 2012 gives 201202. Across a new year the key jumps, from 201212 to 201301 by
        // 89, which also satisfies the two-month rule.
        const int monthKey = date.year() * 100 + date.month();
        if (KeepOld(retainOnePer, weekKey, monthKey, lastWeekKey, lastMonthKey)) {
            // The keys move only when a backup is kept. With 14, of weeks 10, 11 and 12 the
            // backups of 10 and 12 stay.
            lastWeekKey = weekKey;
            lastMonthKey = monthKey;
        } else {
            doomed.push_back(backup.FileName);
        }
    }
    return doomed;
}

void DeleteOldBackups(const QString &archiveDir, int deleteAfter, int retainOnePer)
{
    std::vector<TBackupData> backups;
    ScanBackupFiles(archiveDir, false, &backups);
    for (const QString &file : BackupsToDelete(backups, deleteAfter, retainOnePer, NowDateTime()))
        QFile::remove(QDir(archiveDir).filePath(file));
}
