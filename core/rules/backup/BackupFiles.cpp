/*
 * Builds the names of backup archives and reads database and date back out of them.
 * ScanBackupFiles keeps the files whose name fits the pattern and whose content looks complete,
 * then sorts them by database and date; TBackup::IsChangedSinceBackup walks that list from its end
 * and depends on the order. The stamp format, the pattern and the offsets counted from the end of
 * a name describe one layout and must change together.
 */
#include "core/rules/backup/BackupFiles.h"

#include "core/rules/RecordOrders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace {

const QString KStampFormat = QStringLiteral("dd.MM.yyyy_HH.mm.ss");

// base, the stamp, and the kind: ".bYY", "-?.zYY" or "-?+.zYY".
const QRegularExpression &BackupPattern()
{
    // Checks only the shape: a stamp of impossible digits such as 99.99.2024 still matches and
    // gets the fallback date later.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(.*)  \(\d\d\.\d\d\.\d\d\d\d_\d\d\.\d\d\.\d\d\)(\.b..|-.\.z..|-.\+\.z..)$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

// Whether a backup file was written to its end: a plain copy that is not
// empty, an archive that ends with its directory's end record (written
// last). A file cut short by a crash or a full disk is no backup.
bool IsCompleteBackupFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return false;
    if (IsPlainCopy(QFileInfo(path).fileName()))
        return true;
    // The end record (22 bytes) is followed only by the archive's comment.
    const qint64 tail = std::min<qint64>(file.size(), 22 + 0xFFFF);
    // At most 65557 bytes are searched, the record plus the longest comment; a smaller file is
    // read from its start.
    if (!file.seek(file.size() - tail))
        return false;
    return file.read(tail).contains(QByteArray("PK\x05\x06", 4));
}

} // namespace

QString ArchiveFileName(const QString &databaseFile, TBackupKind kind, bool described, const QDateTime &when)
{
    // The last four characters are taken as the extension: "Dom.d24" gives "Dom" and "24", and a
    // described user backup becomes "Dom  (05.03.2024_14.07.09)-u+.z24".
    const QString name = QFileInfo(databaseFile).fileName();
    const QString base = name.left(name.size() - 4);
    const QString yearDigits = name.right(2);
    return base + QStringLiteral("  (") + when.toString(KStampFormat) + QLatin1Char(')') +
           (kind == TBackupKind::User ? QStringLiteral("-u") : QStringLiteral("-a")) +
           (described ? QStringLiteral("+") : QString()) + QStringLiteral(".z") + yearDigits;
}

QDateTime BackupDateFromFileName(const QString &fileName)
{
    const qsizetype p = fileName.indexOf(QStringLiteral("  ("));
    if (p >= 0) {
        // Skips the two spaces and the bracket, then takes the 19 characters of the stamp.
        const QDateTime stamp = QDateTime::fromString(fileName.mid(p + 3, 19), KStampFormat);
        if (stamp.isValid())
            return stamp;
    }
    // An unreadable stamp gives a fixed old date, so the file sorts before backups with later
    // stamps.
    return QDateTime(QDate(2000, 1, 1), QTime(0, 0));
}

bool IsBackupFileName(const QString &fileName, bool withDescribed)
{
    const QRegularExpressionMatch match = BackupPattern().match(fileName);
    return match.hasMatch() && (withDescribed || !IsDescribedBackup(fileName));
}

bool IsDescribedBackup(const QString &fileName)
{
    // The plus stands just before the four-character extension, fifth from the end.
    return fileName.size() > 4 && fileName.at(fileName.size() - 5) == QLatin1Char('+');
}

bool IsPlainCopy(const QString &fileName)
{
    return fileName.size() > 4 && fileName.at(fileName.size() - 3).toLower() == QLatin1Char('b') &&
           fileName.at(fileName.size() - 4) == QLatin1Char('.');
}

bool IsBackupOf(const TBackupData &backup, const QString &databaseFileName)
{
    // The base name must match in case, the extension need not: "Dom.d24" fits "Dom.D24" but not
    // "dom.d24". The length check keeps chopped(4) within the name.
    const QString &own = backup.DatabaseFileName;
    return own.size() == databaseFileName.size() && own.size() >= 4 &&
           QStringView(own).chopped(4) == QStringView(databaseFileName).chopped(4) &&
           QStringView(own).right(4).compare(QStringView(databaseFileName).right(4), Qt::CaseInsensitive) == 0;
}

int CompareBackupData(const TBackupData &a, const TBackupData &b)
{
    const int byDatabase = a.DatabaseFileName.compare(b.DatabaseFileName, Qt::CaseInsensitive);
    return byDatabase != 0 ? byDatabase : CompareValues(a.BackupDate, b.BackupDate);
}

int CompareBackupDataByDateDesc(const TBackupData &a, const TBackupData &b)
{
    // The swapped arguments put the newest first.
    return CompareValues(b.BackupDate, a.BackupDate);
}

void ScanBackupFiles(const QString &folder, bool withDescribed, std::vector<TBackupData> *list)
{
    list->clear();
    if (folder.trimmed().isEmpty())
        return; // no folder entered (QDir would take the working folder)
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString &file : files) {
        // The name is tested first, so files with other names are not opened.
        if (!IsBackupFileName(file, withDescribed) || !IsCompleteBackupFile(QDir(folder).filePath(file)))
            continue;
        TBackupData data;
        data.FileName = file;
        // "Dom  (05.03.2024_14.07.09)-u.z24" gives back "Dom.d24".
        data.DatabaseFileName = file.left(file.indexOf(QStringLiteral("  ("))) + QStringLiteral(".d") + file.right(2);
        data.BackupDate = BackupDateFromFileName(file);
        list->push_back(data);
    }
    SortRecords(*list, CompareBackupData);
}

QString NewestBackupOf(const QString &folder, const QString &databaseFileName, const QDateTime &before)
{
    std::vector<TBackupData> backups;
    ScanBackupFiles(folder, true, &backups);
    const TBackupData *newest = nullptr;
    // An invalid before sets no limit, a valid one excludes its own moment. With equal dates the
    // later entry in the list wins.
    for (const TBackupData &backup : backups)
        if (IsBackupOf(backup, databaseFileName) && (!before.isValid() || backup.BackupDate < before) &&
            (newest == nullptr || backup.BackupDate >= newest->BackupDate))
            newest = &backup;
    return newest == nullptr ? QString() : newest->FileName;
}
