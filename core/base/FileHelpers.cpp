#include "core/base/FileHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

bool IsSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

QFileInfoList MatchingFiles(const QString &folder, const QString &mask)
{
    return QDir(folder).entryInfoList({mask}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

QString IncludeBackslash(const QString &folder)
{
    if (folder.isEmpty() || IsSeparator(folder.back()))
        return folder;
    return folder + QDir::separator();
}

QString ExcludeTrailingBackslash(const QString &folder)
{
    if (!folder.isEmpty() && IsSeparator(folder.back()))
        return folder.chopped(1);
    return folder;
}

int64_t GetFileSize(const QString &fileName)
{
    const QFileInfo info(fileName);
    const QFileInfoList files = MatchingFiles(info.path(), info.fileName());
    return files.isEmpty() ? -1 : files.front().size();
}

int64_t GetDiskFreeSpace(const QString &path)
{
    const QStorageInfo storage(path);
    if (!storage.isValid() || !storage.isReady() || !QFileInfo::exists(path))
        return 0;
    return storage.bytesAvailable();
}

void FindFilesByMask(const QString &folder, const QString &mask, QStringList &list)
{
    for (const QFileInfo &info : MatchingFiles(folder, mask))
        list.append(info.fileName());
}

void DeleteFilesByMask(const QString &folder, const QString &mask)
{
    for (const QFileInfo &info : MatchingFiles(folder, mask))
        QFile::remove(info.absoluteFilePath());
}
