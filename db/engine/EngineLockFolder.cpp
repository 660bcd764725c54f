#include "db/engine/EngineLockFolder.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdlib>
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

// The system's words for its last error.
QString LastErrorText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The folder could not be made, for the reason of the system's last error.
QString CannotBeMadeText(const QString &folder)
{
    return LockFolderText(folder, QStringLiteral("sa nedá vytvoriť: %1.").arg(LastErrorText()));
}

// "firebird" in the runtime folder when that is a folder of the user's own,
// else empty.
QString RuntimeEngineLockFolder()
{
    const QString runtime = WithoutTrailingSeparator(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    if (QDir::isAbsolutePath(runtime) && IsPrivateFolder(runtime))
        return runtime + QStringLiteral("/firebird");
    return QString();
}

// The entry of the name in the temporary folder.
QString InTemporaryFolder(const QString &name)
{
    return WithoutTrailingSeparator(QDir::tempPath()) + QLatin1Char('/') + name;
}

// The name of the user's folder in the temporary folder; its private
// stand-ins add a dash and six letters.
QString TemporaryFolderName()
{
    return QStringLiteral("habitra-firebird-%1").arg(::geteuid());
}

// A lock folder for the engine, or the Slovak reason why there is none.
struct TLockFolderChoice {
    QString Folder;
    QString Refusal;
};

// A private folder in the temporary folder, for when another user has
// taken the usual name there: one made before that is still the user's,
// private and no link (the first by name, so that such folders do not pile
// up over many starts and programs running at once share one), else a new
// one, made private at once under a name nobody had.
TLockFolderChoice PrivateEngineLockFolder()
{
    const QString prefix = TemporaryFolderName() + QLatin1Char('-');
    const QDir temporary(InTemporaryFolder(QString()));
    for (const QString &name :
         temporary.entryList({prefix + QStringLiteral("??????")}, QDir::Dirs | QDir::System | QDir::Hidden, QDir::Name))
        if (const QString folder = InTemporaryFolder(name); IsPrivateFolder(folder))
            return {folder, QString()};
    QByteArray made = QFile::encodeName(InTemporaryFolder(prefix + QStringLiteral("XXXXXX")));
    if (::mkdtemp(made.data()) == nullptr)
        return {QString(), CannotBeMadeText(QFile::decodeName(made))};
    return {QFile::decodeName(made), QString()};
}

// The user's own folder (OwnEngineLockFolder), made when missing, or a
// private one when the usual one in the temporary folder is not safe: every
// user may write there, while only the user puts anything in the runtime
// folder.
TLockFolderChoice ChooseEngineLockFolder()
{
    const QString folder = OwnEngineLockFolder();
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
        return {QString(), CannotBeMadeText(folder)};
    const QString damage = EngineLockFolderDamage(folder);
    if (damage.isEmpty())
        return {folder, QString()};
    if (folder == InTemporaryFolder(TemporaryFolderName()))
        return PrivateEngineLockFolder();
    return {QString(), damage};
}

} // namespace

QString OwnEngineLockFolder()
{
    const QString runtime = RuntimeEngineLockFolder();
    return runtime.isEmpty() ? InTemporaryFolder(TemporaryFolderName()) : runtime;
}

QString EngineLockFolderDamage(const QString &folder)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(folder).constData(), &info) != 0)
        return LockFolderText(folder, QStringLiteral("sa nedá čítať: %1.").arg(LastErrorText()));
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
        const TLockFolderChoice chosen = ChooseEngineLockFolder();
        if (chosen.Folder.isEmpty())
            return chosen.Refusal;
        qputenv(KEngineLockVariable, QFile::encodeName(chosen.Folder));
        return QString();
    }();
    return refusal;
}
