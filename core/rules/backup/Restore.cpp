/*
 * Lists the backups of one database and puts a chosen one back in its place. Restore disconnects
 * the open database, then a plain copy or an archive entry supplies the bytes; both ways pass
 * CheckSize and meet in WriteDatabase, which fills a temporary file and lets Finish judge it
 * before the replacement. Refusals go through Fail, so a false result comes with its text in
 * FMessage. Restore does not call CheckVersion: a caller that wants the version judged asks for it
 * beforehand.
 */
#include "core/rules/backup/Restore.h"

#include "core/base/FileHelpers.h"
#include "core/base/Formatting.h"
#include "core/base/MessageTexts.h"
#include "core/base/ProgramVersion.h"
#include "core/rules/DatabaseFileCheck.h"
#include "core/rules/RecordOrders.h"
#include "core/rules/backup/Backup.h"
#include "core/rules/backup/DatabaseReleased.h"
#include "core/rules/backup/VersionText.h"
#include "db/DBGlobal.h"
#include "db/Nulls.h"
#include "platform/files/WholeFile.h"
#include "platform/zip/ZipReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

const QString KAutomaticBackupComment = QStringLiteral("Automatická záloha  (pri ukončení programu)");
const QString KBeforeRestoreDescription = QStringLiteral("Automatická záloha  (pred obnovou zo zálohy)");

namespace {

// A stored entry name that is a database file of the system: a plain file
// name (no folder, no drive, no parent) ending in ".d" and two digits.
bool IsDatabaseEntryName(const QByteArray &name)
{
    // Five characters are the shortest possible name: one for the base and four for an ending such
    // as ".d12". A zero byte is refused too, because it would cut the name short wherever it is
    // handled as a C string.
    if (name.size() < 5 || name.contains('/') || name.contains('\\') || name.contains(':') || name.contains('\0'))
        return false;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const qsizetype n = name.size();
    // For "Dom.d12" n is 7: the dot is at index 3, the letter at 4, the digits at 5 and 6, and the
    // base is "Dom". "..d12" and "...d12" are refused because their bases are "." and "..".
    return name[n - 4] == '.' && (name[n - 3] == 'd' || name[n - 3] == 'D') && isDigit(name[n - 2]) &&
           isDigit(name[n - 1]) && name.left(n - 4) != "." && name.left(n - 4) != "..";
}

} // namespace

void ScanBackups(const QString &folder, const QString &databaseFile, std::vector<TBackupData> *list)
{
    const QString databaseName = QFileInfo(databaseFile).fileName();
    std::vector<TBackupData> all;
    ScanBackupFiles(folder, true, &all);
    list->clear();
    for (TBackupData &data : all) {
        if (!IsBackupOf(data, databaseName))
            continue;
        // A name without this mark, a plain copy's included, counts as automatic. The flag has to
        // be set before the next call, which chooses the fixed text by it.
        data.IsUserBackup = data.FileName.contains(QStringLiteral(")-u"));
        data.Comment = ReadBackupComment(QDir(folder).filePath(data.FileName), data.IsUserBackup);
        list->push_back(data);
    }
    // The scan delivers the oldest first, while this list is wanted with the newest on top.
    SortRecords(*list, CompareBackupDataByDateDesc);
}

QString ReadBackupComment(const QString &backupFile, bool isUserBackup)
{
    if (!IsDescribedBackup(QFileInfo(backupFile).fileName()))
        return isUserBackup ? QStringLiteral("Užívateľská záloha") : KAutomaticBackupComment;
    TZipReader reader;
    // An unreadable archive keeps its place in the list and shows this text instead of a
    // description.
    if (!reader.Open(backupFile))
        return QStringLiteral("??? - súbor sa nepodarilo otvoriť");
    QString comment = reader.Comment();
    // "[5.7.3]Text" has its "]" at index 6, so seven characters go and "Text" remains. Without a
    // "]" indexOf gives -1, nothing is removed and the comment is shown whole.
    if (comment.startsWith(QLatin1Char('[')))
        comment.remove(0, comment.indexOf(QLatin1Char(']')) + 1);
    return comment;
}

TBackupVersionTag ReadBackupVersion(const QString &archiveFile, int32_t *version, QString *written)
{
    *version = NullInt;
    if (written)
        written->clear();
    TZipReader reader;
    // None is also the answer for an archive without a tag, so CheckVersion lets both pass; a file
    // that cannot be opened is then reported by RestoreArchive.
    if (!reader.Open(archiveFile))
        return TBackupVersionTag::None;
    return ReadBackupVersionTag(reader.Comment(), version, written);
}

TRestore::TRestore(const TInstallation &installation)
    : FreeSpace([](const QString &folder) { return GetDiskFreeSpace(folder); }), FInstallation(installation)
{
}

