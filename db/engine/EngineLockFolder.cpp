#include "db/engine/EngineLockFolder.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *const KEngineLockVariable = "FIREBIRD_LOCK";

// A real folder (no link) of the effective user that nobody else may enter:
// one that EngineLockFolderDamage finds nothing wrong with.
bool IsPrivateFolder(const QString &folder)
{
    return EngineLockFolderDamage(folder).isEmpty();
}

// The folder without a separator at its end, as the variable may hold it.
QString WithoutTrailingSeparator(QString folder)
{
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

QString LockFolderText(const QString &folder, const QString &what)
{
    return QStringLiteral("Priečinok zámkov databázy %1 %2").arg(QDir::toNativeSeparators(folder), what);
}

} // namespace

QString OwnEngineLockFolder()
{
    const QString runtime = WithoutTrailingSeparator(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    if (QDir::isAbsolutePath(runtime) && IsPrivateFolder(runtime))
        return runtime + QStringLiteral("/firebird");
    return WithoutTrailingSeparator(QDir::tempPath()) + QStringLiteral("/habitra-firebird-%1").arg(::geteuid());
}

QString EngineLockFolderDamage(const QString &folder)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(folder).constData(), &info) != 0)
        return LockFolderText(folder,
                              QStringLiteral("sa nedá čítať: %1.").arg(QString::fromLocal8Bit(std::strerror(errno))));
    if (S_ISLNK(info.st_mode))
        return LockFolderText(folder, QStringLiteral("je odkaz, nie priečinok; program ho nepoužije."));
    if (!S_ISDIR(info.st_mode))
        return LockFolderText(folder, QStringLiteral("nie je priečinok."));
    if (info.st_uid != ::geteuid())
        return LockFolderText(folder, QStringLiteral("patrí inému používateľovi; program ho nepoužije."));
    if ((info.st_mode & 077) != 0)
        return LockFolderText(folder, QStringLiteral("je prístupný aj iným používateľom; program ho nepoužije."));
    return QString();
}

QString UseOwnEngineLockFolder()
{
    static const QString refusal = [] {
        const QString inherited = WithoutTrailingSeparator(qEnvironmentVariable(KEngineLockVariable));
        if (QDir::isAbsolutePath(inherited) && IsPrivateFolder(inherited))
            return QString();
        const QString folder = OwnEngineLockFolder();
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
            return LockFolderText(
                folder, QStringLiteral("sa nedá vytvoriť: %1.").arg(QString::fromLocal8Bit(std::strerror(errno))));
        if (const QString damage = EngineLockFolderDamage(folder); !damage.isEmpty())
            return damage;
        qputenv(KEngineLockVariable, QFile::encodeName(folder));
        return QString();
    }();
    return refusal;
}
