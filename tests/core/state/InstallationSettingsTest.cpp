/*
 * Checks which folder an installation uses, how its paths are built from that folder, and how
 * settings pass through an ini file. The tests share no state: each makes its own temporary
 * folder, which QTemporaryDir deletes at the end of the test. Settings are written by separate
 * functions into one file and read back as one TIniSettings.
 */
#include "core/state/IniSettings.h"
#include "core/state/Installation.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Installation, FoldersLieInTheGivenFolder)
{
    QTemporaryDir dir;
    const TInstallation inst(dir.path());
    EXPECT_EQ(inst.AppDir(), dir.path() + "/");
    EXPECT_EQ(inst.DataDir(), dir.path() + "/Data/");
    EXPECT_EQ(inst.ArchiveDir(), dir.path() + "/Archiv/");
    EXPECT_EQ(inst.IniPath(), dir.path() + "/habitra.ini");
}

TEST(Installation, ProgramFolderServesOnlyWhenItIsAWritableFolder)
{
    QTemporaryDir dir;
    // The fallback is only compared as a string, so "/user/data" need not exist on the test
    // machine.
    EXPECT_EQ(TInstallation::ChooseFolder(dir.path(), "/user/data"), dir.path());
    EXPECT_EQ(TInstallation::ChooseFolder(dir.path() + "/missing", "/user/data"), "/user/data");
}

TEST(IniSettings, MissingFileGivesEveryDefault)
{
    QTemporaryDir dir;
    // Nothing creates the file, so these are the fallback values. Three of the booleans fall back
    // to true, so a missing key must not simply read as 0.
    const TIniSettings s = ReadIniSettings(dir.filePath("habitra.ini"));
    EXPECT_EQ(s.RecentFile, "");
    EXPECT_FALSE(s.BackupAll);
    EXPECT_TRUE(s.OnlyChanged);
    EXPECT_TRUE(s.UseArchive);
    EXPECT_EQ(s.BackupDir, "");
    EXPECT_TRUE(s.AutoBackup);
    EXPECT_EQ(s.DeleteAfter, 0);
    EXPECT_EQ(s.RetainOnePer, 0);
    EXPECT_EQ(s.SipoDir, "");
    EXPECT_EQ(s.UserName, "SYSDBA");
}

TEST(IniSettings, EachWriterWritesOnlyItsOwnKeysWithBooleansAsDigits)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("habitra.ini");
    TIniSettings s;
    s.RecentFile = "Dom.d12";
    WriteRecentFile(ini, s);

    TIniSettings other;
    other.RecentFile = "Iný.d13"; // not written by the backup writers
    other.BackupAll = true;
    other.OnlyChanged = false;
    other.UseArchive = false;
    other.BackupDir = "/media/kľúč";
    other.AutoBackup = false;
    other.DeleteAfter = 30;
    other.RetainOnePer = 7;
    WriteBackupChoices(ini, other);
    WriteBackupSetup(ini, other);

    const TIniSettings back = ReadIniSettings(ini);
    // Still the first writer's value: "Iný.d13" was in the struct given to both backup writers,
    // yet neither stored it.
    EXPECT_EQ(back.RecentFile, "Dom.d12");
    EXPECT_TRUE(back.BackupAll);
    EXPECT_FALSE(back.OnlyChanged);
    EXPECT_FALSE(back.UseArchive);
    EXPECT_EQ(back.BackupDir, "/media/kľúč");
    EXPECT_FALSE(back.AutoBackup);
    EXPECT_EQ(back.DeleteAfter, 30);
    EXPECT_EQ(back.RetainOnePer, 7);

    // Reading back cannot show how a boolean is spelled in the file, so the raw text is searched.
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains("BackupAll=1"));
    EXPECT_TRUE(text.contains("OnlyChanged=0"));
    EXPECT_TRUE(text.contains("[Backup]"));
    EXPECT_TRUE(text.contains("[Settings]"));
}

TEST(IniSettings, AnyNonZeroNumberReadsAsTrue)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("habitra.ini");
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Backup]\nBackupAll=2\nAutoBackup=0\nDeleteAfter=x\n");
    // Closing flushes the buffered text; without it the reader could find an empty file.
    file.close();
    const TIniSettings s = ReadIniSettings(ini);
    EXPECT_TRUE(s.BackupAll);
    EXPECT_FALSE(s.AutoBackup);
    // "x" is not a number and gives 0, the same as a missing key.
    EXPECT_EQ(s.DeleteAfter, 0);
}
