/*
 * Runs backups and restores on real files and databases and checks the archives, the messages and
 * what is left in the folders. Most tests follow one path: write a database file, fix the clock so
 * that the archive's name is known beforehand, run the backup, then read the folder and the
 * archive back. Some tests hook into the flushing of files to look at the state in the middle of
 * writing, or to change the folder at that moment. The clock, the flush listener and the umask are
 * shared by the process, so a test that sets one must give it back before it ends.
 */
#include "core/base/Calendar.h"
#include "tests/core/rules/BackupFixture.h"

#include "core/rules/backup/Backup.h"
#include "core/rules/backup/Restore.h"
#include "platform/files/DurableFile.h"
#include "platform/zip/ZipReader.h"

#include "NoHeldFolderPaths.h"
#include "OtherUser.h"
#include "PlantedLink.h"
#include "TestDatabase.h"
#include "db/SqlQuery.h"
#include "db/Transaction.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The tests with this fixed time expect "(05.02.2012_17.32.08)" in the archive names, so the two
// must be changed together.
const QDateTime Stamp(QDate(2012, 2, 5), QTime(17, 32, 8));

// Lets the system's unzip test the archive, as a check independent of the program's own reader. A
// missing unzip, a run over 60 seconds, a crash and a nonzero exit code all give false, so the
// tests that use it need the tool installed.
bool UnzipAccepts(const QString &archive)
{
    QProcess unzip;
    unzip.start("unzip", {"-tq", archive});
    return unzip.waitForFinished(60000) && unzip.exitStatus() == QProcess::NormalExit && unzip.exitCode() == 0;
}

// An archive that cannot be opened gives a text of its own, so it is not mistaken for one with an
// empty comment.
QString ArchiveComment(const QString &archive)
{
    TZipReader reader;
    return reader.Open(archive) ? reader.Comment() : QStringLiteral("(unreadable)");
}

} // namespace

TEST(Backup, NamesAndCommentsFollowKindAndDescription)
{
    TBackupFolders folders;
    const QString database = folders.DataFile("Dom.d12");
    TBackupFolders::Write(database, TBackupFolders::Content(100000, 1));
    // A description of blanks alone counts as none, and blanks around one are cut off. The "+" in
    // the name follows the trimmed text, while -u and -a follow who made the backup. The first two
    // cases give the same name, so five passes leave four files.
    const struct {
        const char *description;
        bool byUser;
        const char *name;
        const char *comment;
    } cases[] = {
        {"", true, "Dom  (05.02.2012_17.32.08)-u.z12", "[5.7.3]"},
        {"   ", true, "Dom  (05.02.2012_17.32.08)-u.z12", "[5.7.3]"},
        {"  slovo  ", true, "Dom  (05.02.2012_17.32.08)-u+.z12", "[5.7.3]slovo"},
        {"Automatická záloha  (upgrade 5.6 => 5.7.3)", false, "Dom  (05.02.2012_17.32.08)-a+.z12",
         "[5.7.3]Automatická záloha  (upgrade 5.6 => 5.7.3)"},
        {"", false, "Dom  (05.02.2012_17.32.08)-a.z12", "[5.7.3]"},
    };
    for (const auto &c : cases) {
        // The clock is fixed before the backup is made, because the name takes its stamp from it.
        const TFixedNow stamped(Stamp);
        TBackup backup(folders.Installation());
        backup.Description = QString::fromUtf8(c.description);
        ASSERT_TRUE(backup.BackupCurrent(database, true, c.byUser)) << c.description;
        const QString archive = folders.Installation().ArchiveDir() + c.name;
        ASSERT_TRUE(QFile::exists(archive)) << c.name;
        EXPECT_EQ(ArchiveComment(archive), QString::fromUtf8(c.comment));
        EXPECT_TRUE(UnzipAccepts(archive)) << c.name;
    }
    // Two backups of the same kind within one second share the name: one file per name.
    EXPECT_EQ(TBackupFolders::Files(folders.Installation().ArchiveDir()).size(), 4);
}

