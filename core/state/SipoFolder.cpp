/*
 * Holds the SIPO folder in memory and the INI path given at loading. LoadSipoDir must run before
 * SaveSipoDir for a save to reach the file.
 */
#include "core/state/SipoFolder.h"

#include "core/state/IniSettings.h"

QString SipoDir;

namespace {

QString &IniPath()
{
    static QString path;
    return path;
}

} // namespace

void LoadSipoDir(const QString &iniPath)
{
    IniPath() = iniPath;
    SipoDir = iniPath.isEmpty() ? QString() : ReadIniSettings(iniPath).SipoDir;
}

void SaveSipoDir(const QString &folder)
{
    SipoDir = folder;
    if (IniPath().isEmpty())
        return;
    // The other fields hold mere defaults, which is harmless because WriteSipoDir writes only
    // SipoDir.
    TIniSettings settings;
    settings.SipoDir = folder;
    WriteSipoDir(IniPath(), settings);
}
