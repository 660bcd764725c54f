#pragma once
// The state of a file as the kernel keeps it: its identity (device and
// inode), its size and its times. A write, a replacement or a change of the
// times gives another state, so a verdict on a file holds for the state it
// was reached in.

#include <QString>
#include <ctime>
#include <sys/types.h>
#include <tuple>

struct TFileState {
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    timespec Modified{};
    timespec Changed{}; // also changed by setting the times back

    auto All() const
    {
        return std::tie(Device, Inode, Size, Modified.tv_sec, Modified.tv_nsec, Changed.tv_sec, Changed.tv_nsec);
    }
    bool operator<(const TFileState &other) const { return All() < other.All(); }
    bool operator==(const TFileState &other) const { return All() == other.All(); }
    // Whether other is the same file (device and inode), whatever its
    // content and times.
    bool SameFile(const TFileState &other) const { return Device == other.Device && Inode == other.Inode; }
    // Whether other is the same file with the same modification time (the
    // change time moves also when a reader sets the modification time
    // back); its size is for the caller to compare, where the engine may
    // have grown it.
    bool SameFileAndTime(const TFileState &other) const
    {
        return SameFile(other) && Modified.tv_sec == other.Modified.tv_sec &&
               Modified.tv_nsec == other.Modified.tv_nsec;
    }
};

// The state of a regular file (a link followed); false for no file or one
// that is not regular.
bool ReadFileState(const QString &file, TFileState *state);

// Sets the file's modification time (its access time stays): back as it
// was before a reader's attachment wrote it. Only the file's owner (or the
// root user) may: another user's file keeps the time the attachment gave
// it.
void SetModificationTime(const QString &file, const timespec &modified);
