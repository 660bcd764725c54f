#pragma once
// The program version as carried in a backup's comment: "[5.7.3]".

#include <QString>
#include <cstdint>

// "[" + major.minor.release + "]" (50703 gives "[5.7.3]").
QString BackupVersionTag(int32_t version);
// Reads the version from a comment beginning with such a tag. False when the
// comment has no tag; false with version NullInt when a part is no number.
bool VersionFromBackupComment(const QString &comment, int32_t *version);
