#include "platform/instance/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

TSingleInstance::TSingleInstance(const QString &key) : FLock(std::make_unique<QLockFile>(LockPath(key)))
{
    FLock->setStaleLockTime(0); // a lock is stale only when its process is gone
}

TSingleInstance::~TSingleInstance()
{
    if (FLock->isLocked())
        FLock->unlock();
}

QString TSingleInstance::LockPath(const QString &key)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    const QByteArray hash =
        QCryptographicHash::hash(QDir::cleanPath(key).toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QDir(folder).filePath(QStringLiteral("habitra-%1.lock").arg(QString::fromLatin1(hash)));
}

bool TSingleInstance::Acquire()
{
    return FLock->isLocked() || FLock->tryLock(0);
}
