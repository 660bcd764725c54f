#include "platform/instance/SingleInstance.h"

#include <QFile>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opens the lock file, making it when missing. A new file is readable by
// every user whatever the umask: a read-only handle is enough to lock it,
// so another user of the same installation meets the same lock. The handle
// is closed on exec: a program started from this one does not inherit the
// lock and cannot keep it after this one ends.
int OpenLockFile(const QByteArray &path)
{
    int handle = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (handle >= 0) {
        ::fchmod(handle, 0644);
        return handle;
    }
    handle = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    if (handle < 0)
        handle = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    return handle;
}

} // namespace

TSingleInstance::TSingleInstance(const QString &lockFile) : FLockFile(lockFile) {}

TSingleInstance::~TSingleInstance()
{
    if (FHandle >= 0)
        ::close(FHandle); // closing the only handle releases the lock
}

bool TSingleInstance::Acquire()
{
    if (FHandle >= 0)
        return true;
    const int handle = OpenLockFile(QFile::encodeName(FLockFile));
    if (handle < 0)
        return false;
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
        ::close(handle);
        return false;
    }
    FHandle = handle;
    return true;
}
