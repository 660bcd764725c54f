/*
 * Reads a file's identity, size and times through stat, and sets its modification time to a given
 * value.
 */
#include "db/trial/FileState.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>

bool ReadFileState(const QString &file, TFileState *state)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(file).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    *state = {info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
    return true;
}

void SetModificationTime(const QString &file, const timespec &modified)
{
    // The first entry is the access time, which UTIME_OMIT leaves as it is.
    const timespec times[2] = {{0, UTIME_OMIT}, modified};
    ::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0);
}
