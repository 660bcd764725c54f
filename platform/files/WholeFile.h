#pragma once
// Files written whole or not at all: the content goes into a temporary file
// which is checked (written without an error, closed, not empty), flushed
// to the disk and only then renamed over the target (MoveHeldFileIntoPlace).
// The temporary file lives in a private folder made new for the write
// beside the target (UniqueTemporaryNameOf, open to its owner alone), under
// the target's own name, and its writer is given a path through the folder
// held open: no other user can put a symbolic link or a file in its place
// while it is written, not even by renaming the private folder and putting
// another in its place while a library that opens its file by name again
// at the end writes it, and nothing planted beside the target is written
// through or renamed over it. From the end of the write the file is held
// open: the checks are made on it, never through a link, it must be the
// file made for the write (unless the writer replaces it by name), and the
// rename puts it in place only while its name is still that file. A link
// at the target's name is followed only where the kernel would follow it
// (not another user's in a sticky folder open to everyone). Private folders
// that killed writes of the file left beside it (the running user's, older
// than any write) go at the next write.
// Where the system gives no path through a folder held open (no /proc), the
// writer is given the temporary file by the private folder's name: that is
// safe only in a folder that no one else may change, so a folder that is
// another user's or that others may write to (a sticky one too) is refused
// before anything is made, saying why.
// A failure on the way (a read-only folder, a full disk, another file put
// in place of the temporary one, the private folder renamed by someone
// else) removes the private folder with all that is in it, from wherever it
// was moved to, and leaves the target as it was; it is told in Slovak.
//
// A file written in place of another keeps the old one's mode (who may read
// and write it). A symbolic link stays a link: the file it points to, at
// the end of all its links, is the one written whole (its private folder
// beside it, not beside the link); a link that points to no file yet gets
// it made where it points, as a shell's redirection does.
//
//   const QString error = WriteBytesWhole(target, bytes);
//   if (!error.isEmpty()) ... "Súbor sa nepodarilo zapísať. " + error

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <functional>
#include <optional>

class QIODevice;

// Writes the temporary file at the path given (a library that opens its own
// file); 0 when it is written, else the system's error number (errno).
using TPathWriter = std::function<int(const QString &temporary)>;
// Writes the content into the open temporary file; false when the content
// could not be made whole (a painter that did not end). A write that does
// not reach the disk whole fails there and with every later write; the
// caller of the writer tells its error.
using TDeviceWriter = std::function<bool(QIODevice &file)>;
// What befalls the temporary file between its write and its rename: 0, or
// the error number of a failure. Tests put in one that cuts the file and
// answers ENOSPC, as a full disk does, or one that puts another file or a
// symbolic link in its place.
using TWriteFault = std::function<int(const QString &temporary)>;

// How a path writer treats the temporary file: writes the file made for it
// (opened by name, emptied, written: the file put in place must be that
// one), or puts a file of its own in its place by name (an archive library
// that writes a file beside it and renames it over).
enum class TTemporaryFile { WrittenInPlace, ReplacedByName };

// The Slovak text of a failed write by the system's error number: a full
// disk, a folder that cannot be written to, a missing folder, a folder
// where the file should be (EISDIR), another error.
QString FileWriteErrorText(int errorNumber);

// The permissions of a file's own mode (owner, group and others), not what
// the running user may do with it.
QFileDevice::Permissions FileModeOf(const QString &file);

// Each writes target whole and returns the text of the first failure, empty
// when the file is in place; the text says too when a file that was there
// stayed as it was ("Pôvodný súbor zostal nezmenený."). A target that is a
// folder (at the end of its links) is refused as such before anything is
// made, the folder untouched. The writer is given the path of the temporary
// file made empty, in the private folder; an exception from it passes on,
// the private folder removed. A new file gets newFileMode when it is given (a
// replaced one keeps its own), else that of any new file.
QString WriteFileWhole(const QString &target, const TPathWriter &write, const TWriteFault &fault = {},
                       const std::optional<QFileDevice::Permissions> &newFileMode = std::nullopt,
                       TTemporaryFile use = TTemporaryFile::WrittenInPlace);
QString WriteDeviceWhole(const QString &target, const TDeviceWriter &write, const TWriteFault &fault = {});
QString WriteBytesWhole(const QString &target, const QByteArray &bytes, const TWriteFault &fault = {});
// Writes target whole as a file of its own with the mode given, in place of
// whatever stands under its name: a symbolic link there is itself replaced,
// never followed, and a replaced file's mode is not kept. For a file that
// only its writer may lead elsewhere or open to others (a private memory of
// the program's).
QString ReplaceBytesWhole(const QString &target, const QByteArray &bytes, QFileDevice::Permissions mode);

// A path writer's part that fills the temporary file from a device writer
// (as WriteDeviceWhole does), for a writer that checks the file before it
// is put in place: 0, or the error number.
int WriteDeviceInto(const QString &temporary, const TDeviceWriter &write);

// A copy written under the name given and under no other (a library's copy,
// QFile::copy, writes a temporary file of its own name first, which a kill
// leaves behind): target is created or emptied, never through a symbolic
// link (a link of that name fails with ELOOP), the source written into it
// in chunks and flushed to the disk, and checked against the source's size;
// it gets the source's permissions.
// A copy cut short leaves at most target, by the name its caller knows.
using TCopyProgress = std::function<void(qint64 copied, qint64 total)>;
// 0 when target is a whole copy of source, else the system's error number
// (ENOSPC for a full disk); a failed copy removes target. progress is called
// after each chunk written; fault, when given, is what the disk does to
// target once it is written.
int CopyFileFlushed(const QString &source, const QString &target, const TCopyProgress &progress = {},
                    const TWriteFault &fault = {});

// What befalls a leftover private folder between its check and the
// removal of what it holds: tests put in another user's step that renames
// it and puts a symbolic link in its place.
using TLeftoverRace = std::function<void(const QString &leftover)>;

// Deletes what a write killed on the way left under a temporary name
// (IsTemporaryName) when it is the running user's: the file, or the private
// folder with the files in it, removed through the folder held open (never
// through a symbolic link put in its place) and from wherever it was moved
// to. Another user's stays.
void RemoveLeftTemporary(const QString &path, const TLeftoverRace &race = {});
// Deletes from folder what the writes killed on the way left of the files
// nameFilter matches ("IPZ_*.txt"), as RemoveLeftTemporary does, and only
// what is older than any write by the disk's own time (a write of another
// instance may be under way); other files stay.
void RemoveTemporaryFilesOf(const QString &folder, const QString &nameFilter);

// Whether the writers reach the private folder through the folder held open
// (on Linux "/proc/self/fd/N"), as they do where the system gives such a
// path; tests turn it off to write as on a system without /proc.
void SetHeldFolderPathsAvailable(bool available);
