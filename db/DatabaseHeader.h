#pragma once
// The header of a database file, checked before the engine attaches it:
// the engine trusts the page size the header gives, and a size that is
// one of its own but not the file's (a header of 16384 over pages of 8192)
// makes its attach wait for ever or fail without a word of the cause. The
// page after the header must then be the page inventory, numbered 1.
//
// What the engine itself refuses at once (no header page, a page size it
// never makes, another on-disk structure, a file cut short) is left to it,
// so that its own words stay the detail of the message.
//
//   const QString damage = DatabaseHeaderDamage(path);
//   if (!damage.isEmpty()) ... // the file is damaged; damage says how (English, as the engine's texts)

#include <QString>

// Empty for a file whose header the engine may be given (or no file);
// else, in English, how the header does not fit the file. Reads the first
// two pages at most.
QString DatabaseHeaderDamage(const QString &file);

// The words every such damage begins with (for telling it a damaged file).
inline constexpr char KDatabaseHeaderDamaged[] = "Damaged database header";