TEST(Backup, ArchiveHoldsTheDatabaseFileAloneWithoutFolder)
{
    TBackupFolders folders;
    const QString database = folders.DataFile("Domček.d12");
    TBackupFolders::Write(database, TBackupFolders::Content(5000, 2));
    const TFixedNow stamped(Stamp);
    TBackup backup(folders.Installation());
    ASSERT_TRUE(backup.BackupCurrent(database, true, true));
    const QString archive = folders.Installation().ArchiveDir() + "Domček  (05.02.2012_17.32.08)-u.z12";
    TZipReader reader;
    ASSERT_TRUE(reader.Open(archive));
    ASSERT_EQ(reader.EntryCount(), 1);
    // The name is checked twice: as the raw bytes stored in the archive, which must be in the OEM
    // code page, and through the lookup by the readable name. The letter č would show a wrong
    // encoding. The path handed to the backup was a full one, and its folders must not appear.
    EXPECT_EQ(reader.RawEntryName(0), OemZipName("Domček.d12"));
    EXPECT_EQ(reader.FindEntry("Domček.d12"), 0);
    EXPECT_TRUE(UnzipAccepts(archive));
}

TEST(Backup, RestoreGivesTheBackedUpDatabaseAndKeepsTheReplacedOneInTheArchive)
{
    TBackupFolders folders;
    // The database is named Dom.d12 because the archive's name is made from it. It lies in a
    // folder of its own, apart from the installation that holds the archive.
    TTestDatabase db(TTestDatabase::Schema::SingleEntry, QStringLiteral("Dom.d12"));
    db.Dm().SetSysString("Sentinel", "zálohované");
    const TFixedNow stamped(Stamp);
    TBackup backup(folders.Installation());
    ASSERT_TRUE(backup.BackupCurrent(db.Path(), true, true)) << backup.Message().Text.toStdString();

    // The value is changed after the backup, so the check after the restore can tell the restored
    // content from the replaced one.
    db.Dm().SetSysString("Sentinel", "súčasné");
    TRestore restore(folders.Installation());
    ASSERT_TRUE(restore.Restore(folders.Installation().ArchiveDir() + "Dom  (05.02.2012_17.32.08)-u.z12", db.Path()))
        << restore.Message().Text.toStdString();
    // Restoring replaces the file under an open connection, so the connection has to be there
    // again before the value can be read.
    ASSERT_TRUE(dmDBGlobal->IsConnected());
    EXPECT_EQ(db.Dm().GetSysString("Sentinel", "-"), "zálohované");
    // The folder must hold the database alone, with no temporary file or copy of the replaced one
    // beside it.
    EXPECT_EQ(TBackupFolders::Files(db.Folder()), QStringList{"Dom.d12"});

    // The database it replaced went into the standard archive first, as an
    // automatic backup with a description; restoring that brings it back.
    std::vector<TBackupData> backups;
    ScanBackups(folders.Installation().ArchiveDir(), db.Path(), &backups);
    // The clock stands still, so both backups have the same time; their different kinds, -u and
    // -a+, keep them from sharing one name.
    ASSERT_EQ(backups.size(), 2u);
    EXPECT_EQ(backups[0].Comment, KBeforeRestoreDescription);
    EXPECT_FALSE(backups[0].IsUserBackup);
    ASSERT_TRUE(restore.Restore(folders.Installation().ArchiveDir() + backups[0].FileName, db.Path()))
        << restore.Message().Text.toStdString();
    EXPECT_EQ(db.Dm().GetSysString("Sentinel", "-"), "súčasné");
}

