#include "core/rules/backup/VersionText.h"

#include "core/base/Formatting.h"
#include "db/Nulls.h"

#include <QStringList>

QString BackupVersionTag(int32_t version)
{
    return QLatin1Char('[') + FormatVersion(version, true) + QLatin1Char(']');
}

bool VersionFromBackupComment(const QString &comment, int32_t *version)
{
    *version = NullInt;
    if (!comment.startsWith(QLatin1Char('[')))
        return false;
    const qsizetype close = comment.indexOf(QLatin1Char(']'));
    if (close < 0)
        return false;
    const QStringList parts = comment.mid(1, close - 1).split(QLatin1Char('.'));
    if (parts.size() != 3)
        return false;
    int32_t result = 0;
    for (const QString &part : parts) {
        bool ok = false;
        const int number = part.trimmed().toInt(&ok);
        if (!ok)
            return false;
        result = result * 100 + number;
    }
    *version = result;
    return true;
}
