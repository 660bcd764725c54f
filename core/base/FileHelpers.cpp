/*
 * Helpers for folder names, file sizes, free space and files picked by mask. The size, listing and
 * deleting functions all go through MatchingFiles, so they agree on what matches: hidden and
 * system entries count, folders do not, and the order is by name.
 */
#include "core/base/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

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
    // Takes off one separator only: "a//" becomes "a/", and "/" becomes empty.
    if (!folder.isEmpty() && IsSeparator(folder.back()))
        return folder.chopped(1);
    return folder;
}

int64_t GetFileSize(const QString &fileName)
{
    const QFileInfo info(fileName);
    // The name part serves as a mask, so with wildcards the first match by name gives the size.
    const QFileInfoList files = MatchingFiles(info.path(), info.fileName());
    return files.isEmpty() ? -1 : files.front().size();
}

int64_t GetDiskFreeSpace(const QString &path)
{
    // Asked of the file system itself: a mount table that does not show the
    // folder (a container, a changed root) must not make it look full.
    struct statvfs fs {};
    if (!QFileInfo::exists(path) || statvfs(QFile::encodeName(path).constData(), &fs) != 0)
        return 0;
    // f_bavail counts the blocks open to ordinary users, in units of f_frsize; widened before
    // multiplying.
    return static_cast<int64_t>(fs.f_bavail) * static_cast<int64_t>(fs.f_frsize);
}

void FindFilesByMask(const QString &folder, const QString &mask, QStringList &list)
{
    for (const QFileInfo &info : MatchingFiles(folder, mask))
        list.append(info.fileName());
}

void DeleteOwnFilesByMask(const QString &folder, const QString &mask)
{
    for (const QFileInfo &info : MatchingFiles(folder, mask)) {
        const QByteArray path = QFile::encodeName(info.absoluteFilePath());
        struct stat entry {};
        // lstat reads the owner of a link itself, not of its target, in step with unlink, which
        // removes the link. A file gone since the listing fails here and is passed over.
        if (::lstat(path.constData(), &entry) == 0 && entry.st_uid == ::geteuid())
            ::unlink(path.constData());
    }
}