bool TRestore::Fail(const TBackupMessage &message)
{
    FMessage = message;
    return false;
}

bool TRestore::CheckVersion(const QString &backupFile)
{
    FMessage = {};
    // A plain copy has no archive comment that could name a version, so there is nothing to
    // compare.
    if (IsPlainCopy(QFileInfo(backupFile).fileName()))
        return true;
    int32_t version = NullInt;
    QString written;
    const TBackupVersionTag tag = ReadBackupVersion(backupFile, &version, &written);
    if (tag == TBackupVersionTag::Unreadable)
        return Fail(TBackupMessage::Warning(
            QStringLiteral("Verziu programu, ktorý vytvoril túto zálohu, nie je možné prečítať.   ") +
            QStringLiteral("    ") + QStringLiteral("\r\n\n") + QStringLiteral("   Nainštalovaná verzia:    ") +
            FormatVersion(ProgVersion, false) + QStringLiteral("\r\n") +
            QStringLiteral("   Verzia v zálohe:         ") + written + QStringLiteral("\r\n\n") +
            PadMessage(QStringLiteral("Databáza zostala nezmenená."))));
    // Versions compare as whole numbers: with 50703 installed, a backup from 50702 or 50703 passes
    // and one from 50800 is refused.
    if (tag == TBackupVersionTag::None || version <= ProgVersion)
        return true;
    return Fail(TBackupMessage::Warning(
        QStringLiteral("Táto záloha si vyžaduje novšiu verziu programu.   ") + QStringLiteral("    ") +
        QStringLiteral("\r\n\n") + QStringLiteral("   Nainštalovaná verzia:    ") + FormatVersion(ProgVersion, false) +
        QStringLiteral("\r\n") + QStringLiteral("   Požadovaná verzia:       ") + FormatVersion(version, false) +
        QStringLiteral("\r\n\n") +
        QStringLiteral("Nainštalujte si najnovšiu verziu programu.\r\n (cez Súbor - Aktualizovať program...)")));
}

bool TRestore::Restore(const QString &backupFile, const QString &databaseFile)
{
    FMessage = {};
    // Lives until the function returns, so the connection comes back only after the file was
    // replaced or the restore was given up, on success and failure alike.
    const TDatabaseReleased released;
    if (IsPlainCopy(QFileInfo(backupFile).fileName()))
        return RestorePlainCopy(backupFile, databaseFile);
    return RestoreArchive(backupFile, databaseFile);
}

bool TRestore::CopyFailed(const QString &databaseFile, uint64_t size)
{
    // Guesses the cause of a failed copy from the space left now. A negative answer counts as 0
    // free bytes. With size 0 the comparison cannot hold, so the general error is given.
    if (static_cast<uint64_t>(std::max<int64_t>(FreeSpace(QFileInfo(databaseFile).absolutePath()), 0)) < size)
        return Fail(TBackupMessage::Warning(PadMessage(QStringLiteral("V adresári Habitra nie je dostatok miesta."))));
    return Fail(TBackupMessage::Error(PadMessage(
        QStringLiteral("Nepodarilo sa obnoviť zo záložnej kópie.    \r\n\nPočas kopírovania nastala chyba."))));
}

bool TRestore::CheckSize(uint64_t size, const QString &databaseFile)
{
    constexpr int64_t KSpareSpace = int64_t(16) << 20; // the disk is never filled to the last byte
    // The limit is tested before the disk, so an absurd size is reported as damage and not as lack
    // of space. Shifting by 20 turns bytes into whole MB: 5 GB is shown as 5120.
    if (size > static_cast<uint64_t>(MaxDatabaseSize))
        return Fail(TBackupMessage::Error(
            PadMessage(QStringLiteral("Záložná kópia je poškodená: databáza v nej by mala %1 MB.").arg(size >> 20)) +
            QStringLiteral("\r\n\n") + PadMessage(QStringLiteral("Databáza zostala nezmenená."))));
    const int64_t free = FreeSpace(QFileInfo(databaseFile).absolutePath());
    // The difference is raised to 0 while still signed; cast directly, a negative one would become
    // a huge unsigned number and pass. A database of 100 MB needs at least 116 MB free.
    if (static_cast<uint64_t>(std::max<int64_t>(free - KSpareSpace, 0)) < size)
        return Fail(TBackupMessage::Warning(PadMessage(QStringLiteral("V adresári Habitra nie je dostatok miesta."))));
    return true;
}

