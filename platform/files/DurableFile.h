#pragma once
// Files that survive a power loss whole or not at all. A new file is
// written under a temporary name on its target's file system, flushed to the
// disk with the target's folder, and only then renamed over the target (a
// rename is atomic on one file system), and the folder is flushed again:
// after a crash the target holds either the old or the new content, never a
// part of it. A temporary file left by a crash is recognised by its name
// and removed. Each write takes a new temporary name of its own, which its
// writer creates exclusively (WholeFile.h: a private folder of that name
// beside the target): a name known beforehand could be taken by a file or
// a symbolic link planted under it.

#include <QString>
#include <functional>

// A new temporary name for a file or folder made for a write in place of
// target, beside it: target's name, ".tmp." and six random letters and
// digits ("Dom.d12.tmp.aB3xY9"), different at each call.
QString UniqueTemporaryNameOf(const QString &target);
// Whether a file name is such a temporary name, also the plain "name.tmp"
// of older versions and either with the random suffix that libzip adds to
// its own temporary file ("name.tmp.aB3xY9.k2m9q1").
bool IsTemporaryName(const QString &fileName);

// Writes the file's data and the folder's entries through to the disk.
bool FlushFile(const QString &path);
bool FlushFolder(const QString &folder);

// errno after a failed system call (set to 0 before it), EIO when the call
// set none.
int FailedCallErrno();

// Flushes the finished file source, renames it over target (both in one
// folder) and flushes the folder. False when any step fails (errno tells
// why); target is then as it was and source is left for the caller to
// remove. A symbolic link as source is refused (ELOOP), never followed.
bool MoveIntoPlace(const QString &source, const QString &target);

// MoveIntoPlace for a file that its writer holds open (handle), named path
// in the folder open as folderHandle (target's folder or one on its file
// system): it is renamed from that folder only while the name is still the
// file held, a regular file of the same device and inode (a symbolic link
// or another file put in its place is refused with ESTALE). 0, or the
// system's error number; target is then as it was.
int MoveHeldFileIntoPlace(int handle, int folderHandle, const QString &path, const QString &target);

// Tests watch the flushes: each is reported with the path flushed ("file" or
// "folder"). An empty function stops the reports.
using TFlushListener = std::function<void(const QString &kind, const QString &path)>;
void SetFlushListener(TFlushListener listener);
