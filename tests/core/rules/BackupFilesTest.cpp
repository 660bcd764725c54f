/*
 * Checks how backup files are recognised by name, dated, listed and searched, and which leftovers
 * of unfinished writing are deleted. The first two tests work on names alone; the others create
 * files in the temporary folder of the fixture and compare what a scan, a search or the cleaning
 * gives back. A name carries the database, the time, the kind of backup and a mark for a
 * description, so the tests change one of these parts at a time.
 */
#include "tests/core/rules/BackupFixture.h"

#include "core/rules/backup/BackupFiles.h"
#include "core/rules/backup/UnfinishedFiles.h"

#include "OtherUser.h"

#include <QDir>
#include <gtest/gtest.h>
#include <unistd.h>

TEST(BackupFiles, DateComesFromTheNameOrIsTheYear2000)
{
    // The stamp is found after two blanks, so the third name, with a single one, has no date.
    // Month 13 and hour 25 fit the pattern but are no valid time, and they too give midnight of 1
    // January 2000.
    const struct {
        const char *name;
        QDateTime date;
    } cases[] = {
        {"Dom  (05.02.2012_17.32.08)-u.z12", QDateTime(QDate(2012, 2, 5), QTime(17, 32, 8))},
        {"Dom  (31.12.1999_23.59.59).b99", QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59))},
        {"Dom (05.02.2012_17.32.08)-u.z12", QDateTime(QDate(2000, 1, 1), QTime(0, 0))},
        {"Dom  (32.13.2012_17.32.08)-u.z12", QDateTime(QDate(2000, 1, 1), QTime(0, 0))},
        {"Dom  (05.02.2012_25.32.08)-u.z12", QDateTime(QDate(2000, 1, 1), QTime(0, 0))},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BackupDateFromFileName(c.name), c.date) << c.name;
}

