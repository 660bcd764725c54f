#pragma once
// The installation folder: the INI file of the installation, the folder of
// the database files (Data), the standard folder of backups (Archiv) and the
// lock file that allows one running instance per installation.
// The program keeps them beside itself when its own folder is writable,
// otherwise in the user's data folder; tests give a temporary folder.

#include <QString>

class TInstallation {
public:
    // An installation in folder; the INI file is folder + iniName.
    explicit TInstallation(const QString &folder, const QString &iniName = QStringLiteral("habitra.ini"));

    // The running program's installation: its own folder when writable,
    // else the user's data folder (created when missing). The INI file is
    // named like the program file with the extension ".ini".
    static TInstallation ForProgram();
    // The folder that ForProgram chooses between the two.
    static QString ChooseFolder(const QString &programFolder, const QString &userDataFolder);

    // Folders end with a slash.
    const QString &AppDir() const { return FAppDir; }
    QString DataDir() const { return FAppDir + QStringLiteral("Data/"); }
    QString ArchiveDir() const { return FAppDir + QStringLiteral("Archiv/"); }
    QString IniPath() const { return FAppDir + FIniName; }
    QString LockPath() const { return FAppDir + QStringLiteral("habitra.lock"); }

private:
    QString FAppDir;
    QString FIniName;
};

// The folder with one trailing slash.
QString WithTrailingSlash(const QString &folder);
