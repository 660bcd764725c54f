#include "platform/files/WholeFile.h"

#include "platform/files/DurableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <optional>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// The error number of a failed step of file, errno when the system set one.
int ErrorNumberOf(const QFileDevice &file)
{
    if (errno != 0)
        return errno;
    return file.error() == QFileDevice::ResourceError ? ENOSPC : EIO;
}

// The temporary file as its writer sees it: every write reaches the file at
// once, and the first that does not write all its bytes (a full disk)
// fails with every later one; its error number is kept.
class TCheckedWrites : public QIODevice {
public:
    explicit TCheckedWrites(QFile &file) : FFile(file) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    int Error() const { return FError; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        if (FError != 0)
            return -1;
        errno = 0;
        if (FFile.write(data, size) == size)
            return size;
        FError = ErrorNumberOf(FFile);
        return -1;
    }

private:
    QFile &FFile;
    int FError = 0;
};

// The file a write to path replaces: path itself, or the file its symbolic
// links end at, which need not exist yet (a dangling link names the file to
// make). Empty for links that go round in a circle or further than the
// system follows them.
QString WrittenFileOf(const QString &path)
{
    QString file = path;
    for (int link = 0; link < 40; ++link) {
        const QFileInfo info(file);
        if (!info.isSymLink())
            return file;
        file = info.symLinkTarget();
    }
    return QString();
}

// How a file is opened for writing; never through a symbolic link, which
// fails with ELOOP.
enum class TOpenFor {
    Existing, // a file that is there, emptied
    New,      // a file made now: any entry of its name, a link too, fails with EEXIST
    Replace,  // made, or emptied when it is there
};

