#pragma once
// The header of a database file, checked before the engine attaches it:
// the engine trusts the page size the header gives, and a size that is
// one of its own but not the file's (a header of 16384 over pages of 8192)
// makes its attach wait for ever or fail without a word of the cause. The
// page after the header must then be the page inventory, numbered 1.
//
// A file too short for a database (empty, shorter than a header, shorter
// than its first two pages by its header, or not ending in a whole page)
// is told as such, once the header's page size is found to be the file's:
// a damaged size (one the engine makes or not, 0 too) over pages of a size
// of the engine's is told as the header's, never as a file cut short. What
// the engine itself refuses at once (no header page, another on-disk
// structure, a page size it never makes over no pages it knows) is left to
// it, so that its own words stay the detail of the message.
//
//   const QString damage = DatabaseHeaderDamage(path);
//   if (!damage.isEmpty()) ... // the file is damaged; damage says how, in Slovak

#include <QString>

// Empty for a file whose header the engine may be given (or no file);
// else, in Slovak (DatabaseDamageText), how the header does not fit the
// file, that the file is too short or that it is no regular file. Reads the
// first two pages at most, without waiting: a pipe or a device is never
// read.
QString DatabaseHeaderDamage(const QString &file);

// The size of the file's pages as its header gives it, when it is one the
// engine makes (4096 to 32768); 0 for any other file.
int DatabasePageSize(const QString &file);

// Whether the file's page inventory marks pages in use past the file's
// end (ODS 12): a file cut short, where the engine finds pages missing. A
// file whose inventory is unreadable or marks nothing past its end lost
// no end: a page that leads past it is a damaged page.
bool PagesInUsePastEnd(const QString &file);

// The words every damage the program finds itself begins with (for telling
// it a damaged file), and a damage of file told with them.
inline constexpr char KDatabaseFileDamaged[] = "Poškodený súbor databázy";
QString DatabaseDamageText(const QString &file, const QString &how);
