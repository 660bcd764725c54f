/*
 * Decides which folder holds the installation's files and derives the paths from it. ForProgram
 * takes the program's own folder or the user's data folder, creates it if needed and names the INI
 * file after the program file.
 */
#include "core/state/Installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString WithTrailingSlash(const QString &folder)
{
    // Empty stays empty: adding a slash would turn it into the root folder.
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

// cleanPath removes doubled and trailing separators first, so the paths built by appending to
// FAppDir contain exactly one slash there.
TInstallation::TInstallation(const QString &folder, const QString &iniName)
    : FAppDir(WithTrailingSlash(QDir::cleanPath(folder))), FIniName(iniName)
{
}

QString TInstallation::ChooseFolder(const QString &programFolder, const QString &userDataFolder)
{
    const QFileInfo program(programFolder);
    if (program.isDir() && program.isWritable())
        return programFolder;
    return userDataFolder;
}

TInstallation TInstallation::ForProgram()
{
    const QFileInfo programFile(QCoreApplication::applicationFilePath());
    const QString folder =
        ChooseFolder(programFile.absolutePath(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QDir().mkpath(folder);
    return TInstallation(folder, programFile.completeBaseName() + QStringLiteral(".ini"));
}
