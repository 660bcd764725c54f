#pragma once
// The engine keeps the locks and shared files of the databases it opens in a
// folder of the machine, by default "firebird" in the temporary folder, made
// by the first user who runs it and closed to every other user. Our programs
// give their engine a folder of the user's own instead, before the engine is
// first used, through the engine's variable FIREBIRD_LOCK, which the
// programs they start inherit. Two users still never open one database file
// at once, whatever folders their engines keep their locks in: the engine
// holds the file itself locked while it is open.

#include <QString>

// The usual folder of the effective user: "firebird" in the runtime folder
// (XDG_RUNTIME_DIR) when that is a folder of the user's own, else
// "habitra-firebird-<uid>" in the temporary folder.
QString OwnEngineLockFolder();

// Why the folder may not hold the engine's locks, in Slovak: it is a link,
// no folder, another user's or open to others; empty when it is safe.
QString EngineLockFolderDamage(const QString &folder);

// Gives the engine of this process the user's own lock folder, made open to
// the user alone when missing; an inherited FIREBIRD_LOCK that names a safe
// folder of the user's own is kept. Every user may write in the temporary
// folder: where another has taken the usual name there (a folder of theirs,
// a link, a folder open to all, a file), the engine gets a private folder
// "habitra-firebird-<uid>-XXXXXX" beside it, the first made before that is
// still the user's own, private and no link, else a new one. Decided once
// per process: the Slovak reason why the engine may not run (no folder can
// be made, or the one in the runtime folder is not safe), or an empty text.
QString UseOwnEngineLockFolder();
