/*
 * Flushes files and folders to disk and renames a finished file over its target. MoveIntoPlace
 * opens the source and its folder and hands both descriptors to MoveHeldFileIntoPlace, which does
 * the flushes, the identity check and the rename in a fixed order. Errors travel through errno,
 * cleared before a step and read right after it fails. One listener, shared by the whole process,
 * hears of a flush before it is tried and of a rename after it succeeded.
 */
#include "platform/files/DurableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TFlushListener &Listener()
{
    static TFlushListener listener;
    return listener;
}

void Report(const QString &kind, const QString &path)
{
    if (Listener())
        Listener()(kind, path);
}

bool FlushPath(const QString &path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

QString UniqueTemporaryNameOf(const QString &target)
{
    static const char KLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    // sizeof counts the closing zero byte, hence the - 1: bounded(62) gives 0 to 61, the indexes
    // of the 62 characters.
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(KLetters[QRandomGenerator::system()->bounded(int(sizeof KLetters) - 1)]);
    return target + QStringLiteral(".tmp.") + suffix;
}

bool IsTemporaryName(const QString &fileName)
{
    // Zero, one or two suffixes of exactly six characters may follow: "a.tmp" and "a.tmp.aB3xY9"
    // match, "a.tmp.abc" does not.
    static const QRegularExpression pattern(QStringLiteral(R"(\.tmp(\.[A-Za-z0-9]{6}){0,2}$)"));
    return pattern.match(fileName).hasMatch();
}

int FailedCallErrno()
{
    // Never 0, which callers would take for success.
    return errno != 0 ? errno : EIO;
}

bool FlushFile(const QString &path)
{
    Report(QStringLiteral("file"), path);
    return FlushPath(path, O_RDONLY);
}

bool FlushFolder(const QString &folder)
{
    Report(QStringLiteral("folder"), QDir::cleanPath(folder));
    return FlushPath(folder, O_RDONLY | O_DIRECTORY);
}

int MoveHeldFileIntoPlace(int handle, int folderHandle, const QString &path, const QString &target)
{
    const QString folder = QFileInfo(target).absolutePath();
    Report(QStringLiteral("file"), path);
    errno = 0;
    if (::fsync(handle) != 0)
        return FailedCallErrno();
    errno = 0;
    if (!FlushFolder(folder))
        return FailedCallErrno();
    // The name is checked last before the rename: what goes in place is the
    // file held, whatever was done to the name before.
    const QByteArray name = QFile::encodeName(QFileInfo(path).fileName());
    struct stat held {};
    struct stat named {};
    if (::fstat(handle, &held) != 0 || ::fstatat(folderHandle, name.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0)
        return FailedCallErrno();
    // Inode numbers are unique only within one device, so both are compared.
    if (!S_ISREG(held.st_mode) || !S_ISREG(named.st_mode) || held.st_dev != named.st_dev || held.st_ino != named.st_ino)
        return ESTALE;
    // renameat replaces the target atomically (QFile::rename refuses to).
    errno = 0;
    if (::renameat(folderHandle, name.constData(), AT_FDCWD, QFile::encodeName(target).constData()) != 0)
        return FailedCallErrno();
    Report(QStringLiteral("rename"), target);
    errno = 0;
    return FlushFolder(folder) ? 0 : FailedCallErrno();
}

bool MoveIntoPlace(const QString &source, const QString &target)
{
    errno = 0;
    // O_NONBLOCK keeps the open from waiting on a FIFO without a writer; the regular file check
    // refuses it later.
    const int file = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return false;
    const int folder =
        ::open(QFile::encodeName(QFileInfo(source).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int error = folder < 0 ? FailedCallErrno() : MoveHeldFileIntoPlace(file, folder, source, target);
    if (folder >= 0)
        ::close(folder);
    ::close(file);
    // Set after the closes, which may change errno themselves.
    errno = error;
    return error == 0;
}

void SetFlushListener(TFlushListener listener)
{
    Listener() = std::move(listener);
}
