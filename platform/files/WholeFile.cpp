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

bool HeldFolderPaths = true;

// Failures of a write that no error number of the system tells: the
// private folder was renamed or moved away while the file was written, and
// a folder that others may change where the private folder could be reached
// by its name alone.
constexpr int KWholeFileFolderMoved = -2;
constexpr int KWholeFileSharedByName = -3;

// Whether the writers reach the private folder through the folder held
// open: "/proc/self/fd/N", where the system gives it.
bool HeldFolderPathsAvailable()
{
    return HeldFolderPaths && QFileInfo(QStringLiteral("/proc/self/fd")).isDir();
}

// Whether someone else than the running user may rename or replace what the
// folder holds: it is another user's, or its group or everyone may write to
// it (a sticky folder shared with others among them).
bool OthersMayChange(const QString &folder)
{
    struct stat info {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0)
        return false; // gone or unreadable: making the private folder tells
    return info.st_uid != ::geteuid() || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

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

// The names of what the folder open as folder holds, without "." and "..".
std::vector<QByteArray> EntryNamesOf(int folder)
{
    std::vector<QByteArray> names;
    const int listed = ::dup(folder);
    DIR *entries = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (entries == nullptr) {
        if (listed >= 0)
            ::close(listed);
        return names;
    }
    while (const dirent *entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(entries);
    return names;
}

bool SameEntry(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the folder open as folder with the files in it, wherever it is
// now: what it holds through the folder itself, never through a name that
// another user may have given a link, and the folder from the folder it
// now stands in (its "..") under the name it had (name), or under the one
// it was given when another user renamed it.
void RemoveHeldFolder(int folder, const QByteArray &name)
{
    for (const QByteArray &entry : EntryNamesOf(folder))
        ::unlinkat(folder, entry.constData(), 0);
    struct stat held {};
    THeldHandle parent;
    parent.Reset(::openat(folder, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (::fstat(folder, &held) != 0 || parent.Get() < 0)
        return;
    const auto isHeld = [&](const QByteArray &entry) {
        struct stat at {};
        return ::fstatat(parent.Get(), entry.constData(), &at, AT_SYMLINK_NOFOLLOW) == 0 && SameEntry(at, held);
    };
    std::vector<QByteArray> names{name};
    if (!isHeld(name))
        names = EntryNamesOf(parent.Get());
    for (const QByteArray &entry : names) {
        if (isHeld(entry)) {
            ::unlinkat(parent.Get(), entry.constData(), AT_REMOVEDIR);
            return;
        }
    }
}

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
    // Where the folder held open cannot be reached by a path, it is reached
    // by its name, and a folder that others may change is refused
    // (KWholeFileSharedByName) before anything is made.
    int Make(const QString &file, const std::optional<QFileDevice::Permissions> &mode);
    // The temporary file's path, for its writer: through the folder held
    // open (on Linux "/proc/self/fd/N/name"), so that a library that opens
    // the file by name again reaches this folder whatever is done to the
    // folder's name; else by the folder's name.
    const QString &Temporary() const { return FTemporary; }
    // The private folder's path.
    const QString &Path() const { return FPath; }
    // The temporary file's path by the private folder's name, to report.
    QString NamedPath() const { return FPath + QLatin1Char('/') + QFile::decodeName(FName); }
    int Handle() const { return FFolder.Get(); }
    // Opens the file that now stands under the temporary file's name, never
    // through a symbolic link, to check it and put it in place: 0, or the
    // error number (ELOOP for a link, EIO for no regular file,
    // KWholeFileFolderMoved when the folder's name no longer names this
    // folder, ESTALE when the file is not the one Make made and the writer
    // writes the file in place).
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
    const bool throughHandle = HeldFolderPathsAvailable();
    if (!throughHandle && OthersMayChange(QFileInfo(file).absolutePath()))
        return KWholeFileSharedByName;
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
    FTemporary = (throughHandle ? QStringLiteral("/proc/self/fd/%1").arg(FFolder.Get()) : FPath) + QLatin1Char('/') +
                 QFileInfo(file).fileName();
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
    if (::fstat(FFolder.Get(), &held) != 0)
        return FailedCallErrno();
    errno = 0;
    if (::lstat(QFile::encodeName(FPath).constData(), &named) != 0)
        return errno == ENOENT ? KWholeFileFolderMoved : FailedCallErrno();
    if (!SameEntry(named, held))
        return KWholeFileFolderMoved;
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
    if (FFolder.Get() >= 0)
        RemoveHeldFolder(FFolder.Get(), QFile::encodeName(QFileInfo(FPath).fileName()));
    else if (!FPath.isEmpty())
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
// a write takes it for one a killed write left: longer than any write
// lasts, so that a write of another program is never cut.
constexpr time_t KLeftoverSeconds = 3600;

// Whether an entry is the running user's and, with madeBefore, was last
// changed by then.
bool OwnLeftover(const struct stat &entry, const std::optional<time_t> &madeBefore)
{
    return entry.st_uid == ::geteuid() && (!madeBefore || entry.st_mtime <= *madeBefore);
}

// Removes the leftover at path when it is the running user's (and made
// before madeBefore): a file by its name, a private folder through the
// folder held open with the files in it (RemoveHeldFolder).
void RemoveOwnLeftover(const QString &path, const std::optional<time_t> &madeBefore, const TLeftoverRace &race)
{
    const QFileInfo info(path);
    const QByteArray name = QFile::encodeName(info.fileName());
    THeldHandle parent;
    parent.Reset(::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat entry {};
    if (parent.Get() < 0 || ::fstatat(parent.Get(), name.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0 ||
        !OwnLeftover(entry, madeBefore))
        return;
    if (!S_ISDIR(entry.st_mode)) {
        ::unlinkat(parent.Get(), name.constData(), 0);
        return;
    }
    THeldHandle folder;
    folder.Reset(::openat(parent.Get(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat held {};
    if (folder.Get() < 0 || ::fstat(folder.Get(), &held) != 0 || !SameEntry(held, entry) ||
        !OwnLeftover(held, madeBefore))
        return;
    if (race)
        race(path);
    RemoveHeldFolder(folder.Get(), name);
}

// Removes from folder the running user's leftovers of killed writes among
// the entries of a temporary name that ofTheKind accepts, older than any
// write by the disk's own time now (diskNow).
void RemoveOwnLeftoversIn(const QDir &folder, const std::function<bool(const QString &name)> &ofTheKind, time_t diskNow)
{
    for (const QString &name :
         folder.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        if (IsTemporaryName(name) && ofTheKind(name))
            RemoveOwnLeftover(folder.filePath(name), diskNow - KLeftoverSeconds, {});
}

// Removes the private folders (and temporary files) that killed writes of
// the file left beside it, by the time of the disk's own: that of the
// private folder just made for this write (own).
void RemoveLeftoversBeside(const QString &file, const QString &own)
{
    struct stat made {};
    if (::stat(QFile::encodeName(own).constData(), &made) != 0)
        return;
    const QFileInfo info(file);
    const QString prefix = info.fileName() + QStringLiteral(".tmp");
    const QString ownName = QFileInfo(own).fileName();
    RemoveOwnLeftoversIn(
        info.absoluteDir(), [&](const QString &name) { return name.startsWith(prefix) && name != ownName; },
        made.st_mtime);
}

// The disk's own time now in folder: that of a folder made there and
// removed at once; none where nothing can be made.
std::optional<time_t> DiskTimeIn(const QString &folder)
{
    const QByteArray probe =
        QFile::encodeName(UniqueTemporaryNameOf(QDir(folder).filePath(QStringLiteral(".habitra"))));
    struct stat made {};
    if (::mkdir(probe.constData(), S_IRWXU) != 0)
        return std::nullopt;
    const bool read = ::lstat(probe.constData(), &made) == 0;
    ::rmdir(probe.constData());
    return read ? std::optional<time_t>(made.st_mtime) : std::nullopt;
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

namespace {

// The Slovak text of a failed write: an error number's, or of what no error
// number tells.
QString WriteFailureText(int error)
{
    switch (error) {
    case KWholeFileFolderMoved:
        return QStringLiteral("Pomocný adresár, do ktorého sa súbor zapisoval, počas zápisu premiestnil iný "
                              "používateľ alebo program.");
    case KWholeFileSharedByName:
        return QStringLiteral("Do adresára môžu zapisovať aj iní používatelia a bez systému súborov /proc do neho "
                              "program nevie zapísať bezpečne.");
    default:
        return FileWriteErrorText(error);
    }
}

} // namespace

namespace {

// A device writer of the bytes.
TDeviceWriter BytesWriter(const QByteArray &bytes)
{
    return [&bytes](QIODevice &file) { return file.write(bytes) == bytes.size(); };
}

// Writes file whole (the name itself, no link followed) with mode, as
// WriteFileWhole tells.
QString WriteFileWholeAt(const QString &file, const TPathWriter &write, const TWriteFault &fault,
                         const std::optional<QFileDevice::Permissions> &mode, TTemporaryFile use)
{
    // A folder of the name is no file to replace: nothing is made beside it.
    const QFileInfo named(file);
    if (named.isDir() && !named.isSymLink())
        return FileWriteErrorText(EISDIR);
    const bool replacing = named.exists() || named.isSymLink();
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
                          : WriteFailureText(error)) +
           (replacing ? QStringLiteral(" Pôvodný súbor zostal nezmenený.") : QString());
}

} // namespace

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
    return WriteFileWholeAt(file, write, fault, replaced.isFile() ? FileModeOf(file) : newFileMode, use);
}

QString ReplaceBytesWhole(const QString &target, const QByteArray &bytes, QFileDevice::Permissions mode)
{
    return WriteFileWholeAt(
        target, [&bytes](const QString &temporary) { return WriteDeviceInto(temporary, BytesWriter(bytes)); }, {}, mode,
        TTemporaryFile::WrittenInPlace);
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
    return WriteDeviceWhole(target, BytesWriter(bytes), fault);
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

void RemoveLeftTemporary(const QString &path, const TLeftoverRace &race)
{
    RemoveOwnLeftover(path, std::nullopt, race);
}

void RemoveTemporaryFilesOf(const QString &folder, const QString &nameFilter)
{
    const QString pattern = nameFilter + QStringLiteral(".tmp*");
    if (const std::optional<time_t> now = DiskTimeIn(folder))
        RemoveOwnLeftoversIn(
            QDir(folder), [&pattern](const QString &name) { return QDir::match(pattern, name); }, *now);
}

void SetHeldFolderPathsAvailable(bool available)
{
    HeldFolderPaths = available;
}