TEST(Backup, OpenDatabaseIsReleasedWhileCopiedAndConnectedAgainAfter)
{
    TBackupFolders folders;
    TTestDatabase db(TTestDatabase::Schema::SingleEntry, QStringLiteral("Dom.d12"));
    db.Exec({"create table T (Id integer)", "insert into T (Id) values (1)"});
    const TFixedNow stamped(Stamp);
    TBackup backup(folders.Installation());
    ASSERT_TRUE(backup.BackupCurrent(db.Path(), true, true)) << backup.Message().Text.toStdString();
    EXPECT_TRUE(dmDBGlobal->IsConnected());

    // The second row is written after the backup. If the restore works, the count at the end is 1;
    // had the file stayed as it was, it would be 2.
    db.Exec("insert into T (Id) values (2)");
    TRestore restore(folders.Installation());
    ASSERT_TRUE(restore.Restore(folders.Installation().ArchiveDir() + "Dom  (05.02.2012_17.32.08)-u.z12", db.Path()))
        << restore.Message().Text.toStdString();
    ASSERT_TRUE(dmDBGlobal->IsConnected());
    // The transaction is started after the restore, on the connection opened anew.
    TTransaction tr;
    tr.StartTransaction();
    EXPECT_EQ(SelectValue(tr, "select count(*) from T").toInt(), 1);
}

TEST(Backup, MissingOtherFolderWritesNothing)
{
    TBackupFolders folders;
    const QString database = folders.DataFile("Dom.d12");
    TBackupFolders::Write(database, "data");
    const TFixedNow stamped(Stamp);
    TBackup backup(folders.Installation());
    // The parent folder exists and "removed" does not, so a backup that created missing folders
    // would be noticed.
    backup.BackupDir = folders.OtherDir() + "/removed";
    EXPECT_FALSE(backup.BackupCurrent(database, false, true));
    // The flag tells a missing folder from other failures, which leave it false although they too
    // give a warning.
    EXPECT_TRUE(backup.BackupDirMissing());
    EXPECT_EQ(backup.Message().Text, "Zadaný adresár nie je dostupný.   ");
    EXPECT_EQ(backup.Message().Kind, TBackupMessage::TKind::Warning);
    EXPECT_FALSE(backup.BackupAll(false, true, true));
    EXPECT_TRUE(TBackupFolders::Files(folders.OtherDir()).isEmpty());
    // The fixture does not create the standard archive folder, so its absence shows that the
    // backup did not turn to it instead.
    EXPECT_FALSE(QDir(folders.Installation().ArchiveDir()).exists());
}

TEST(Backup, UnreadableDatabaseLeavesNoArchive)
{
    TBackupFolders folders;
    const TFixedNow stamped(Stamp);
    TBackup backup(folders.Installation());
    backup.BackupDir = folders.OtherDir();
    // The database file was not created, so the failure comes from reading the source and not from
    // the target folder. It is reported as an error, not as a warning, and no begun archive may
    // stay.
    EXPECT_FALSE(backup.BackupCurrent(folders.DataFile("Chýba.d12"), false, true));
    EXPECT_EQ(backup.Message().Kind, TBackupMessage::TKind::Error);
    EXPECT_EQ(backup.Message().Text,
              "Nepodarilo sa vytvoriť záložnú kópiu.    \r\n\nPočas kopírovania nastala chyba.   ");
    EXPECT_TRUE(TBackupFolders::Files(folders.OtherDir()).isEmpty());
}

