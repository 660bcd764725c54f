#pragma once
// Folder and file helpers of the shell.

#include <QString>
#include <QStringList>
#include <cstdint>

// The folder with a separator at its end ("" stays ""); without one final separator.
QString IncludeBackslash(const QString &folder);
QString ExcludeTrailingBackslash(const QString &folder);
// The size of the first file matching the name (wildcards allowed); -1 when none.
int64_t GetFileSize(const QString &fileName);
// Free bytes of the drive of path; 0 when it cannot be asked.
int64_t GetDiskFreeSpace(const QString &path);
// Adds the names (without folder) of the files, not folders, matching mask.
void FindFilesByMask(const QString &folder, const QString &mask, QStringList &list);
// Deletes every matching file of the running user's (another user's stay, a
// link is deleted itself); failures are skipped.
void DeleteOwnFilesByMask(const QString &folder, const QString &mask);
