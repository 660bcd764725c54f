#pragma once
// The messages of opening and upgrading a database.

#include <QString>

// Ends every message after which the program closes.
inline const QString KProgramWillEnd = QStringLiteral("Program bude ukončený.");

QString ConnectFailedText();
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