TEST(Backup, AllDatabasesOnlyChangedSkipsThoseBackedUpSince)
{
    TBackupFolders folders;
    // The files get times relative to now: changed an hour ago, backed up half an hour ago, and
    // one of them changed again a minute ago.
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime hourAgo = now.addSecs(-3600);
    // Unchanged since its undescribed backup half an hour ago.
    TBackupFolders::Write(folders.DataFile("Ana.d12"), "a");
    // Changed after its newest undescribed backup.
    TBackupFolders::Write(folders.DataFile("Bea.d12"), "b");
    // Backed up only with a description.
    TBackupFolders::Write(folders.DataFile("Cyr.d12"), "c");
    // Never backed up.
    TBackupFolders::Write(folders.DataFile("Dan.d11"), "d");
    for (const char *name : {"Ana.d12", "Bea.d12", "Cyr.d12", "Dan.d11"}) {
        QFile file(folders.DataFile(name));
        file.open(QIODevice::ReadWrite);
        file.setFileTime(hourAgo, QFileDevice::FileModificationTime);
    }
    // Bea is the one database changed after its backup: 60 seconds ago against 1800.
    QFile bea(folders.DataFile("Bea.d12"));
    bea.open(QIODevice::ReadWrite);
    bea.setFileTime(now.addSecs(-60), QFileDevice::FileModificationTime);
    bea.close();

    const QString usb = folders.OtherDir() + "/";
    const auto stamp = [](const QDateTime &t) { return t.toString("dd.MM.yyyy_HH.mm.ss"); };
    for (const QString &name :
         {"Ana  (" + stamp(now.addSecs(-1800)) + ")-a.z12", "Bea  (" + stamp(now.addSecs(-1800)) + ")-u.z12",
          "Cyr  (" + stamp(now.addSecs(-1800)) + ")-a+.z12"})
        TBackupFolders::WriteBackup(usb + name);

    // The clock is held at the same moment the times above were counted from, so new archives
    // carry stamp(now) however long the run takes.
    const TFixedNow stamped(now);

    TBackup backup(folders.Installation());
    backup.BackupDir = folders.OtherDir();
    std::vector<int> steps;
    // Both numbers are packed into one, so 24 means 2 of 4. This can be read back while the total
    // stays below 10.
    backup.Progress = [&](int done, int total) { steps.push_back(done * 10 + total); };
    ASSERT_TRUE(backup.BackupAll(false, true, false)) << backup.Message().Text.toStdString();
    // The filter keeps undescribed automatic backups and drops Bea's -u and Cyr's -a+ archives.
    // Ana's old one stays in the list, which shows that no newer one was made for it.
    const QStringList made = TBackupFolders::Files(folders.OtherDir()).filter("-a.z");
    EXPECT_EQ(made, (QStringList{"Ana  (" + stamp(now.addSecs(-1800)) + ")-a.z12", "Bea  (" + stamp(now) + ")-a.z12",
                                 "Cyr  (" + stamp(now) + ")-a.z12", "Dan  (" + stamp(now) + ")-a.z11"}));
    // Ana is skipped but still counted: the total is 4, and the progress runs from 0 of 4 to 4 of
    // 4.
    EXPECT_EQ(steps, (std::vector<int>{4, 14, 24, 34, 44}));
}

// A folder of the archive's name stands where the archive would go: the
// warning names it as a folder, not as a folder that cannot be written to.
TEST(Backup, ArchiveThatCannotBeCreatedIsRefusedWithAWarning)
{
    TBackupFolders folders;
    const QString database = folders.DataFile("Dom.d12");
    TBackupFolders::Write(database, "data");
    const QString archive = folders.OtherDir() + "/Dom  (05.02.2012_17.32.08)-u.z12";
    QDir().mkpath(archive);
    const TFixedNow stamped(Stamp);
    TBackup backup(folders.Installation());
    backup.BackupDir = folders.OtherDir();
    EXPECT_FALSE(backup.BackupCurrent(database, false, true));
    // The target folder itself is there; the obstacle is one name in it, so the flag for a missing
    // folder must stay false.
    EXPECT_FALSE(backup.BackupDirMissing());
    EXPECT_EQ(backup.Message().Kind, TBackupMessage::TKind::Warning);
    EXPECT_EQ(backup.Message().Text,
              "Pod názvom záložnej kópie „Dom  (05.02.2012_17.32.08)-u.z12“ je adresár, nie súbor.   ");
    EXPECT_TRUE(QFileInfo(archive).isDir());
    // Nothing may be written into the folder that bears the archive's name, nor left beside it.
    EXPECT_TRUE(TBackupFolders::Files(archive).isEmpty());
    EXPECT_EQ(TBackupFolders::Files(folders.OtherDir()), QStringList());
}

