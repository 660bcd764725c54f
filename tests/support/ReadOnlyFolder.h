#pragma once
// A folder that the running user cannot write into while the object lives,
// for the tests of a refused write: its owner's write permission removed,
// or, for the root user whom permissions do not stop, the folder mounted
// read-only over itself (what it holds stays readable, and a file opened
// before stays open as it was). Made() says whether either worked; both
// are undone when the object goes.
//
//   const TReadOnlyFolder readOnly(folder);
//   if (!readOnly.Made()) GTEST_SKIP() << "...";

#include <QFile>
#include <QString>
#include <sys/mount.h>
#include <unistd.h>

class TReadOnlyFolder {
public:
    explicit TReadOnlyFolder(const QString &folder) : FFolder(folder.toLocal8Bit())
    {
        if (::geteuid() == 0) {
            FMounted = ::mount(FFolder.constData(), FFolder.constData(), nullptr, MS_BIND, nullptr) == 0;
            if (FMounted &&
                ::mount(nullptr, FFolder.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
                ::umount(FFolder.constData());
                FMounted = false;
            }
            return;
        }
        FPermissions = QFile::permissions(folder);
        FProtected = QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~TReadOnlyFolder()
    {
        if (FMounted)
            ::umount(FFolder.constData());
        if (FProtected)
            QFile::setPermissions(QString::fromLocal8Bit(FFolder), FPermissions);
    }
    TReadOnlyFolder(const TReadOnlyFolder &) = delete;
    TReadOnlyFolder &operator=(const TReadOnlyFolder &) = delete;

    bool Made() const { return FMounted || FProtected; }

private:
    QByteArray FFolder;
    bool FMounted = false;
    bool FProtected = false;
    QFile::Permissions FPermissions;
};
