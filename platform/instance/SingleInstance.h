#pragma once
// One running instance per installation: a lock file of our own, named by
// the installation's folder, held for the program's life in the user's
// runtime folder and removed when the program ends. Another installation
// (another folder) is another instance. A lock left by a program that died
// is taken over.

#include <QString>
#include <memory>

class QLockFile;

class TSingleInstance {
public:
    // key: the installation's folder.
    explicit TSingleInstance(const QString &key);
    // Releases the lock; its file is removed.
    ~TSingleInstance();
    TSingleInstance(const TSingleInstance &) = delete;
    TSingleInstance &operator=(const TSingleInstance &) = delete;

    // True when this is the only instance (the lock is then held).
    bool Acquire();

    // The lock file of the key, in the user's runtime folder (the system's
    // temporary folder where there is none).
    static QString LockPath(const QString &key);

private:
    std::unique_ptr<QLockFile> FLock;
};
