#pragma once
// One running instance per program file: a lock file of our own, named by
// the program file's full path, held for the program's life. A copy of the
// program in another folder is another instance. A lock left by a program
// that died is taken over.

#include <QString>
#include <memory>

class QLockFile;

class TSingleInstance {
public:
    // key: the program file's full path.
    explicit TSingleInstance(const QString &key);
    ~TSingleInstance();
    TSingleInstance(const TSingleInstance &) = delete;
    TSingleInstance &operator=(const TSingleInstance &) = delete;

    // True when this is the only instance (the lock is then held).
    bool Acquire();

    // The lock file of the key (in the system's temporary folder).
    static QString LockPath(const QString &key);

private:
    std::unique_ptr<QLockFile> FLock;
};
