#pragma once
// A small file system of its own over a folder, for the tests of a full or
// read-only disk; only the root user can mount one (Mounted() says whether
// it did). Unmounted when the object goes.
//
//   const TSmallMount mount(folder, "size=16k");
//   if (!mount.Mounted()) GTEST_SKIP() << "...";
//
// Another type of file system may be named: "ramfs" tells no size at all
// (0 of 0 bytes) and grows while memory lasts.

#include <QString>
#include <sys/mount.h>
#include <unistd.h>

class TSmallMount {
public:
    TSmallMount(const QString &folder, const char *options, unsigned long flags = 0, const char *type = "tmpfs")
        : FFolder(folder)
    {
        FMounted = ::geteuid() == 0 && ::mount(type, FFolder.toLocal8Bit().constData(), type, flags, options) == 0;
    }
    ~TSmallMount()
    {
        if (FMounted)
            ::umount(FFolder.toLocal8Bit().constData());
    }
    TSmallMount(const TSmallMount &) = delete;
    TSmallMount &operator=(const TSmallMount &) = delete;

    bool Mounted() const { return FMounted; }
    // Makes the mounted file system read-only.
    bool MakeReadOnly(const char *options) const
    {
        return FMounted &&
               ::mount("tmpfs", FFolder.toLocal8Bit().constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, options) == 0;
    }

private:
    QString FFolder;
    bool FMounted = false;
};
