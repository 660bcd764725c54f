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
//   if (!damage.isEmpty()) ... // the file is damaged; damage says how, in Slovak

#include <QString>

// Empty for a file whose header the engine may be given (or no file);
// else, in Slovak (DatabaseDamageText), how the header does not fit the
// file or that it is no regular file. Reads the first two pages at most,
// without waiting: a pipe or a device is never read.
QString DatabaseHeaderDamage(const QString &file);

// The words every damage the program finds itself begins with (for telling
// it a damaged file), and a damage of file told with them.
inline constexpr char KDatabaseFileDamaged[] = "Poškodený súbor databázy";
QString DatabaseDamageText(const QString &file, const QString &how);
