#include "core/rules/backup/Backup.h"

#include "core/base/Calendar.h"
#include "core/base/MessageTexts.h"
#include "core/base/ProgramVersion.h"
#include "core/rules/DatabaseList.h"
#include "core/rules/backup/DatabaseReleased.h"
#include "core/rules/backup/VersionText.h"
#include "platform/files/WholeFile.h"
#include "platform/zip/ZipReader.h"
#include "platform/zip/ZipWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <optional>

namespace {

// One message for the databases that could not be backed up: each file's
// name with its reason; an error when any of them is one.
TBackupMessage FailedDatabasesMessage(const std::vector<std::pair<QString, TBackupMessage>> &failures)
{
    TBackupMessage message{TBackupMessage::TKind::Warning,
                           PadMessage(QStringLiteral("Tieto databázy sa nepodarilo zálohovať:"))};
    for (const auto &[fileName, failure] : failures) {
        message.Text += QStringLiteral("\r\n\n") + fileName + QStringLiteral(":\r\n") + failure.Text;
        if (failure.Kind == TBackupMessage::TKind::Error)
            message.Kind = TBackupMessage::TKind::Error;
    }
    return message;
}

} // namespace

TBackup::TBackup(const TInstallation &installation) : FInstallation(installation) {}

bool TBackup::Fail(const TBackupMessage &message)
{
    FMessage = message;
    return false;
}

bool TBackup::TargetFolder(bool intoArchive, QString *folder)
{
    FBackupDirMissing = false;
    if (intoArchive) {
        *folder = FInstallation.ArchiveDir();
        QDir().mkpath(*folder);
        return true;
    }
    const QFileInfo dir(BackupDir);
    if (BackupDir.trimmed().isEmpty() || !dir.isDir()) {
        FBackupDirMissing = true;
        return Fail(TBackupMessage::Warning(PadMessage(QStringLiteral("Zadaný adresár nie je dostupný."))));
    }
    *folder = WithTrailingSlash(BackupDir);
    return true;
}

bool TBackup::BackupCurrent(const QString &databaseFile, bool intoArchive, bool byUser)
{
    FMessage = {};
    FKind = byUser ? TBackupKind::User : TBackupKind::Automatic;
    QString folder;
    if (!TargetFolder(intoArchive, &folder))
        return false;
    const TDatabaseReleased released;
    const bool described = !Description.trimmed().isEmpty();
    return WriteArchive(databaseFile, folder + ArchiveFileName(databaseFile, FKind, described, NowDateTime()));
}

bool TBackup::BackupAll(bool intoArchive, bool onlyChanged, bool byUser)
{
    FMessage = {};
    FKind = byUser ? TBackupKind::User : TBackupKind::Automatic;
    QString folder;
    if (!TargetFolder(intoArchive, &folder))
        return false;
    std::vector<TDatabaseInfo> databases;
    ListDatabases(FInstallation.DataDir(), &databases, TDatabaseNames::Skip);
    std::vector<TBackupData> scanned;
    if (onlyChanged)
        ScanBackupFiles(folder, false, &scanned);
    const TDatabaseReleased released;
    const bool described = !Description.trimmed().isEmpty();
    int done = 0;
    if (Progress)
        Progress(done, static_cast<int>(databases.size()));
    // A database that cannot be backed up is reported; the others are still
    // backed up.
    std::vector<std::pair<QString, TBackupMessage>> failures;
    for (const TDatabaseInfo &info : databases) {
        const QString databaseFile = DatabaseFilePath(FInstallation.DataDir(), info);
        if (!onlyChanged || IsChangedSinceBackup(databaseFile, scanned)) {
            if (!WriteArchive(databaseFile, folder + ArchiveFileName(databaseFile, FKind, described, NowDateTime())))
                failures.emplace_back(DatabaseFileNameOf(info), FMessage);
        }
        if (Progress)
            Progress(++done, static_cast<int>(databases.size()));
    }
    if (failures.empty())
        return true;
    FMessage = FailedDatabasesMessage(failures);
    return false;
}

bool TBackup::IsChangedSinceBackup(const QString &databaseFile, const std::vector<TBackupData> &scanned)
{
    const QFileInfo file(databaseFile);
    for (auto it = scanned.rbegin(); it != scanned.rend(); ++it) {
        if (IsBackupOf(*it, file.fileName()))
            return file.lastModified() > it->BackupDate;
    }
    return true;
}

bool TBackup::WriteArchive(const QString &databaseFile, const QString &archiveFile)
{
    FMessage = {};
    FLastNativeError = -1;
    const TBackupMessage cannotWrite =
        TBackupMessage::Warning(PadMessage(QStringLiteral("Do adresára na zálohovanie nie je možné zapisovať.")));
    const QFileInfo target(archiveFile);
    if (target.isDir())
        return Fail(TBackupMessage::Warning(PadMessage(
            QStringLiteral("Pod názvom záložnej kópie „%1“ je adresár, nie súbor.").arg(target.fileName()))));
    if (target.exists() && !target.isFile())
        return Fail(cannotWrite);
    // The archive is written whole: under a temporary name of its own, and it
    // gets its name only when it is tested and on the disk, so a crash
    // leaves no archive that looks complete. It holds the database's data: it
    // is readable by no one who may not read the database file itself.
    std::optional<TBackupMessage> failure;
    const QString error = WriteFileWhole(
        archiveFile,
        [&](const QString &temporary) {
            TZipWriter writer;
            if (!writer.Create(temporary)) {
                failure = cannotWrite;
                return writer.LastNativeError() > 0 ? writer.LastNativeError() : EIO;
            }
            writer.SetComment(BackupVersionTag(ProgVersion) + Description.trimmed());
            if (!writer.AddFile(databaseFile, QFileInfo(databaseFile).fileName()) || !writer.Close()) {
                FLastNativeError = writer.LastNativeError();
                writer.Discard();
                failure =
                    FLastNativeError == ENOSPC
                        ? TBackupMessage::Warning(
                              PadMessage(QStringLiteral("V adresári na zálohovanie nie je dostatok miesta.")))
                        : TBackupMessage::Error(PadMessage(QStringLiteral(
                              "Nepodarilo sa vytvoriť záložnú kópiu.    \r\n\nPočas kopírovania nastala chyba.")));
                return FLastNativeError > 0 ? FLastNativeError : EIO;
            }
            TZipReader reader;
            const bool tested = reader.Open(temporary) && reader.EntryCount() == 1 && reader.ReadEntry(0);
            reader.Close();
            if (!tested) {
                failure = TBackupMessage::Error(PadMessage(QStringLiteral(
                    "Nepodarilo sa vytvoriť záložnú kópiu.    \r\n\nV záložnom súbore sa vyskytla chyba.")));
                return EIO;
            }
            return 0;
        },
        {}, FileModeOf(databaseFile),
        TTemporaryFile::ReplacedByName); // the archive library renames its own file over it
    if (error.isEmpty())
        return true;
    // The archive library's failure in its words; any other as the write
    // whole tells it (another user's link, a folder others may change, the
    // private folder moved away), with whether an archive of the name stayed.
    return Fail(failure.value_or(TBackupMessage::Warning(
        PadMessage(QStringLiteral("Nepodarilo sa vytvoriť záložnú kópiu.    \r\n\n") + error))));
}
