#include "core/rules/backup/UnfinishedFiles.h"

#include "core/rules/backup/BackupFiles.h"
#include "platform/files/DurableFile.h"
#include "platform/files/WholeFile.h"

#include <QDir>
#include <QRegularExpression>

namespace {

// The name that the temporary file was to get: without ".tmp" and libzip's
// random suffix after it.
QString FinishedName(const QString &temporaryName)
{
    return temporaryName.left(temporaryName.lastIndexOf(QStringLiteral(".tmp")));
}

bool IsDatabaseFileName(const QString &fileName)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^.+\.d\d\d$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(fileName).hasMatch();
}

} // namespace

void DeleteUnfinishedFiles(const QString &folder)
{
    if (folder.trimmed().isEmpty())
        return;
    const QDir dir(folder);
    // A temporary file of an older version, or the private folder of a
    // write killed on the way.
    for (const QString &file : dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (!IsTemporaryName(file))
            continue;
        const QString finished = FinishedName(file);
        if (IsBackupFileName(finished, true) || IsDatabaseFileName(finished))
            RemoveLeftTemporary(dir.filePath(file));
    }
}
