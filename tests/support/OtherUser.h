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

#include <QProcess>
#include <cerrno>
#include <functional>
#include <grp.h>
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

// The program that the process starts runs as the other user (it ends with
// 255 at once when it cannot become that user).
inline void StartAsOtherUser(QProcess &process)
{
    process.setChildProcessModifier([] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(KOtherUser) != 0 || ::setuid(KOtherUser) != 0)
            ::_exit(255);
    });
}