TEST(Backup, AllDatabasesGoOnPastOneThatCannotBeBackedUpAndKeepUpperCaseExtensions)
{
    TBackupFolders folders;
    for (const char *name : {"Caps.D11", "Dom.d12", "Zly.d12"})
        TBackupFolders::Write(folders.DataFile(name), TBackupFolders::Content(3000, name[0]));
    // A folder of the archive's name stands where Zly's archive would go.
    const QString blocked = "Zly  (05.02.2012_17.32.08)-a.z12";
    QDir().mkpath(folders.OtherDir() + "/" + blocked);

    const TFixedNow stamped(Stamp);

    TBackup backup(folders.Installation());
    backup.BackupDir = folders.OtherDir();
    // The result is false as soon as one database fails, although the other two were backed up;
    // the message lists the failed one with its own reason.
    EXPECT_FALSE(backup.BackupAll(false, true, false));
    EXPECT_EQ(backup.Message().Kind, TBackupMessage::TKind::Warning);
    EXPECT_EQ(backup.Message().Text, "Tieto databázy sa nepodarilo zálohovať:   \r\n\nZly.d12:\r\n"
                                     "Pod názvom záložnej kópie „Zly  (05.02.2012_17.32.08)-a.z12“ je adresár, nie "
                                     "súbor.   ");
    // The ending .D11 becomes a lower-case .z11, while the entry inside the archive keeps the name
    // Caps.D11 as it is on the disk.
    EXPECT_EQ(TBackupFolders::Files(folders.OtherDir()),
              (QStringList{"Caps  (05.02.2012_17.32.08)-a.z11", "Dom  (05.02.2012_17.32.08)-a.z12"}));
    TZipReader reader;
    ASSERT_TRUE(reader.Open(folders.OtherDir() + "/Caps  (05.02.2012_17.32.08)-a.z11"));
    EXPECT_EQ(reader.FindEntry("Caps.D11"), 0);
    reader.Close();

    // Its archive counts as its backup: unchanged since, it is skipped the next time.
    QFile caps(folders.DataFile("Caps.D11"));
    ASSERT_TRUE(caps.open(QIODevice::ReadWrite));
    // The change is set 60 seconds before the stamp of the archive. Without this the file would
    // carry the real time of the test, years after the stamp, and count as changed.
    caps.setFileTime(Stamp.addSecs(-60), QFileDevice::FileModificationTime);
    caps.close();
    std::vector<TBackupData> scanned;
    ScanBackupFiles(folders.OtherDir(), false, &scanned);
    EXPECT_FALSE(TBackup::IsChangedSinceBackup(folders.DataFile("Caps.D11"), scanned));
    // A database with no backup in the list counts as changed.
    EXPECT_TRUE(TBackup::IsChangedSinceBackup(folders.DataFile("Caps.d11"), {}));
    // And it is listed for restoring.
    std::vector<TBackupData> list;
    ScanBackups(folders.OtherDir(), folders.DataFile("Caps.D11"), &list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].FileName, "Caps  (05.02.2012_17.32.08)-a.z11");
}

TEST(Backup, AnArchiveGetsItsNameOnlyWhenItIsWholeAndOnTheDisk)
{
    TBackupFolders folders;
    const QString database = folders.DataFile("Dom.d12");
    TBackupFolders::Write(database, TBackupFolders::Content(50000, 5));
    const QString archive = folders.Installation().ArchiveDir() + "Dom  (05.02.2012_17.32.08)-u.z12";
    QStringList events;
    // The listener holds references to local variables, so it must be removed before the test
    // returns. For that reason the result is kept in a variable and asserted after the removal.
    SetFlushListener([&](const QString &kind, const QString &path) {
        events << TBackupFolders::FlushEvent(kind, path);
        if (kind == "file") {
            // While the archive is flushed, its own name does not exist yet.
            EXPECT_FALSE(QFile::exists(archive));
            // By the time of the flush the content must already be in the file; a flush of an
            // empty or barely begun file would protect nothing.
            EXPECT_GT(QFileInfo(path).size(), 1000);
        }
    });
    const TFixedNow stamped(Stamp);
    TBackup backup(folders.Installation());
    const bool made = backup.BackupCurrent(database, true, true);
    SetFlushListener({});
    ASSERT_TRUE(made);
    // The order is the point: the file is flushed in its private folder first, then it is renamed,
    // and the archive folder is flushed once more after that, since a rename lasts through a power
    // failure only when its folder is on the disk.
    EXPECT_EQ(events,
              (QStringList{"file Dom  (05.02.2012_17.32.08)-u.z12 in Dom  (05.02.2012_17.32.08)-u.z12.tmp.??????",
                           "folder Archiv", "rename Dom  (05.02.2012_17.32.08)-u.z12", "folder Archiv"}));
    EXPECT_EQ(TBackupFolders::Files(folders.Installation().ArchiveDir()),
              QStringList{"Dom  (05.02.2012_17.32.08)-u.z12"});
}