bool TRestore::Finish(const QString &written, const QString &databaseFile)
{
    // Checks the temporary file with the login of the main connection, or a default one when there
    // is no global database module.
    if (!IsProgramDatabase(written, dmDBGlobal != nullptr ? dmDBGlobal->Main().Login() : TConnectionLogin()))
        return Fail(TBackupMessage::Error(
            PadMessage(QStringLiteral("Záložná kópia neobsahuje databázu programu Habitra.")) +
            QStringLiteral("\r\n\n") + PadMessage(QStringLiteral("Databáza zostala nezmenená."))));
    // The current database goes into the standard archive first: restoring
    // the wrong backup loses nothing.
    if (QFileInfo::exists(databaseFile)) {
        // A failed backup stops the restore while the current database is still in place. Its
        // message is passed on with the same kind, warning or error. When no database file exists
        // yet, there is nothing to back up and this step is skipped.
        TBackup backup(FInstallation);
        backup.Description = KBeforeRestoreDescription;
        if (!backup.BackupCurrent(databaseFile, true, false))
            return Fail({backup.Message().Kind,
                         PadMessage(QStringLiteral("Pred obnovou sa nepodarilo zálohovať súčasnú databázu:")) +
                             QStringLiteral("\r\n\n") + backup.Message().Text});
    }
    return true;
}

bool TRestore::WriteDatabase(const QString &databaseFile, uint64_t size, const TDeviceWriter &copy)
{
    // Tells a refusal by Finish from a failure of the copy itself, since WriteFileWhole reports
    // both as an error text.
    bool refused = false;
    const QString error = WriteFileWhole(databaseFile, [&](const QString &temporary) {
        if (const int copyError = WriteDeviceInto(temporary, copy); copyError != 0)
            return copyError;
        refused = !Finish(temporary, databaseFile);
        // The error code serves only to make WriteFileWhole give up the replacement; the user sees
        // the message that Finish has set.
        return refused ? EIO : 0;
    });
    if (error.isEmpty())
        return true;
    // After a refusal CopyFailed must not run, because it would overwrite the message from Finish
    // with a general one.
    return refused ? false : CopyFailed(databaseFile, size);
}

bool TRestore::RestorePlainCopy(const QString &backupFile, const QString &databaseFile)
{
    QFile source(backupFile);
    // Size 0 makes CopyFailed skip the complaint about space, as nothing has been written yet.
    if (!source.open(QIODevice::ReadOnly))
        return CopyFailed(databaseFile, 0);
    // The size is taken once, before copying: it is checked against the limits and later compared
    // with the bytes really copied.
    const auto size = static_cast<uint64_t>(source.size());
    if (!CheckSize(size, databaseFile))
        return false;
    return WriteDatabase(databaseFile, size, [&](QIODevice &target) {
        QByteArray buffer(1 << 20, Qt::Uninitialized);
        uint64_t total = 0;
        for (;;) {
            const qint64 n = source.read(buffer.data(), buffer.size());
            if (n < 0 || (n > 0 && target.write(buffer.constData(), n) != n))
                return false;
            if (n == 0)
                break;
            total += static_cast<uint64_t>(n);
        }
        // A source that ended early or grew during the copy gives a different total, and the
        // restore fails instead of installing it.
        return total == size;
    });
}

bool TRestore::RestoreArchive(const QString &backupFile, const QString &databaseFile)
{
    TZipReader reader;
    if (!reader.Open(backupFile))
        return Fail(
            TBackupMessage::Error(PadMessage(QStringLiteral("Súbor so záložnou kópiou sa nepodarilo otvoriť."))));
    // Every entry is checked, not just the one to be restored, so a single unfit name refuses the
    // whole archive before anything is written.
    for (int64_t i = 0; i < reader.EntryCount(); ++i) {
        if (!IsDatabaseEntryName(reader.RawEntryName(i)))
            return Fail(
                TBackupMessage::Error(QStringLiteral("Súbor so záložnou kópiou obsahuje nepovolený názov súboru:") +
                                      QStringLiteral("\r\n\n") + PadMessage(DecodeZipText(reader.RawEntryName(i)))));
    }
    // The entry is looked up by the name of the target file, so an archive holding just "Dom.d11"
    // cannot be restored over "Dom.d12".
    const int64_t index = reader.FindEntry(QFileInfo(databaseFile).fileName());
    if (index < 0)
        return Fail(
            TBackupMessage::Error(PadMessage(QStringLiteral("Táto záložná kópia neobsahuje hľadanú databázu."))));
    // This is the declared size; it decides whether the disk can take the database and then limits
    // the unpacking below.
    const uint64_t size = reader.EntrySize(index);
    if (!CheckSize(size, databaseFile))
        return false;
    // No more than the size the archive declares is written, whatever its
    // data unpack to.
    return WriteDatabase(databaseFile, size, [&](QIODevice &target) {
        uint64_t written = 0;
        const bool read = reader.ReadEntry(index, [&](const char *data, int64_t n) {
            written += static_cast<uint64_t>(n);
            return written <= size && target.write(data, n) == n;
        });
        // The archive is closed as soon as the entry is read, before Finish checks the file and
        // backs up the current database.
        reader.Close();
        return read;
    });
}
