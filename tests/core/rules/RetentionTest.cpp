/*
 * Checks which backups survive a clean-up when the clock is fixed at 30 June 2012. Helpers build
 * file names from dates, create those files in a temporary folder, run the deletion and return the
 * sorted listing that is left. The tests then compare it with the names expected for the age limit
 * and the period, for several databases and kinds together, and for files that must not be
 * touched.
 */
#include "core/base/Calendar.h"
#include "tests/core/rules/BackupFixture.h"

#include "core/rules/backup/Retention.h"

#include <gtest/gtest.h>

namespace {

// Ages count back from here: a backup of 1 June is 29 days old, one of 31 May is 30 days old and
// already falls under the period rule at a limit of 30.
const QDateTime Now(QDate(2012, 6, 30), QTime(12, 0));

// Two spaces stand before the bracket; with a single one the file is not taken for a backup, as a
// test below relies on.
QString Name(const QString &base, const QString &date, const QString &kind = "-a.z12")
{
    return base + "  (" + date + "_10.00.00)" + kind;
}

// Which of the named backups (dates "dd.mm.yyyy") survive the settings.
QStringList Kept(const QStringList &names, int deleteAfter, int retainOnePer)
{
    // Must outlive the listing at the end, since the files lie in its folder.
    TBackupFolders folders;
    const QString dir = folders.OtherDir() + "/";
    for (const QString &name : names)
        TBackupFolders::WriteBackup(dir + name);
    const TFixedNow fixed(Now);
    DeleteOldBackups(dir, deleteAfter, retainOnePer);
    return TBackupFolders::Files(dir);
}

QStringList Names(const QString &base, const QStringList &dates, const QString &kind = "-a.z12")
{
    QStringList names;
    for (const QString &date : dates)
        names << Name(base, date, kind);
    // Sorted as text to match the folder listing, so the day decides before the month.
    names.sort();
    return names;
}

} // namespace

TEST(Retention, KeepsRecentBackupsAndOnePerPeriodOfOlderOnes)
{
    const QStringList recent = {"01.06.2012", "02.06.2012", "29.06.2012", "30.06.2012"}; // 1 June is 29 days old
    // The earliest backup of a period stays. With 7, 2 January stays and 7 January goes, both
    // being in week 1. With 14, week 2 is too near to week 1, so week 3 is next. With 60, month
    // keys such as 201111 are compared: December is 1 away and goes, January 2012 is 90 away and
    // stays.
    const struct {
        int deleteAfter;
        int retainOnePer;
        QStringList old;
        QStringList kept;
    } cases[] = {
        // Week 1 of 2012 is 1-7 January, week 2 is 8-14 January, week 3 15-21 January.
        {30,
         7,
         {"31.05.2012", "02.01.2012", "07.01.2012", "08.01.2012", "14.01.2012", "20.01.2012"},
         {"02.01.2012", "08.01.2012", "20.01.2012", "31.05.2012"}},
        {30,
         14,
         {"02.01.2012", "08.01.2012", "16.01.2012", "22.01.2012", "30.01.2012"},
         {"02.01.2012", "16.01.2012", "30.01.2012"}},
        {30,
         30,
         {"03.01.2012", "25.01.2012", "01.02.2012", "29.02.2012", "01.04.2012"},
         {"03.01.2012", "01.02.2012", "01.04.2012"}},
        // Two months apart by keys: December and January differ by 89 across the year.
        {30,
         60,
         {"10.11.2011", "10.12.2011", "10.01.2012", "10.02.2012", "10.03.2012", "10.04.2012"},
         {"10.11.2011", "10.01.2012", "10.03.2012"}},
        {30, 60, {"10.12.2011", "10.01.2012"}, {"10.12.2011", "10.01.2012"}},
        // Any other period keeps them all.
        {30, 0, {"02.01.2012", "03.01.2012"}, {"02.01.2012", "03.01.2012"}},
    };
    for (const auto &c : cases) {
        // The recent dates stand on both sides, since even two in one week, 1 and 2 June, must
        // stay.
        const QStringList kept = Kept(Names("Dom", recent + c.old), c.deleteAfter, c.retainOnePer);
        EXPECT_EQ(kept, Names("Dom", recent + c.kept)) << c.retainOnePer << " " << c.old.join(' ').toStdString();
    }
}

TEST(Retention, EachDatabaseKeepsItsOwn)
{
    const QStringList dates = {"02.01.2012", "03.01.2012"};
    const QStringList names = Names("Dom", dates) + Names("Dom", dates, "-u.z11") + Names("Iny", dates) +
                              QStringList{Name("Dom", "04.01.2012", ".b12")};
    // The z11 archives are thinned apart from the z12 ones, but the .b12 copy of 4 January shares
    // its week with the z12 archives of "Dom" and goes.
    const QStringList kept = Kept(names, 30, 7);
    EXPECT_EQ(kept, (QStringList{Name("Dom", "02.01.2012", "-a.z12"), Name("Dom", "02.01.2012", "-u.z11"),
                                 Name("Iny", "02.01.2012", "-a.z12")}));
}

TEST(Retention, DescribedBackupsAndOtherFilesAreNeverDeleted)
{
    // The plus sign marks a described backup. Although these are over two years old and adjacent,
    // they stay.
    const QStringList names = Names("Dom", {"02.01.2010", "03.01.2010"}, "-u+.z12") +
                              Names("Dom", {"02.01.2010", "03.01.2010"}, "-a+.z12") +
                              QStringList{"Dom.d12", "poznamky.txt", "Dom (02.01.2010_10.00.00)-a.z12"};
    EXPECT_EQ(Kept(names, 14, 60), [&] {
        QStringList sorted = names;
        sorted.sort();
        return sorted;
    }());
}

TEST(Retention, AnArchiveThatWasNotWrittenToItsEndIsNoBackupToKeep)
{
    // The oldest of the week was left empty (or cut short) by a crash; the
    // week's whole archives are what is kept of it.
    TBackupFolders folders;
    const QString dir = folders.OtherDir() + "/";
    for (const char *date : {"02.01.2012", "03.01.2012"})
        TBackupFolders::WriteBackup(dir + Name("Dom", date));
    TBackupFolders::Write(dir + Name("Dom", "01.01.2012"), "");
    TBackupFolders::Write(dir + Name("Dom", "31.12.2011"), "PK\x03\x04 cut short");
    const TFixedNow fixed(Now);
    DeleteOldBackups(dir, 30, 7);
    // Were the empty file of 1 January counted, it would stand for week 1 and the whole archive of
    // 2 January would be lost. Unfinished files are neither counted nor deleted.
    EXPECT_EQ(TBackupFolders::Files(dir),
              (QStringList{Name("Dom", "01.01.2012"), Name("Dom", "02.01.2012"), Name("Dom", "31.12.2011")}));
}
