#pragma once
// The messages of opening and upgrading a database.

#include <QString>

// Ends every message after which the program closes.
inline const QString KProgramWillEnd = QStringLiteral("Program bude ukončený.");

// The connection failed; cause, when the engine's text told one, is its
// Slovak sentence (DbFileCauseText, DamagedDatabaseText), put after the
// message's own.
QString ConnectFailedText(const QString &cause = QString());
// The file databaseFile is damaged (its header or its pages), and what the
// user can do: put the newest backup of the archive archiveDir (the file
// name newestBackup; empty when it holds none) in place of the file, or
// that the archive holds none; backedUpNow when this opening made one more
// of the damaged file, which newestBackup is not. how, when given, is the
// sentence that tells the damage (DatabaseHeader.h's "Poškodený súbor
// databázy „…“: …") in place of the plain one.
QString DamagedDatabaseText(const QString &archiveDir, const QString &databaseFile, const QString &newestBackup,
                            bool backedUpNow, const QString &how = QString());
// Why the start shows the chooser rather than opening the last year: the
// last run did not end cleanly while the file (its name) was open; the
// last year (its file's name) may not be opened now, for cause (Slovak);
// the last year's file is no more.
QString UncleanRunChoiceText(const QString &file);
QString RecentYearRefusedText(const QString &file, const QString &cause);
QString RecentYearMissingText(const QString &file);
// No database to open in the Data folder dataDir (named in the text).
QString NoDatabaseText(const QString &dataDir);
QString RepairFailedText(const QString &tag = QString());
QString Upgrade9aFailedText();
QString NewerProgramText(int progVersion, int minProgVersion, int dbVersion);
QString NewerSchemaText(int dbVersion);
// The description of the automatic backup made before the first write into
// a file: the upgrade from the program version that last opened it, or the
// backup at opening when that was this version (the one-off repairs of a
// new or current file).
QString UpgradeBackupDescription(int minProgVersion, int progVersion);
inline const QString KOpeningBackupDescription = QStringLiteral("Automatická záloha  (pri otvorení databázy)");
// The status while a file of an older program is backed up and upgraded.
inline const QString KUpgradeStatus = QStringLiteral("Upgrade databázy na vyššiu verziu...");
// The status while an automatic backup runs: of a current file before its
// repairs at opening, of the changed databases at closing.
inline const QString KAutoBackupStatus = QStringLiteral("Automatické zálohovanie...");
QString UpgradeStepFailedText(int version, const QString &error);
QString NoSpaceText();
QString CopyFailedText();
QString ReplaceFailedText();
QString ConnectUpgradedFailedText();
QString UnsplitStatementReceivablesText();
QString ChartUpdatedText();
QString ChartUpdateFailedText(const QString &error);
QString YearReopenedText();
