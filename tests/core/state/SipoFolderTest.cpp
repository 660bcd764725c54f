/*
 * Takes the SIPO folder through its life in one run: read from an INI file into the global
 * SipoDir, then changed by a save in memory and in that file.
 */
#include "core/state/SipoFolder.h"
#include "core/state/IniSettings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SipoFolder, IsReadAtStartAndSavedIntoTheIniFile)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("habitra.ini"));
    TIniSettings settings;
    settings.SipoDir = QStringLiteral("/home/správca/SIPO");
    WriteSipoDir(ini, settings);
    LoadSipoDir(ini);
    EXPECT_EQ(SipoDir, QStringLiteral("/home/správca/SIPO"));
    // The save is given no path and writes to the INI file of the last load.
    SaveSipoDir(QStringLiteral("/srv/ipz"));
    EXPECT_EQ(SipoDir, QStringLiteral("/srv/ipz"));
    EXPECT_EQ(ReadIniSettings(ini).SipoDir, QStringLiteral("/srv/ipz"));
    // Without an INI file the folder is only held.
    LoadSipoDir(QString());
    SaveSipoDir(QStringLiteral("/tmp"));
    EXPECT_EQ(SipoDir, QStringLiteral("/tmp"));
    EXPECT_EQ(ReadIniSettings(ini).SipoDir, QStringLiteral("/srv/ipz"));
}
