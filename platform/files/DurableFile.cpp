#include "platform/files/DurableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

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

#ifdef Q_OS_UNIX
bool FlushPath(const QString &path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}
#endif

} // namespace

QString UniqueTemporaryNameOf(const QString &target)
{
    static const char KLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(KLetters[QRandomGenerator::system()->bounded(int(sizeof KLetters) - 1)]);
    return target + QStringLiteral(".tmp.") + suffix;
}

bool IsTemporaryName(const QString &fileName)
{
    static const QRegularExpression pattern(QStringLiteral(R"(\.tmp(\.[A-Za-z0-9]{6}){0,2}$)"));
    return pattern.match(fileName).hasMatch();
}

bool FlushFile(const QString &path)
{
    Report(QStringLiteral("file"), path);
#ifdef Q_OS_UNIX
    return FlushPath(path, O_RDONLY);
#else
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.flush();
#endif
}

bool FlushFolder(const QString &folder)
{
    Report(QStringLiteral("folder"), QDir::cleanPath(folder));
#ifdef Q_OS_UNIX
    return FlushPath(folder, O_RDONLY | O_DIRECTORY);
#else
    return true; // the system keeps a folder's entries itself
#endif
}

bool MoveIntoPlace(const QString &source, const QString &target)
{
    const QString folder = QFileInfo(target).absolutePath();
    if (!FlushFile(source) || !FlushFolder(folder))
        return false;
    // QFile::rename refuses to overwrite; std::rename replaces atomically.
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0)
        return false;
    Report(QStringLiteral("rename"), target);
    return FlushFolder(folder);
}

void SetFlushListener(TFlushListener listener)
{
    Listener() = std::move(listener);
}