// A symbolic link planted beside the archive under the name its temporary
// file could have is neither written through nor put in place of the
// archive, a new one or one that replaces another of the same second.
TEST(Backup, APlantedLinkIsNeitherWrittenThroughNorPutInPlace)
{
    TBackupFolders folders;
    const QString database = folders.DataFile("Dom.d12");
    TBackupFolders::Write(database, TBackupFolders::Content(50000, 4));
    const QString archive = folders.Installation().ArchiveDir() + "Dom  (05.02.2012_17.32.08)-u.z12";
    ASSERT_TRUE(QDir().mkpath(folders.Installation().ArchiveDir()));
    // The first pass creates the archive. The clock gives the second pass the same name, so there
    // the archive replaces an existing one.
    for (const bool replacing : {false, true}) {
        SCOPED_TRACE(replacing ? "replacing" : "new");
        {
            // The inner block ends the planted link before the folder is listed, so the list must
            // hold the archive alone.
            const TPlantedLink planted(archive);
            const TFixedNow stamped(Stamp);
            TBackup backup(folders.Installation());
            ASSERT_TRUE(backup.BackupCurrent(database, true, true)) << backup.Message().Text.toStdString();
            EXPECT_TRUE(UnzipAccepts(archive));
            planted.ExpectUntouched();
        }
        EXPECT_EQ(TBackupFolders::Files(folders.Installation().ArchiveDir()),
                  QStringList{QFileInfo(archive).fileName()});
    }
}

TEST(Backup, AnArchiveHasThePermissionsOfItsDatabaseFileWhateverTheUmask)
{
    // A file that cannot be read for its mode gives 07777, which none of the cases expects, so a
    // missing archive fails the comparison.
    const auto modeOf = [](const QString &path) {
        struct stat info {};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 07777;
    };
    // In these pairs the umask alone would give another mode than the database has. A file created
    // with 0666 under 022 would get 0644, wider than 0600; under 077 it would get 0600, narrower
    // than 0644.
    const struct {
        mode_t database;
        mode_t umask;
    } cases[] = {{0600, 022}, {0640, 0}, {0644, 077}, {0660, 002}};
    for (const auto &c : cases) {
        TBackupFolders folders;
        const QString database = folders.DataFile("Dom.d12");
        TBackupFolders::Write(database, TBackupFolders::Content(20000, 6));
        ASSERT_EQ(::chmod(QFile::encodeName(database).constData(), c.database), 0);
        // The mode of each archive when it is flushed under its temporary name.
        std::vector<mode_t> whileWritten;
        // The mode is recorded at the flush, before the archive has its final name, because a
        // wider mode at that time would already let others read the data.
        SetFlushListener([&](const QString &kind, const QString &path) {
            if (kind == "file")
                whileWritten.push_back(modeOf(path));
        });
        // The call returns the previous mask, which is put back right after the backups and before
        // the assertions, so a failure does not leave it changed for later tests.
        const mode_t umask = ::umask(c.umask);
        const TFixedNow stamped(Stamp);
        TBackup backup(folders.Installation());
        backup.BackupDir = folders.OtherDir();
        // One backup goes to the standard archive and one to the other folder, so two modes are
        // recorded. If the first fails, the second is not tried.
        const bool made = backup.BackupCurrent(database, true, true) && backup.BackupCurrent(database, false, false);
        ::umask(umask);
        SetFlushListener({});
        ASSERT_TRUE(made) << std::oct << c.database;
        EXPECT_EQ(whileWritten, (std::vector<mode_t>{c.database, c.database})) << std::oct << c.database;
        const QStringList archives = {folders.Installation().ArchiveDir() + "Dom  (05.02.2012_17.32.08)-u.z12",
                                      folders.OtherDir() + "/Dom  (05.02.2012_17.32.08)-a.z12"};
        for (const QString &archive : archives)
            EXPECT_EQ(modeOf(archive), c.database) << std::oct << c.database << " " << archive.toStdString();
    }
}

