/*
 * Writes and reads the version tag at the start of a backup's comment. Reading cuts out the
 * bracketed text, splits it at the dots and joins three checked parts into one comparable number.
 */
#include "core/rules/backup/VersionText.h"

#include "core/base/Formatting.h"
#include "db/Nulls.h"

#include <QStringList>
#include <limits>

namespace {

constexpr qsizetype KWrittenWidth = 40;
// The largest major part whose every version still fits an int32_t.
constexpr int KMaxMajor = (std::numeric_limits<int32_t>::max() - 9999) / 10000;

// A part of the version: digits only (blanks around them allowed), at most
// max.
bool ReadPart(const QString &text, int max, int *part)
{
    const QString digits = text.trimmed();
    if (digits.isEmpty())
        return false;
    // toInt alone would accept a sign, so "-100" has to be refused here.
    for (const QChar c : digits)
        if (c < u'0' || c > u'9')
            return false;
    bool ok = false;
    *part = digits.toInt(&ok);
    return ok && *part <= max;
}

} // namespace

QString BackupVersionTag(int32_t version)
{
    return QLatin1Char('[') + FormatVersion(version, true) + QLatin1Char(']');
}

TBackupVersionTag ReadBackupVersionTag(const QString &comment, int32_t *version, QString *written)
{
    *version = NullInt;
    if (written)
        written->clear();
    if (!comment.startsWith(QLatin1Char('[')))
        return TBackupVersionTag::None;
    const qsizetype close = comment.indexOf(QLatin1Char(']'));
    // Filled before the tag is judged, so that a caller can show an unreadable one too. Without a
    // "]" the whole comment is taken.
    if (written) {
        const QString tag = close < 0 ? comment : comment.left(close + 1);
        *written = tag.size() > KWrittenWidth ? tag.left(KWrittenWidth) + QStringLiteral("…") : tag;
    }
    if (close < 0)
        return TBackupVersionTag::Unreadable;
    const QStringList parts = comment.mid(1, close - 1).split(QLatin1Char('.'));
    int major = 0, minor = 0, release = 0;
    // "5.7.3" gives 50703. The limit of 99 keeps parts from running into each other: 5.100.0 would
    // give 60000, the same as 6.0.0.
    if (parts.size() != 3 || !ReadPart(parts[0], KMaxMajor, &major) || !ReadPart(parts[1], 99, &minor) ||
        !ReadPart(parts[2], 99, &release))
        return TBackupVersionTag::Unreadable;
    *version = major * 10000 + minor * 100 + release;
    return TBackupVersionTag::Version;
}
