#pragma once
// A step run by another user than the test's, for the tests of what other
// users can do to a file while it is written: a child process of the test,
// made the user "nobody", runs it and ends with its result. Only the root
// user can become another (CanActAsOtherUser). The step runs in a copy of a
// process that may have threads: it calls the system alone (no allocation,
// no Qt), on paths prepared before.
//
//   const QByteArray path = QFile::encodeName(file);
//   const int error = AsOtherUser([&] { return ::unlink(path.constData()) == 0 ? 0 : errno; });
//
// A program started by a QProcess becomes the other user with
// StartAsOtherUser(process) before it is started.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

constexpr uid_t KOtherUser = 65534; // nobody

inline bool CanActAsOtherUser()
{
    return ::geteuid() == 0;
}

// The step's result (0 or an error number), or -1 when the child could not
// become the other user or run it.
inline int AsOtherUser(const std::function<int()> &step)
{
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(KOtherUser) != 0 || ::setuid(KOtherUser) != 0)
            ::_exit(255);
        ::_exit(step() & 0x7f);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 255)
        return -1;
    return WEXITSTATUS(status);
}

// Another user's step that renames the folder at path to "<path>.moved"
// and puts a symbolic link to leadsTo in its place, or a folder of theirs
// holding such a link named linkName: 0, or the error number.
inline int MoveAwayAsOtherUser(const QString &path, const QString &leadsTo, const QString &linkName = QString())
{
    const QByteArray from = QFile::encodeName(path), to = QFile::encodeName(path + QStringLiteral(".moved"));
    const QByteArray link = QFile::encodeName(linkName.isEmpty() ? path : path + QLatin1Char('/') + linkName);
    const QByteArray target = QFile::encodeName(leadsTo);
    const bool intoFolder = !linkName.isEmpty();
    return AsOtherUser([&] {
        return ::rename(from.constData(), to.constData()) == 0 &&
                       (!intoFolder || ::mkdir(from.constData(), 0777) == 0) &&
                       ::symlink(target.constData(), link.constData()) == 0
                   ? 0
                   : errno;
    });
}

// Makes the entry at path (not what a link there points to), and what a
// folder there holds, another user's; false when it could not.
inline bool GiveToOtherUser(const QString &path)
{
    const bool folder = !QFileInfo(path).isSymLink() && QFileInfo(path).isDir();
    for (const QString &name :
         folder ? QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
                : QStringList())
        if (!GiveToOtherUser(path + QLatin1Char('/') + name))
            return false;
    return ::lchown(QFile::encodeName(path).constData(), KOtherUser, KOtherUser) == 0;
}
// The program that the process starts runs as the other user (it ends with
// 255 at once when it cannot become that user).
inline void StartAsOtherUser(QProcess &process)
{
    process.setChildProcessModifier([] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(KOtherUser) != 0 || ::setuid(KOtherUser) != 0)
            ::_exit(255);
    });
}
