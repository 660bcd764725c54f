#pragma once
// The settings of the installation, kept in its INI file: the last opened
// database, the backup choices, the SIPO export folder and the account name
// of the database connections. A missing file, section or key gives the
// default. Every writer writes only its own keys; a missing file or section
// is created by the first write. Booleans are stored as "1" and "0".

#include <QString>

struct TIniSettings {
    // [Settings]
    QString RecentFile; // the database file's name without folder
    // The database file the program has open (its name without folder),
    // written when its opening begins and cleared when the program ends
    // cleanly: a start that finds it set follows a run that was killed,
    // crashed or ended by its watchdog with that year open.
    QString OpenFile;
    // [Backup]
    bool BackupAll = false;
    bool OnlyChanged = true;
    bool UseArchive = true;
    QString BackupDir;
    bool AutoBackup = true;
    int DeleteAfter = 0;  // days; 0 keeps every backup
    int RetainOnePer = 0; // days
    // [Sipo]
    QString SipoDir;
    // [Database]
    QString UserName = QStringLiteral("SYSDBA");
};

// Reads the whole file, key by key in the order above.
TIniSettings ReadIniSettings(const QString &iniPath);

// Settings/RecentFile (each successful opening of a database).
void WriteRecentFile(const QString &iniPath, const TIniSettings &settings);
// Settings/OpenFile (an opening begins), and its clearing (the program
// ends cleanly).
void WriteOpenFile(const QString &iniPath, const TIniSettings &settings);
void ForgetOpenFile(const QString &iniPath);
// Backup/BackupAll, OnlyChanged, UseArchive, BackupDir (the backup dialog).
void WriteBackupChoices(const QString &iniPath, const TIniSettings &settings);
// Backup/UseArchive, BackupDir (the restore dialog).
void WriteRestoreChoices(const QString &iniPath, const TIniSettings &settings);
// Backup/AutoBackup, DeleteAfter, RetainOnePer (the backup setup dialog).
void WriteBackupSetup(const QString &iniPath, const TIniSettings &settings);
// Sipo/SipoDir (the SIPO export dialogs).
void WriteSipoDir(const QString &iniPath, const TIniSettings &settings);
// Database/UserName.
void WriteUserName(const QString &iniPath, const TIniSettings &settings);
