#include "db/trial/TrialCopy.h"

#include <QByteArray>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

constexpr qint64 KPieceBytes = qint64(1) << 20;

// Writes the bytes whole; the system's error, or 0.
int WriteWhole(int fd, const char *bytes, qint64 size)
{
    while (size > 0) {
        const ssize_t put = ::write(fd, bytes, static_cast<size_t>(size));
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes += put;
        size -= put;
    }
    return 0;
}

} // namespace

TTrialOriginal::TTrialOriginal(const QString &file) : FFile(file)
{
    FFd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    FError = FFd < 0 ? errno : 0;
}

TTrialOriginal::~TTrialOriginal()
{
    if (FFd >= 0)
        ::close(FFd);
}

bool TTrialOriginal::InUse() const
{
    // The engine holds the files it attaches locked alone; a shared lock
    // taken and given back at once keeps no other engine out.
    if (::flock(FFd, LOCK_SH | LOCK_NB) != 0)
        return errno == EWOULDBLOCK;
    ::flock(FFd, LOCK_UN);
    return false;
}

int TTrialOriginal::WritingError() const
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(FFile).constData(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

bool TTrialOriginal::CopyTo(const QString &copy, int *error, bool *ofCopy)
{
    *ofCopy = true;
    const int out = ::open(QFile::encodeName(copy).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) {
        *error = errno;
        return false;
    }
    TContentHash hash;
    QByteArray piece(KPieceBytes, Qt::Uninitialized);
    *error = 0;
    // A clone shares the file's blocks until one of them is written: no
    // space taken, a state of one moment. Its bytes are read for the
    // fingerprint.
    const bool cloned = ::ioctl(out, FICLONE, FFd) == 0;
    const int from = cloned ? ::open(QFile::encodeName(copy).constData(), O_RDONLY | O_CLOEXEC) : FFd;
    if (from < 0)
        *error = errno;
    for (qint64 at = 0; *error == 0;) {
        const ssize_t got = ::pread(from, piece.data(), static_cast<size_t>(piece.size()), at);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            *error = errno;
            *ofCopy = cloned;
            break;
        }
        if (got == 0)
            break;
        hash.Add(piece.constData(), got);
        if (!cloned)
            *error = WriteWhole(out, piece.constData(), got);
        at += got;
    }
    if (cloned && from >= 0)
        ::close(from);
    if (*error == 0 && ::close(out) != 0)
        *error = errno;
    else if (*error != 0)
        ::close(out);
    if (*error != 0) {
        ::unlink(QFile::encodeName(copy).constData());
        return false;
    }
    FCopied = hash.Fingerprint();
    return true;
}

TContentFingerprint TTrialOriginal::Now() const
{
    return FingerprintContent(FFd);
}
