#pragma once
// The folder into which the SIPO export dialogs write their files, held
// while the program runs and kept in the installation's INI file (section
// Sipo, key SipoDir).

#include <QString>

extern QString SipoDir;

// Reads the folder from the INI file at start-up; later saves go there. An
// empty path: no folder, and saves only hold it.
void LoadSipoDir(const QString &iniPath);
// Holds the folder and writes it into the INI file given to LoadSipoDir.
void SaveSipoDir(const QString &folder);