TEST(BackupFiles, RecognisesTheThreeKindsOfBackup)
{
    // The flag adds names with "+", the mark of a description, to those accepted without it. The
    // ending .zip counts only together with a kind such as -u, and a day written with one digit
    // does not fit the stamp.
    const struct {
        const char *name;
        bool undescribed;
        bool described;
    } cases[] = {
        {"Dom  (05.02.2012_17.32.08).b12", true, true},
        {"Dom  (05.02.2012_17.32.08)-u.z12", true, true},
        {"Dom  (05.02.2012_17.32.08)-a.z12", true, true},
        {"Dom  (05.02.2012_17.32.08)-a+.z12", false, true},
        {"Dom  (05.02.2012_17.32.08)-u.zip", true, true},
        {"Dom  (05.02.2012_17.32.08).zip", false, false},
        {"Dom (05.02.2012_17.32.08)-u.z12", false, false},
        {"Dom  (5.02.2012_17.32.08)-u.z12", false, false},
        {"Dom.d12", false, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(IsBackupFileName(c.name, false), c.undescribed) << c.name;
        EXPECT_EQ(IsBackupFileName(c.name, true), c.described) << c.name;
    }
}

TEST(BackupFiles, ScanSortsByDatabaseThenOldestFirst)
{
    TBackupFolders folders;
    const QString dir = folders.OtherDir() + "/";
    for (const char *name :
         {"dom  (05.02.2012_17.32.08)-u.z12", "Dom  (04.02.2012_17.32.08)-u+.z12", "Abc  (01.01.2013_00.00.00).b12",
          "Dom  (03.02.2012_17.32.08)-a.z12", "Abc  (01.01.2012_00.00.00)-a.z12"})
        TBackupFolders::WriteBackup(dir + name);
    std::vector<TBackupData> list;
    ScanBackupFiles(dir, false, &list);
    QStringList order;
    for (const TBackupData &b : list)
        order << b.DatabaseFileName + " " + b.BackupDate.toString("dd.MM.yyyy");
    EXPECT_EQ(order,
              (QStringList{"Abc.d12 01.01.2012", "Abc.d12 01.01.2013", "Dom.d12 03.02.2012", "dom.d12 05.02.2012"}));
    // The same list is filled again and holds 5 entries, not 4 + 5, so a scan replaces what was in
    // it.
    ScanBackupFiles(dir, true, &list);
    EXPECT_EQ(list.size(), 5u);
    // No folder entered is no folder, not the working one.
    const QString working = QDir::currentPath();
    // The working folder is moved to where the backups lie, so that an empty path taken as the
    // current folder would find them. It is set back before the check.
    QDir::setCurrent(dir);
    ScanBackupFiles("", true, &list);
    QDir::setCurrent(working);
    EXPECT_TRUE(list.empty());
}

// The newest backup of a database whatever its kind, described or not,
// never one of another database (another name, "dom.d12" too); none of a
// database the folder holds no backup of.
TEST(BackupFiles, TheNewestBackupOfADatabase)
{
    TBackupFolders folders;
    const QString dir = folders.OtherDir() + "/";
    for (const char *name :
         {"Dom  (03.02.2012_17.32.08)-a.z12", "Dom  (05.02.2012_17.32.08)-u+.z12", "Dom  (04.02.2012_17.32.08).b12",
          "Dom  (06.02.2012_17.32.08)-u.z13", "Abc  (07.02.2012_00.00.00)-a.z12", "dom  (08.02.2012_00.00.00)-a.z12"})
        TBackupFolders::WriteBackup(dir + name);
    // Two later files do not count: the one of 6 February ends in .z13 and belongs to Dom.d13, and
    // the one of 8 February is of "dom", which differs in case.
    EXPECT_EQ(NewestBackupOf(dir, "Dom.d12"), QStringLiteral("Dom  (05.02.2012_17.32.08)-u+.z12"));
    EXPECT_EQ(NewestBackupOf(dir, "Dom.d13"), QStringLiteral("Dom  (06.02.2012_17.32.08)-u.z13"));
    EXPECT_EQ(NewestBackupOf(dir, "Dom.d14"), QString());
    // Made before a time: one made at it or later is passed by.
    EXPECT_EQ(NewestBackupOf(dir, "Dom.d12", QDateTime(QDate(2012, 2, 5), QTime(17, 32, 8))),
              QStringLiteral("Dom  (04.02.2012_17.32.08).b12"));
    // The limit equals the time of the oldest backup, and a backup made exactly then is not before
    // it, so nothing is left.
    EXPECT_EQ(NewestBackupOf(dir, "Dom.d12", QDateTime(QDate(2012, 2, 3), QTime(17, 32, 8))), QString());
    EXPECT_EQ(NewestBackupOf(QString(), "Dom.d12"), QString());
}

// What a crash left of a backup or a database file goes at the next start
// when it is the running user's, a temporary file or a private folder with
// its file; another user's stays, as do other files.
TEST(UnfinishedFiles, OnlyTheRunningUsersGo)
{
    if (!CanActAsOtherUser())
        GTEST_SKIP() << "only the root user can give a file to another user";
    TBackupFolders folders;
    const QString folder = folders.OtherDir();
    const QStringList own = {"Dom  (05.02.2012_17.32.08)-u.z12.tmp", "Dom.d12.tmp.aB3xY9"};
    const QStringList others = {"Byt  (05.02.2012_17.32.08)-u.z12.tmp", "Byt.d12.tmp.k2m9q1"};
    for (const QString &name : own + others) {
        const QString path = folder + "/" + name;
        // A name with ".d12." stands for a private folder: Dom.d12.tmp.aB3xY9 is created as a
        // folder with the file Dom.d12 in it. The names ending in .z12.tmp become plain files.
        if (name.contains(".d12.")) {
            ASSERT_TRUE(QDir().mkdir(path));
            TBackupFolders::Write(path + "/" + name.left(name.indexOf(".tmp")), "part");
        } else {
            TBackupFolders::Write(path, "part");
        }
        if (others.contains(name)) {
            ASSERT_TRUE(GiveToOtherUser(path));
        }
    }
    // This file belongs to the running user and ends in .tmp, but its name has neither the form of
    // a backup nor that of a database, so it must stay.
    TBackupFolders::Write(folder + "/poznamky.tmp", "kept");
    DeleteUnfinishedFiles(folder);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"Byt  (05.02.2012_17.32.08)-u.z12.tmp", "Byt.d12.tmp.k2m9q1", "poznamky.tmp"}));
    // The other user's folder must keep its file as well; a cleaning that emptied it and left the
    // folder would pass the check above.
    EXPECT_EQ(QDir(folder + "/Byt.d12.tmp.k2m9q1").entryList(QDir::Files), QStringList{"Byt.d12"});
}
