#include "core/rules/backup/Restore.h"

#include "core/base/Formatting.h"
#include "core/base/MessageTexts.h"
#include "core/base/ProgramVersion.h"
#include "core/rules/RecordOrders.h"
#include "core/rules/backup/DatabaseReleased.h"
#include "core/rules/backup/VersionText.h"
#include "db/Nulls.h"
#include "platform/files/DurableFile.h"
#include "platform/zip/ZipReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

const QString KAutomaticBackupComment = QStringLiteral("Automatická záloha  (pri ukončení programu)");

namespace {

// A stored entry name that is a database file of the system: a plain file
// name (no folder, no drive, no parent) ending in ".d" and two digits.
bool IsDatabaseEntryName(const QByteArray &name)
{
    if (name.size() < 5 || name.contains('/') || name.contains('\\') || name.contains(':') || name.contains('\0'))
        return false;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const qsizetype n = name.size();
    return name[n - 4] == '.' && (name[n - 3] == 'd' || name[n - 3] == 'D') && isDigit(name[n - 2]) &&
           isDigit(name[n - 1]) && name.left(n - 4) != "." && name.left(n - 4) != "..";
}

// Writes the pieces handed to it into a temporary file beside target and
// puts that, flushed to the disk, in place of target on Commit; a
// replacement not committed leaves no file behind.
class TReplacement {
public:
    explicit TReplacement(const QString &target) : FTarget(target), FFile(TemporaryNameOf(target)) {}
    ~TReplacement()
    {
        if (!FCommitted) {
            FFile.close();
            FFile.remove();
        }
    }
    TReplacement(const TReplacement &) = delete;
    TReplacement &operator=(const TReplacement &) = delete;

    bool Open() { return FFile.open(QIODevice::WriteOnly | QIODevice::Truncate); }
    bool Write(const char *data, int64_t size) { return FFile.write(data, size) == size; }
    bool Commit()
    {
        FFile.close();
        FCommitted = FFile.error() == QFileDevice::NoError && MoveIntoPlace(FFile.fileName(), FTarget);
        return FCommitted;
    }

private:
    QString FTarget;
    QFile FFile;
    bool FCommitted = false;
};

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
        data.IsUserBackup = data.FileName.contains(QStringLiteral(")-u"));
        data.Comment = ReadBackupComment(QDir(folder).filePath(data.FileName), data.IsUserBackup);
        list->push_back(data);
    }
    SortRecords(*list, CompareBackupDataByDateDesc);
}

QString ReadBackupComment(const QString &backupFile, bool isUserBackup)
{
    if (!IsDescribedBackup(QFileInfo(backupFile).fileName()))
        return isUserBackup ? QStringLiteral("Užívateľská záloha") : KAutomaticBackupComment;
    TZipReader reader;
    if (!reader.Open(backupFile))
        return QStringLiteral("??? - súbor sa nepodarilo otvoriť");
    QString comment = reader.Comment();
    if (comment.startsWith(QLatin1Char('[')))
        comment.remove(0, comment.indexOf(QLatin1Char(']')) + 1);
    return comment;
}

bool ReadBackupVersion(const QString &archiveFile, int32_t *version)
{
    *version = NullInt;
    TZipReader reader;
    if (!reader.Open(archiveFile))
        return false;
    return VersionFromBackupComment(reader.Comment(), version);
}

bool TRestore::Fail(const TBackupMessage &message)
{
    FMessage = message;
    return false;
}

bool TRestore::CheckVersion(const QString &backupFile)
{
    FMessage = {};
    int32_t version = NullInt;
    if (IsPlainCopy(QFileInfo(backupFile).fileName()) || !ReadBackupVersion(backupFile, &version) ||
        version <= ProgVersion)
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
    const TDatabaseReleased released;
    if (IsPlainCopy(QFileInfo(backupFile).fileName()))
        return RestorePlainCopy(backupFile, databaseFile);
    return RestoreArchive(backupFile, databaseFile);
}

bool TRestore::CopyFailed(const QString &databaseFile, uint64_t size)
{
    const QStorageInfo storage(QFileInfo(databaseFile).absolutePath());
    if (storage.isValid() && storage.bytesAvailable() >= 0 && static_cast<uint64_t>(storage.bytesAvailable()) < size)
        return Fail(TBackupMessage::Warning(PadMessage(QStringLiteral("V adresári Habitra nie je dostatok miesta."))));
    return Fail(TBackupMessage::Error(PadMessage(
        QStringLiteral("Nepodarilo sa obnoviť zo záložnej kópie.    \r\n\nPočas kopírovania nastala chyba."))));
}

bool TRestore::RestorePlainCopy(const QString &backupFile, const QString &databaseFile)
{
    QFile source(backupFile);
    TReplacement target(databaseFile);
    if (!source.open(QIODevice::ReadOnly) || !target.Open())
        return CopyFailed(databaseFile, static_cast<uint64_t>(source.size()));
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const qint64 n = source.read(buffer.data(), buffer.size());
        if (n < 0 || (n > 0 && !target.Write(buffer.constData(), n)))
            return CopyFailed(databaseFile, static_cast<uint64_t>(source.size()));
        if (n == 0)
            break;
        total += n;
    }
    if (total != source.size() || !target.Commit())
        return CopyFailed(databaseFile, static_cast<uint64_t>(source.size()));
    return true;
}

bool TRestore::RestoreArchive(const QString &backupFile, const QString &databaseFile)
{
    TZipReader reader;
    if (!reader.Open(backupFile))
        return Fail(
            TBackupMessage::Error(PadMessage(QStringLiteral("Súbor so záložnou kópiou sa nepodarilo otvoriť."))));
    for (int64_t i = 0; i < reader.EntryCount(); ++i) {
        if (!IsDatabaseEntryName(reader.RawEntryName(i)))
            return Fail(
                TBackupMessage::Error(QStringLiteral("Súbor so záložnou kópiou obsahuje nepovolený názov súboru:") +
                                      QStringLiteral("\r\n\n") + PadMessage(DecodeZipText(reader.RawEntryName(i)))));
    }
    const int64_t index = reader.FindEntry(QFileInfo(databaseFile).fileName());
    if (index < 0)
        return Fail(
            TBackupMessage::Error(PadMessage(QStringLiteral("Táto záložná kópia neobsahuje hľadanú databázu."))));
    TReplacement target(databaseFile);
    const bool ok = target.Open() &&
                    reader.ReadEntry(index, [&](const char *data, int64_t size) { return target.Write(data, size); }) &&
                    target.Commit();
    if (!ok)
        return CopyFailed(databaseFile, reader.EntrySize(index));
    return true;
}
