#include "platform/files/WholeFile.h"

#include "platform/files/DurableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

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

// A name in a folder and the folder, as the system tells them (the name
// itself, not what a link at it names); Read false when either is gone or
// unreadable.
struct TNameInFolder {
    struct stat Name {};
    struct stat Folder {};
    bool Read = false;
    explicit TNameInFolder(const QString &path)
    {
        const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
        Read = ::lstat(QFile::encodeName(path).constData(), &Name) == 0 && ::stat(folder.constData(), &Folder) == 0;
    }
    // Only owners may rename and remove in the folder.
    bool Sticky() const { return (Folder.st_mode & S_ISVTX) != 0; }
};

// Whether the kernel follows the symbolic link for this user: in a folder
// that everyone may write to and only owners may rename in (sticky), only
// a link of the user's or of the folder's owner (fs.protected_symlinks).
bool MayFollowLink(const QString &link)
{
    const TNameInFolder at(link);
    if (!at.Read)
        return true; // gone or unreadable: the open that follows tells
    const bool stickyForEveryone = at.Sticky() && (at.Folder.st_mode & S_IWOTH) != 0;
    return !stickyForEveryone || at.Name.st_uid == ::geteuid() || at.Name.st_uid == at.Folder.st_uid;
}

// The file a write to path replaces: path itself, or the file its symbolic
// links end at, which need not exist yet (a dangling link names the file to
// make); *error 0. Empty, with *error ELOOP, for links that go round in a
// circle or further than the system follows them, and EACCES for a link
// the kernel would not follow (another user's in a sticky folder).
QString WrittenFileOf(const QString &path, int *error)
{
    QString file = path;
    *error = 0;
    for (int link = 0; link < 40; ++link) {
        const QFileInfo info(file);
        if (!info.isSymLink())
            return file;
        if (!MayFollowLink(file)) {
            *error = EACCES;
            return QString();
        }
        file = info.symLinkTarget();
    }
    *error = ELOOP;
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
    int flags = O_WRONLY | O_CLOEXEC | O_NOFOLLOW;
    if (how == TOpenFor::New)
        flags |= O_CREAT | O_EXCL;
    else
        flags |= O_TRUNC | (how == TOpenFor::Replace ? O_CREAT : 0);
    errno = 0;
    const int handle = ::open(QFile::encodeName(path).constData(), flags, 0666);
    if (handle < 0)
        return FailedCallErrno();
    if (!file.open(handle, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return EIO;
    }
    return 0;
}

// The mode bits of a file's permissions, for chmod.
mode_t ModeBitsOf(QFileDevice::Permissions permissions)
{
    static const std::pair<QFileDevice::Permission, mode_t> KWholeFileModeBits[] = {
        {QFileDevice::ReadOwner, S_IRUSR}, {QFileDevice::WriteOwner, S_IWUSR}, {QFileDevice::ExeOwner, S_IXUSR},
        {QFileDevice::ReadGroup, S_IRGRP}, {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH}, {QFileDevice::ExeOther, S_IXOTH}};
    mode_t bits = 0;
    for (const auto &[permission, bit] : KWholeFileModeBits)
        if (permissions.testFlag(permission))
            bits |= bit;
    return bits;
}

// Gives the file open as handle the mode: 0, or the error number.
int SetModeOf(int handle, QFileDevice::Permissions mode)
{
    errno = 0;
    return ::fchmod(handle, ModeBitsOf(mode)) == 0 ? 0 : FailedCallErrno();
}

// A file descriptor, closed when it goes.
class THeldHandle {
public:
    THeldHandle() = default;
    ~THeldHandle() { Reset(-1); }
    THeldHandle(const THeldHandle &) = delete;
    THeldHandle &operator=(const THeldHandle &) = delete;

    int Get() const { return FHandle; }
    void Reset(int handle)
    {
        if (FHandle >= 0)
            ::close(FHandle);
        FHandle = handle;
    }

private:
    int FHandle = -1;
};

// The private folder of one write: made new beside the file written (the
// rename into place stays on one file system), readable, writable and
// searchable by its owner alone, so that no other user can put anything in
// place of the temporary file while it is written (a library that opens
// its file by name again at the end follows whatever stands there). It is
// held open: the file is put in place from this folder whatever becomes of
// its name. Whatever ends the write, the folder goes with all a writer left
// in it.
class TPrivateFolder {
public:
    TPrivateFolder() = default;
    ~TPrivateFolder();
    TPrivateFolder(const TPrivateFolder &) = delete;
    TPrivateFolder &operator=(const TPrivateFolder &) = delete;

    // Makes the folder beside file and in it the temporary file under
    // file's own name, new and empty. With mode the temporary file gets
    // that mode before anything is written into it, so that the content is
    // never open to more users than the old file was, and its owner may
    // write it while it is written (the old file may be read-only); without,
    // that of any new file. 0, or the error number.
    int Make(const QString &file, const std::optional<QFileDevice::Permissions> &mode);
    // The temporary file's path, for its writer: through the folder held
    // open (on Linux "/proc/self/fd/N/name"), so that a library that opens
    // the file by name again reaches this folder whatever is done to the
    // folder's name.
    const QString &Temporary() const { return FTemporary; }
    // The private folder's path.
    const QString &Path() const { return FPath; }
    // The temporary file's path by the private folder's name, to report.
    QString NamedPath() const { return FPath + QLatin1Char('/') + QFile::decodeName(FName); }
    int Handle() const { return FFolder.Get(); }
    // Opens the file that now stands under the temporary file's name, never
    // through a symbolic link, to check it and put it in place: 0, or the
    // error number (ELOOP for a link, EIO for no regular file, ESTALE when
    // the folder's name no longer names this folder, or when the file is
    // not the one Make made and the writer writes the file in place).
    int Hold(THeldHandle *file, TTemporaryFile use) const;

private:
    QString FPath;
    QString FTemporary;
    QByteArray FName; // of the temporary file in the folder
    THeldHandle FFolder;
    dev_t FMadeDevice = 0; // of the temporary file made
    ino_t FMadeInode = 0;
};

int TPrivateFolder::Make(const QString &file, const std::optional<QFileDevice::Permissions> &mode)
{
    int error = EEXIST;
    for (int attempt = 0; attempt < 16 && error == EEXIST; ++attempt) {
        const QString path = UniqueTemporaryNameOf(file);
        errno = 0;
        error = ::mkdir(QFile::encodeName(path).constData(), S_IRWXU) == 0 ? 0 : FailedCallErrno();
        if (error == 0)
            FPath = path;
    }
    if (error != 0)
        return error;
    // Made with its owner's rights alone, which a umask can only narrow (a
    // file system without modes, a USB stick's, gives its own).
    errno = 0;
    FFolder.Reset(::open(QFile::encodeName(FPath).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (FFolder.Get() < 0)
        return FailedCallErrno();
    const QString throughHandle = QStringLiteral("/proc/self/fd/%1").arg(FFolder.Get());
    FTemporary =
        (QFileInfo(throughHandle).isDir() ? throughHandle : FPath) + QLatin1Char('/') + QFileInfo(file).fileName();
    FName = QFile::encodeName(QFileInfo(file).fileName());
    THeldHandle temporary;
    errno = 0;
    temporary.Reset(
        ::openat(FFolder.Get(), FName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (temporary.Get() < 0)
        return FailedCallErrno();
    struct stat made {};
    errno = 0;
    if (::fstat(temporary.Get(), &made) != 0)
        return FailedCallErrno();
    FMadeDevice = made.st_dev;
    FMadeInode = made.st_ino;
    return mode ? SetModeOf(temporary.Get(), *mode | QFileDevice::ReadOwner | QFileDevice::WriteOwner) : 0;
}

int TPrivateFolder::Hold(THeldHandle *file, TTemporaryFile use) const
{
    struct stat named {};
    struct stat held {};
    errno = 0;
    if (::lstat(QFile::encodeName(FPath).constData(), &named) != 0 || ::fstat(FFolder.Get(), &held) != 0)
        return FailedCallErrno();
    if (named.st_dev != held.st_dev || named.st_ino != held.st_ino)
        return ESTALE;
    errno = 0;
    file->Reset(::openat(FFolder.Get(), FName.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file->Get() < 0)
        return FailedCallErrno();
    struct stat written {};
    errno = 0;
    if (::fstat(file->Get(), &written) != 0)
        return FailedCallErrno();
    if (!S_ISREG(written.st_mode))
        return EIO;
    const bool made = written.st_dev == FMadeDevice && written.st_ino == FMadeInode;
    return made || use == TTemporaryFile::ReplacedByName ? 0 : ESTALE;
}

TPrivateFolder::~TPrivateFolder()
{
    if (FFolder.Get() >= 0) {
        std::vector<QByteArray> left;
        const int listed = ::dup(FFolder.Get());
        if (DIR *entries = listed >= 0 ? ::fdopendir(listed) : nullptr) {
            while (const dirent *entry = ::readdir(entries)) {
                const QByteArray name(entry->d_name);
                if (name != "." && name != "..")
                    left.push_back(name);
            }
            ::closedir(entries);
        } else if (listed >= 0) {
            ::close(listed);
        }
        for (const QByteArray &name : left)
            ::unlinkat(FFolder.Get(), name.constData(), 0);
    }
    if (!FPath.isEmpty())
        ::rmdir(QFile::encodeName(FPath).constData());
}

// The checks of the file written, made on the file held: it is not empty,
// and it gets mode whatever a library made of it. 0, or the error number.
int CheckWritten(int handle, const std::optional<QFileDevice::Permissions> &mode)
{
    struct stat written {};
    errno = 0;
    if (::fstat(handle, &written) != 0)
        return FailedCallErrno();
    if (written.st_size <= 0)
        return EIO;
    return mode ? SetModeOf(handle, *mode) : 0;
}

// The size of the regular file at path, never of what a symbolic link there
// points to; -1 for a link or anything else.
qint64 RegularFileSize(const QString &path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return -1;
    return info.st_size;
}

// How long a private folder of a write may be left beside its file before
// the next write of the file takes it for one a killed write left: longer
// than any write lasts, so that a write of another program is never cut.
constexpr time_t KLeftoverSeconds = 3600;

// Removes the private folders (and temporary files) that killed writes of
// the file left beside it: of the program's making (a temporary name of the
// file's), the running user's, older than any write by the time of the
// disk's own: that of the private folder just made for this write (own).
void RemoveLeftoversBeside(const QString &file, const QString &own)
{
    struct stat made {};
    if (::stat(QFile::encodeName(own).constData(), &made) != 0)
        return;
    const QFileInfo info(file);
    const QString prefix = info.fileName() + QStringLiteral(".tmp");
    const QDir folder = info.absoluteDir();
    for (const QString &name :
         folder.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        const QString path = folder.filePath(name);
        struct stat left {};
        if (!name.startsWith(prefix) || !IsTemporaryName(name) || path == own ||
            ::lstat(QFile::encodeName(path).constData(), &left) != 0 || left.st_uid != ::geteuid() ||
            left.st_mtime > made.st_mtime - KLeftoverSeconds)
            continue;
        RemoveLeftTemporary(path);
    }
}

// Whether the rename over file was refused because the file is another
// user's in a folder where only owners may rename (sticky).
bool AnotherUsersFileInStickyFolder(const QString &file)
{
    const TNameInFolder at(file);
    return at.Read && at.Sticky() && at.Name.st_uid != ::geteuid() && at.Folder.st_uid != ::geteuid();
}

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
    errno = 0;
    if (::fsync(out.handle()) != 0)
        return FailedCallErrno();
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
                       const std::optional<QFileDevice::Permissions> &newFileMode, TTemporaryFile use)
{
    int linkError = 0;
    const QString file = WrittenFileOf(target, &linkError);
    if (file.isEmpty())
        return linkError == EACCES ? QStringLiteral("Pod týmto názvom je odkaz iného používateľa, ktorý program "
                                                    "nenasleduje.")
                                   : FileWriteErrorText(linkError);
    const QFileInfo replaced(file);
    // A folder of the name is no file to replace: nothing is made beside it.
    if (replaced.isDir())
        return FileWriteErrorText(EISDIR);
    const bool replacing = replaced.exists();
    const std::optional<QFileDevice::Permissions> mode = replaced.isFile() ? FileModeOf(file) : newFileMode;
    TPrivateFolder folder;
    int error = folder.Make(file, mode);
    if (error == 0)
        RemoveLeftoversBeside(file, folder.Path());
    if (error == 0) {
        errno = 0;
        error = write(folder.Temporary());
    }
    // The file written is held from here on: the checks are made on it, and
    // it is what goes in place, or nothing (a link or another file put in
    // its place is refused).
    THeldHandle written;
    if (error == 0)
        error = folder.Hold(&written, use);
    if (error == 0 && fault)
        error = fault(folder.Temporary());
    if (error == 0)
        error = CheckWritten(written.Get(), mode);
    bool renameRefused = false;
    if (error == 0) {
        error = MoveHeldFileIntoPlace(written.Get(), folder.Handle(), folder.NamedPath(), file);
        renameRefused = (error == EPERM || error == EACCES) && AnotherUsersFileInStickyFolder(file);
    }
    if (error == 0)
        return QString();
    return (renameRefused ? QStringLiteral("Súbor patrí inému používateľovi a adresár dovoľuje nahradiť ho len "
                                           "jemu.")
                          : FileWriteErrorText(error)) +
           (replacing ? QStringLiteral(" Pôvodný súbor zostal nezmenený.") : QString());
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
    if (error == 0)
        error = SetModeOf(out.handle(), FileModeOf(source));
    if (error == 0)
        error = CopyChunks(in, out, progress);
    out.close();
    if (error == 0 && fault)
        error = fault(target);
    if (error == 0 && RegularFileSize(target) != in.size())
        error = EIO;
    if (error != 0)
        QFile::remove(target);
    return error;
}

void RemoveLeftTemporary(const QString &path)
{
    const QFileInfo entry(path);
    if (!entry.isDir() || entry.isSymLink()) {
        QFile::remove(path);
        return;
    }
    const QDir folder(path);
    for (const QString &name : folder.entryList(QDir::Files | QDir::System | QDir::Hidden))
        QFile::remove(folder.filePath(name));
    QDir().rmdir(path);
}

void RemoveTemporaryFilesOf(const QString &folder, const QString &nameFilter)
{
    const QDir dir(folder);
    for (const QString &name : dir.entryList({nameFilter + QStringLiteral(".tmp*")},
                                             QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (IsTemporaryName(name))
            RemoveLeftTemporary(dir.filePath(name));
    }
}
