#pragma once
// One running instance per installation: the installation's lock file,
// locked for the program's life with an advisory lock of the system. Every
// start on the same installation meets the same file, whatever its user or
// runtime folder; another installation (another folder) is another
// instance. The system releases the lock when its process ends, also when
// it dies, so a crashed program leaves nothing that blocks the next start.
// The file itself stays in place.

#include <QString>

class TSingleInstance {
public:
    // lockFile: the installation's lock file (created when missing).
    explicit TSingleInstance(const QString &lockFile);
    // Releases the lock.
    ~TSingleInstance();
    TSingleInstance(const TSingleInstance &) = delete;
    TSingleInstance &operator=(const TSingleInstance &) = delete;

    // True when this is the only instance (the lock is then held). False
    // while another process holds the lock, and when the lock file can be
    // neither made nor opened: the installation is then not used unguarded.
    bool Acquire();
    // Whether this object holds the lock.
    bool IsHeld() const { return FHandle >= 0; }

    const QString &LockFile() const { return FLockFile; }

private:
    QString FLockFile;
    int FHandle = -1;
};