// Where the system gives no path through the folder held open, a backup into
// a folder that others may write to is refused saying why, and nothing is
// made there.
TEST(Backup, WithoutAHeldPathAFolderOthersMayChangeIsRefusedSayingWhy)
{
    TBackupFolders folders;
    const QString database = folders.DataFile("Dom.d12");
    TBackupFolders::Write(database, TBackupFolders::Content(20000, 7));
    // Mode 0777 lets other users create and rename entries in the folder, which is the condition
    // for the refusal.
    ASSERT_EQ(::chmod(QFile::encodeName(folders.OtherDir()).constData(), 0777), 0);
    const TNoHeldFolderPaths noProc;
    const TFixedNow stamped(Stamp);
    TBackup backup(folders.Installation());
    backup.BackupDir = folders.OtherDir();
    EXPECT_FALSE(backup.BackupCurrent(database, false, true));
    EXPECT_EQ(backup.Message().Kind, TBackupMessage::TKind::Warning);
    EXPECT_EQ(backup.Message().Text, "Nepodarilo sa vytvoriť záložnú kópiu.    \r\n\nDo adresára môžu zapisovať aj iní "
                                     "používatelia a bez systému súborov /proc do neho program nevie zapísať "
                                     "bezpečne.   ");
    // Hidden entries are counted too, so a private folder or a temporary file left behind would be
    // found.
    EXPECT_TRUE(QDir(folders.OtherDir()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

// Another user who may rename entries of the backup folder renames the
// archive's private folder while the archive is flushed, and puts a link in
// its place: the archive held is put in place whole, and the private folder
// does not stay behind under its new name (the other user's link stays).
TEST(Backup, APrivateFolderRenamedByAnotherUserDoesNotStayBehind)
{
    if (!CanActAsOtherUser())
        GTEST_SKIP() << "only the root user can act as another user";
    TBackupFolders folders;
    const QString database = folders.DataFile("Dom.d12");
    TBackupFolders::Write(database, TBackupFolders::Content(50000, 8));
    // The other user must be able to reach the backup folder and rename in it. The temporary
    // folder above is private when created, so it is opened for passing through with 0755, while
    // the backup folder itself gets 0777.
    for (const QString &folder : {QFileInfo(folders.OtherDir()).absolutePath(), folders.OtherDir()})
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), folder == folders.OtherDir() ? 0777 : 0755), 0);
    // The value -2 means that the renaming has not been tried yet, and 0 that it succeeded.
    int attack = -2;
    QString moved;
    SetFlushListener([&](const QString &kind, const QString &path) {
        // The renaming is done once, at the first flush of a file, when the private folder exists
        // and the archive is not yet in place.
        if (kind == "file" && attack == -2) {
            // The path reported is that of the file being flushed, so its folder is the private
            // one. It is kept to find the link by the same name afterwards.
            moved = QFileInfo(path).absolutePath();
            attack = MoveAwayAsOtherUser(moved, database);
        }
    });
    const TFixedNow stamped(Stamp);
    TBackup backup(folders.Installation());
    backup.BackupDir = folders.OtherDir();
    const bool made = backup.BackupCurrent(database, false, true);
    SetFlushListener({});
    ASSERT_TRUE(made) << backup.Message().Text.toStdString();
    // Without this check the test could pass although the folder had not been moved at all.
    EXPECT_EQ(attack, 0);
    const QString archive = folders.OtherDir() + "/Dom  (05.02.2012_17.32.08)-u.z12";
    EXPECT_TRUE(UnzipAccepts(archive));
    // Two names may remain: the archive and the link under the private folder's first name. The
    // folder itself, under whatever name it was given, would be a third entry. Hidden and system
    // entries are listed so that none is missed.
    EXPECT_EQ(QDir(folders.OtherDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              (QStringList{QFileInfo(archive).fileName(), QFileInfo(moved).fileName()}));
    EXPECT_TRUE(QFileInfo(moved).isSymLink());
}