// Opens path for unbuffered writing into file: 0, or the error number. A
// file made gets the mode of any new file (the umask applied).
int OpenForWriting(QFile &file, const QString &path, TOpenFor how)
{
#ifdef Q_OS_UNIX
    int flags = O_WRONLY | O_CLOEXEC | O_NOFOLLOW;
    if (how == TOpenFor::New)
        flags |= O_CREAT | O_EXCL;
    else
        flags |= O_TRUNC | (how == TOpenFor::Replace ? O_CREAT : 0);
    errno = 0;
    const int handle = ::open(QFile::encodeName(path).constData(), flags, 0666);
    if (handle < 0)
        return errno != 0 ? errno : EIO;
    if (!file.open(handle, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return EIO;
    }
    return 0;
#else
    file.setFileName(path);
    QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    if (how == TOpenFor::New)
        mode |= QIODevice::NewOnly;
    else
        mode |= QIODevice::Truncate | (how == TOpenFor::Existing ? QIODevice::ExistingOnly : QIODevice::OpenMode());
    errno = 0;
    return file.open(mode) ? 0 : ErrorNumberOf(file);
#endif
}

// Makes the temporary file of a write of file: new and empty, under a name
// of its own beside it (UniqueTemporaryNameOf), created exclusively, so
// that nothing planted under a name (a symbolic link above all) is written
// through or put in place of the file. With mode it gets that mode before
// anything is written into it, so that the content is never open to more
// users than the old file was, and its owner may write it while it is
// written (the old file may be read-only); without, that of any new file.
// 0, or the error number; *temporary is its path.
int CreateTemporaryOf(const QString &file, const std::optional<QFileDevice::Permissions> &mode, QString *temporary)
{
    int error = EEXIST;
    for (int attempt = 0; attempt < 16 && error == EEXIST; ++attempt) {
        *temporary = UniqueTemporaryNameOf(file);
        QFile made;
        error = OpenForWriting(made, *temporary, TOpenFor::New);
    }
    if (error != 0) {
        temporary->clear();
        return error;
    }
    if (mode) {
        errno = 0;
        if (!QFile::setPermissions(*temporary, *mode | QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return errno != 0 ? errno : EIO;
    }
    return 0;
}

// The temporary file of one write, removed when the write ends by any way
// (a failure, an exception) but putting it in place.
struct TTemporaryFile {
    QString Path;
    bool Placed = false;
    ~TTemporaryFile()
    {
        if (!Placed && !Path.isEmpty())
            QFile::remove(Path);
    }
};

constexpr qint64 KCopyChunk = 1024 * 1024;

// Copies the open in into the open out chunk by chunk; 0 or the error
// number of the first failure.
int CopyChunks(QFile &in, QFile &out, const TCopyProgress &progress)
{
    const qint64 total = in.size();
    std::vector<char> chunk(KCopyChunk);
    qint64 copied = 0;
    for (;;) {
        errno = 0;
        const qint64 read = in.read(chunk.data(), KCopyChunk);
        if (read < 0)
            return ErrorNumberOf(in);
        if (read == 0)
            break;
        errno = 0;
        if (out.write(chunk.data(), read) != read)
            return ErrorNumberOf(out);
        copied += read;
        if (progress)
            progress(copied, total);
    }
    if (copied != total)
        return EIO;
#ifdef Q_OS_UNIX
    errno = 0;
    if (::fsync(out.handle()) != 0)
        return errno != 0 ? errno : EIO;
#endif
    errno = 0;
    out.close();
    return out.error() == QFileDevice::NoError ? 0 : ErrorNumberOf(out);
}

} // namespace

QFileDevice::Permissions FileModeOf(const QString &file)
{
    return QFileInfo(file).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

QString FileWriteErrorText(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return QStringLiteral("Na disku nie je dostatok miesta.");
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("Do adresára nie je možné zapisovať.");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("Adresár neexistuje.");
    case EISDIR:
        return QStringLiteral("Pod týmto názvom je adresár, nie súbor.");
    default:
        return QStringLiteral("Počas zápisu nastala chyba.");
    }
}

QString WriteFileWhole(const QString &target, const TPathWriter &write, const TWriteFault &fault,
                       const std::optional<QFileDevice::Permissions> &newFileMode)
{
    const QString file = WrittenFileOf(target);
    if (file.isEmpty())
        return FileWriteErrorText(ELOOP);
    const QFileInfo replaced(file);
    // A folder of the name is no file to replace: nothing is made beside it.
    if (replaced.isDir())
        return FileWriteErrorText(EISDIR);
    const bool replacing = replaced.exists();
    const std::optional<QFileDevice::Permissions> mode = replaced.isFile() ? FileModeOf(file) : newFileMode;
    TTemporaryFile temporary;
    int error = CreateTemporaryOf(file, mode, &temporary.Path);
    if (error == 0) {
        errno = 0;
        error = write(temporary.Path);
    }
    if (error == 0 && fault)
        error = fault(temporary.Path);
    if (error == 0 && QFileInfo(temporary.Path).size() <= 0)
        error = EIO;
    // Whatever a library made of the temporary file, it gets the old mode.
    if (error == 0 && mode) {
        errno = 0;
        if (!QFile::setPermissions(temporary.Path, *mode))
            error = errno != 0 ? errno : EIO;
    }
    if (error == 0) {
        errno = 0;
        temporary.Placed = MoveIntoPlace(temporary.Path, file);
        if (!temporary.Placed)
            error = errno != 0 ? errno : EIO;
    }
    if (error == 0)
        return QString();
    return FileWriteErrorText(error) + (replacing ? QStringLiteral(" Pôvodný súbor zostal nezmenený.") : QString());
}

int WriteDeviceInto(const QString &temporary, const TDeviceWriter &write)
{
    QFile file;
    if (const int error = OpenForWriting(file, temporary, TOpenFor::Existing); error != 0)
        return error;
    TCheckedWrites checked(file);
    const bool whole = write(checked);
    if (checked.Error() != 0)
        return checked.Error();
    errno = 0;
    file.close();
    if (file.error() != QFileDevice::NoError)
        return ErrorNumberOf(file);
    return whole ? 0 : EIO;
}

QString WriteDeviceWhole(const QString &target, const TDeviceWriter &write, const TWriteFault &fault)
{
    return WriteFileWhole(
        target, [&write](const QString &temporary) { return WriteDeviceInto(temporary, write); }, fault);
}

QString WriteBytesWhole(const QString &target, const QByteArray &bytes, const TWriteFault &fault)
{
    return WriteDeviceWhole(
        target, [&bytes](QIODevice &file) { return file.write(bytes) == bytes.size(); }, fault);
}

int CopyFileFlushed(const QString &source, const QString &target, const TCopyProgress &progress,
                    const TWriteFault &fault)
{
    QFile in(source);
    QFile out;
    errno = 0;
    if (!in.open(QIODevice::ReadOnly))
        return ErrorNumberOf(in);
    int error = OpenForWriting(out, target, TOpenFor::Replace);
    if (error == 0) {
        errno = 0;
        if (!QFile::setPermissions(target, FileModeOf(source)))
            error = errno != 0 ? errno : EIO;
    }
    if (error == 0)
        error = CopyChunks(in, out, progress);
    out.close();
    if (error == 0 && fault)
        error = fault(target);
    if (error == 0 && QFileInfo(target).size() != in.size())
        error = EIO;
    if (error != 0)
        QFile::remove(target);
    return error;
}

void RemoveTemporaryFilesOf(const QString &folder, const QString &nameFilter)
{
    const QDir dir(folder);
    for (const QString &name : dir.entryList({nameFilter + QStringLiteral(".tmp*")}, QDir::Files | QDir::Hidden)) {
        if (IsTemporaryName(name))
            QFile::remove(dir.filePath(name));
    }
}
