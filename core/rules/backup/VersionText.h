#pragma once
// The program version as carried in a backup's comment: "[5.7.3]".

#include <QString>
#include <cstdint>

// "[" + major.minor.release + "]" (50703 gives "[5.7.3]").
QString BackupVersionTag(int32_t version);

// What the beginning of a backup's comment says of the program version.
enum class TBackupVersionTag {
    None,      // the comment does not begin with "[": it names no version
    Version,   // "[major.minor.release]"
    Unreadable // a tag the program cannot read (below)
};

// Reads the tag at the beginning of a comment. A tag is read as three whole
// numbers major.minor.release, each of digits only, the minor and the
// release 0 to 99 and the version major × 10000 + minor × 100 + release
// not past the largest whole number the program keeps; anything else
// ("[5.8]", "[5.8.-100]", "[214749.0.0]", a tag without its "]") is
// Unreadable. version: the version, NullInt unless Version. written: the tag
// as written (its first 40 characters), empty for None.
TBackupVersionTag ReadBackupVersionTag(const QString &comment, int32_t *version, QString *written = nullptr);
