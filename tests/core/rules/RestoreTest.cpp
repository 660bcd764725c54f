/*
 * Runs restores against real archives in temporary folders and pins the exact message shown as
 * well as the state left on disk. A restore case makes a backup with the program's own code,
 * overwrites the database, then lets each test damage or replace the archive and expect a refusal
 * that leaves the database untouched. Other tests hand-build archives to choose the entry name,
 * content or version comment. One test follows a successful restore down to the order of flushes,
 * and the last checks which files are listed as backups.
 */
#include "core/base/Calendar.h"
#include "tests/core/rules/BackupFixture.h"

#include "core/rules/backup/Backup.h"
#include "core/rules/backup/Restore.h"
#include "platform/files/DurableFile.h"
#include "platform/files/WholeFile.h"
#include "platform/zip/ZipWriter.h"

#include "PlantedLink.h"
#include "TestDatabase.h"
#include "db/DBGlobal.h"
#include "db/Nulls.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Has to match the name that the backup made in TRestoreCase receives, because ArchivePath() finds
// that backup by this text. The two spaces before the bracket belong to the name.
const QString Archive = "Dom  (05.02.2012_17.32.08)-u.z12";

// A database and its backup in the standard archive.
class TRestoreCase : public TBackupFolders {
public:
    // Leaves an archive holding 200000 generated bytes beside a database file holding the short
    // Current text. As the two differ, a refused restore that wrote anything over the database
    // shows up when the file is compared with Current.
    TRestoreCase()
    {
        Write(DataFile("Dom.d12"), Content(200000, 7));
        TBackup backup(Installation());
        // Has to exist before BackupCurrent runs: the archive's name carries the time, here 5
        // February 2012 17:32:08, which becomes "05.02.2012_17.32.08".
        const TFixedNow stamped(QDateTime(QDate(2012, 2, 5), QTime(17, 32, 8)));
        backup.BackupCurrent(DataFile("Dom.d12"), true, true);
        Write(DataFile("Dom.d12"), Current);
    }
    // The parts are joined without a separator, so this relies on ArchiveDir() ending in one.
    QString ArchivePath() const { return Installation().ArchiveDir() + Archive; }
    // Restoring fails with text and leaves the Data folder as it was.
    void ExpectRefused(const QString &backupFile, const QString &text) const
    {
        // A new TRestore for each call, so the message compared below cannot be left over from an
        // earlier refusal.
        TRestore restore(Installation());
        EXPECT_FALSE(restore.Restore(backupFile, DataFile("Dom.d12")));
        EXPECT_EQ(restore.Message().Text, text);
        EXPECT_EQ(Read(DataFile("Dom.d12")), Current);
        // The exact list also catches a temporary file left beside the database.
        EXPECT_EQ(Files(Installation().DataDir()), QStringList{"Dom.d12"});
    }
    // Initialised before the constructor's body runs, which already writes it to the file.
    const QByteArray Current = "the database as it is now";
};

// The entry name is given apart from the source file, so a test can store any content under any
// name. A failed ASSERT leaves just this helper and the calling test goes on, so a broken archive
// appears as a failure here followed by failures there.
void WriteArchive(const QString &path, const QString &entryName, const QString &source, const QString &comment)
{
    TZipWriter writer;
    ASSERT_TRUE(writer.Create(path));
    writer.SetComment(comment);
    ASSERT_TRUE(writer.AddFile(source, entryName));
    ASSERT_TRUE(writer.Close());
}

// The two texts tell the stages apart: the first is expected when the archive cannot be opened at
// all, the second when it opens but its data fail while being unpacked. Comparison is exact, so
// the trailing spaces matter.
const QString OpenFailed = "Súbor so záložnou kópiou sa nepodarilo otvoriť.   ";
const QString CopyFailed = "Nepodarilo sa obnoviť zo záložnej kópie.    \r\n\nPočas kopírovania nastala chyba.   ";

} // namespace

// A zip is opened from its tail, where the directory and the end record lie, so any of these cuts
// must already fail at opening. The lengths range from ten bytes short to an empty file; 30 bytes
// is the fixed part of a local header.
TEST(Restore, TruncatedArchiveIsRefused)
{
    TRestoreCase c;
    // Read once before the loop, because each pass overwrites the archive with a shortened
    // version.
    const QByteArray whole = TBackupFolders::Read(c.ArchivePath());
    // The casts give the list one element type, without which the braces would not compile in a
    // range-for.
    for (const qsizetype keep : {whole.size() - 10, whole.size() / 2, qsizetype(30), qsizetype(0)}) {
        TBackupFolders::Write(c.ArchivePath(), whole.left(keep));
        c.ExpectRefused(c.ArchivePath(), OpenFailed);
    }
}

// The archive opens normally, so the mismatch can be noticed no earlier than during unpacking,
// hence CopyFailed. The database must still be intact after data has been read.
TEST(Restore, ArchiveWithWrongChecksumIsRefused)
{
    TRestoreCase c;
    QByteArray bytes = TBackupFolders::Read(c.ArchivePath());
    // The CRC in the local header (offset 14) and in the central directory
    // entry (offset 16 after its signature) both changed, so the directory
    // stays consistent and only the data's checksum disagrees.
    const qsizetype central = bytes.indexOf(QByteArray("PK\x01\x02", 4));
    // indexOf gives -1 when the signature is missing, and the offsets below would then hit
    // unrelated bytes. Zero is ruled out too, since a local header comes first.
    ASSERT_GT(central, 0);
    // One byte of each stored CRC is changed with the same XOR, so two equal values stay equal to
    // each other.
    for (const qsizetype at : {qsizetype(14), central + 16})
        bytes[at] = char(bytes[at] ^ 0x5A);
    TBackupFolders::Write(c.ArchivePath(), bytes);
    c.ExpectRefused(c.ArchivePath(), CopyFailed);
}

// Inverts 60 bytes behind the local header and leaves the directory alone, so opening succeeds and
// unpacking fails. The test needs the generated content to pack to more than these 260 bytes.
TEST(Restore, ArchiveWithDamagedDataIsRefused)
{
    TRestoreCase c;
    QByteArray bytes = TBackupFolders::Read(c.ArchivePath());
    for (qsizetype at = 200; at < 260; ++at)
        bytes[at] = char(bytes[at] ^ 0xFF);
    TBackupFolders::Write(c.ArchivePath(), bytes);
    c.ExpectRefused(c.ArchivePath(), CopyFailed);
}

// Covers a parent folder, a subfolder, an absolute path, a backslash path, a drive prefix and a
// foreign extension. The message must quote the entry name as it is stored, and the extension
// alone is enough for a refusal.
TEST(Restore, EntriesOutsideTheFolderOrOfOtherFilesAreRefused)
{
    TRestoreCase c;
    const QString source = c.DataFile("Dom.d12");
    for (const char *entry : {"../Dom.d12", "sub/Dom.d12", "/tmp/Dom.d12", "..\\Dom.d12", "C:Dom.d12", "Dom.exe"}) {
        // The archive itself has a regular backup name, so the refusal can come from the entry
        // inside it alone. The next pass writes over it.
        const QString archive = c.OtherDir() + "/Dom  (05.02.2012_17.32.08)-u.z12";
        WriteArchive(archive, entry, source, "[5.7.3]");
        c.ExpectRefused(archive,
                        "Súbor so záložnou kópiou obsahuje nepovolený názov súboru:\r\n\n" + QString(entry) + "   ");
        // Looks one level above the archive's folder, a place that ExpectRefused does not cover.
        EXPECT_FALSE(QFile::exists(c.OtherDir() + "/../Dom.d12"));
    }
}

// "Iny.d12" is an acceptable name but not the database asked for, so the message differs from that
// for a forbidden name. The content is the same file as elsewhere: the entry's name decides.
TEST(Restore, ArchiveOfAnotherDatabaseIsRefused)
{
    TRestoreCase c;
    const QString archive = c.OtherDir() + "/Dom  (05.02.2012_17.32.08)-u.z12";
    WriteArchive(archive, "Iny.d12", c.DataFile("Dom.d12"), "[5.7.3]");
    c.ExpectRefused(archive, "Táto záložná kópia neobsahuje hľadanú databázu.   ");
}

// The restored file is written whole and keeps the replaced one's mode; a
// symbolic link planted beside the database under the name a temporary file
// could have is neither written through nor put in place of the database.
TEST(Restore, PlainCopyReplacesTheDatabase)
{
    TBackupFolders folders;
    TTestDatabase db(TTestDatabase::Schema::SingleEntry, QStringLiteral("Dom.d12"));
    db.Dm().SetSysString("Sentinel", "stará kópia");
    // Disconnected before the file is copied, so that the copy is taken of a closed database
    // holding the old value.
    db.Dm().Disconnect();
    const QString copy = folders.OtherDir() + "/Dom  (01.01.2010_10.00.00).b12";
    ASSERT_TRUE(QFile::copy(db.Path(), copy));
    // Set after the copy was made, so the copy still has the earlier mode. The check at the end
    // thus tells the replaced file's mode from the copy's, provided the two differ.
    const QFileDevice::Permissions mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(db.Path(), mode));
    ASSERT_TRUE(db.Dm().Connect());
    // Gives the live database a value the copy lacks. The connection stays open through the
    // restore, and the test later reads the old value through the same Dm() without connecting
    // again itself.
    db.Dm().SetSysString("Sentinel", "súčasná");
    const TPlantedLink planted(db.Path());
    TRestore restore(folders.Installation());
    // A plain .b12 copy is no zip and has no comment to hold a version tag; it must be let
    // through.
    EXPECT_TRUE(restore.CheckVersion(copy));
    QStringList events;
    // The listener writes into a local list by reference, so it is removed straight after the
    // restore, before an ASSERT can leave the test and destroy that list.
    SetFlushListener(
        [&](const QString &kind, const QString &path) { events << TBackupFolders::FlushEvent(kind, path); });
    const bool restored = restore.Restore(copy, db.Path());
    SetFlushListener({});
    ASSERT_TRUE(restored) << restore.Message().Text.toStdString();
    EXPECT_EQ(db.Dm().GetSysString("Sentinel", "-"), "stará kópia");
    // The restored file and its folder reach the disk before it replaces the database.
    const QString folder = QFileInfo(db.Folder()).fileName();
    // Just the last four events are pinned, so earlier flushes are free to change. The second
    // flush of the folder comes after the rename, to make the new directory entry itself lasting.
    EXPECT_EQ(events.mid(events.size() - 4), (QStringList{"file Dom.d12 in Dom.d12.tmp.??????", "folder " + folder,
                                                          "rename Dom.d12", "folder " + folder}));
    EXPECT_EQ(FileModeOf(db.Path()), mode);
    planted.ExpectUntouched();
}

TEST(Restore, ABackupWhoseFileIsNoDatabaseOfTheProgramIsRefusedAndTheDatabaseKept)
{
    TRestoreCase c;
    // Firebird files that are no databases of the program: no settings, a
    // schema from a newer program.
    TTestDatabase bare(QStringLiteral("Dom.d12"));
    TTestDatabase newer(TTestDatabase::Schema::SingleEntry, QStringLiteral("Dom.d12"));
    newer.Dm().SetSysInteger("DbVersion", 99);
    // Closed before its bytes are read for the case table below.
    newer.Dm().Disconnect();
    QByteArray random(64 * 1024, '\0');
    // A fixed formula instead of a random generator, so that each run tests the same bytes. The
    // product wraps as unsigned; for i = 1 it is 2654435761, shifted to 324027, whose low byte is
    // 0xBB.
    for (int i = 0; i < random.size(); ++i)
        random[i] = char((i * 2654435761u) >> 13);
    const struct {
        const char *what;
        QByteArray content;
    } cases[] = {
        {"random bytes", random},
        {"zeros", QByteArray(1 << 20, '\0')},
        {"no settings table", TBackupFolders::Read(bare.Path())},
        {"an unknown schema version", TBackupFolders::Read(newer.Path())},
    };
    const QString archive = c.OtherDir() + "/Dom  (05.02.2012_17.32.08)-u.z12";
    for (const auto &k : cases) {
        SCOPED_TRACE(k.what);
        const QString entry = c.OtherDir() + "/Dom.d12";
        TBackupFolders::Write(entry, k.content);
        WriteArchive(archive, "Dom.d12", entry, "[5.7.3]");
        // The unpacked source is removed once it is in the archive, leaving just the archive to
        // restore from.
        QFile::remove(entry);
        c.ExpectRefused(archive, "Záložná kópia neobsahuje databázu programu Habitra.   \r\n\n"
                                 "Databáza zostala nezmenená.   ");
        // A refused restore must also leave the archive folder as it was, with no extra backup of
        // the current database.
        EXPECT_EQ(TBackupFolders::Files(c.Installation().ArchiveDir()), QStringList{Archive});
    }
}

TEST(Restore, ABackupTooBigForTheDiskOrForAnyDatabaseIsRefusedBeforeAnythingIsWritten)
{
    TRestoreCase c;
    // Eight megabytes of zeros pack into a few kilobytes.
    const QString entry = c.OtherDir() + "/Dom.d12";
    TBackupFolders::Write(entry, QByteArray(8 << 20, '\0'));
    const QString archive = c.OtherDir() + "/Dom  (05.02.2012_17.32.08)-u.z12";
    WriteArchive(archive, "Dom.d12", entry, "[5.7.3]");
    QFile::remove(entry);
    // Proves that the archive file is tiny, so the refusals below must rest on the unpacked size.
    ASSERT_LT(QFileInfo(archive).size(), 64 * 1024);
    // In the first case 8 MB exceeds the limit of 1 MB while the disk has plenty of room, an
    // error. In the second the limit is 4 GB but 20 MB are free, a warning: more room is wanted
    // than the 8 MB the database takes.
    const struct {
        int64_t maxSize;
        int64_t freeSpace;
        TBackupMessage::TKind kind;
        const char *text;
    } cases[] = {
        {1 << 20, int64_t(1) << 40, TBackupMessage::TKind::Error,
         "Záložná kópia je poškodená: databáza v nej by mala 8 MB.   \r\n\nDatabáza zostala nezmenená.   "},
        {int64_t(4) << 30, 20 << 20, TBackupMessage::TKind::Warning, "V adresári Habitra nie je dostatok miesta.   "},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.text);
        TRestore restore(c.Installation());
        // Both settings must be made before Restore() is called. ExpectRefused cannot serve here,
        // since it creates its own TRestore and does not compare the message's kind.
        restore.MaxDatabaseSize = k.maxSize;
        restore.FreeSpace = [&](const QString &) { return k.freeSpace; };
        EXPECT_FALSE(restore.Restore(archive, c.DataFile("Dom.d12")));
        EXPECT_EQ(restore.Message().Kind, k.kind);
        EXPECT_EQ(restore.Message().Text, QString::fromUtf8(k.text));
        EXPECT_EQ(TBackupFolders::Read(c.DataFile("Dom.d12")), c.Current);
        EXPECT_EQ(TBackupFolders::Files(c.Installation().DataDir()), QStringList{"Dom.d12"});
    }
}

TEST(Restore, ArchiveOfANewerProgramNeedsThatProgram)
{
    TRestoreCase c;
    using T = TBackupVersionTag;
    // The number is major * 10000 + minor * 100 + patch, so 4.12.1 gives 41201. Minor and patch
    // end at 99, as 5.100.0 would equal 6.0.0. Major ends at 214747: 214747.99.99 gives
    // 2147479999, which fits in 32 bits, whereas 214748.99.99 would not, so even 214748.0.0 is
    // refused. Text after the closing bracket is free.
    const struct {
        const char *comment;
        TBackupVersionTag tag;
        int32_t version;
        bool allowed;
    } cases[] = {
        {"[5.8.0]", T::Version, 50800, false},
        {"[5.7.3]popis", T::Version, 50703, true},
        {"[4.12.1]", T::Version, 41201, true},
        {"[ 5.7.3 ]", T::Version, 50703, true},
        {"[214747.99.99]", T::Version, 2147479999, false},
        {"bez verzie", T::None, NullInt, true},
        {"", T::None, NullInt, true},
        // Tags the program cannot read are refused, not taken for no version.
        {"[5.8]", T::Unreadable, NullInt, false},
        {"[5.x.3]", T::Unreadable, NullInt, false},
        {"[5.8.-100]", T::Unreadable, NullInt, false},
        {"[+5.8.0]", T::Unreadable, NullInt, false},
        {"[214749.0.0]", T::Unreadable, NullInt, false},
        {"[214748.0.0]", T::Unreadable, NullInt, false},
        {"[99999999999.0.0]", T::Unreadable, NullInt, false},
        {"[5.100.0]", T::Unreadable, NullInt, false},
        {"[5.8.0.1]", T::Unreadable, NullInt, false},
        {"[5..0]", T::Unreadable, NullInt, false},
        {"[5.8.0", T::Unreadable, NullInt, false},
        {"[]", T::Unreadable, NullInt, false},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.comment);
        const QString archive = c.OtherDir() + "/Dom  (05.02.2012_17.32.08)-u+.z12";
        WriteArchive(archive, "Dom.d12", c.DataFile("Dom.d12"), QString::fromUtf8(k.comment));
        int32_t version = 0;
        // Both a missing and an unreadable version give NullInt; the returned tag alone tells them
        // apart, and it decides whether the restore may go on.
        EXPECT_EQ(ReadBackupVersion(archive, &version), k.tag);
        EXPECT_EQ(version, k.version);
        TRestore restore(c.Installation());
        EXPECT_EQ(restore.CheckVersion(archive), k.allowed);
    }
    TRestore restore(c.Installation());
    WriteArchive(c.OtherDir() + "/x.z12", "Dom.d12", c.DataFile("Dom.d12"), "[5.8.0]");
    ASSERT_FALSE(restore.CheckVersion(c.OtherDir() + "/x.z12"));
    EXPECT_EQ(restore.Message().Kind, TBackupMessage::TKind::Warning);
    // A patch of zero is dropped from the required version, so [5.8.0] is shown as 5.8, while
    // 5.7.3 appears in full.
    EXPECT_EQ(restore.Message().Text, "Táto záloha si vyžaduje novšiu verziu programu.       \r\n\n"
                                      "   Nainštalovaná verzia:    5.7.3\r\n"
                                      "   Požadovaná verzia:       5.8\r\n\n"
                                      "Nainštalujte si najnovšiu verziu programu.\r\n"
                                      " (cez Súbor - Aktualizovať program...)");

    // An unreadable version is named as written.
    const struct {
        const char *comment;
        const char *written;
    } unreadable[] = {
        {"[214749.0.0]popis", "[214749.0.0]"},
        {"[5.8.-100]", "[5.8.-100]"},
        {"[5.8]", "[5.8]"},
        {"[5.8.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0]", "[5.8.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0…"},
    };
    // The description after the bracket is not repeated, and a very long tag is cut and closed
    // with an ellipsis. The same TRestore serves for the whole loop, so each refusal has to
    // replace the message before it.
    for (const auto &k : unreadable) {
        SCOPED_TRACE(k.comment);
        WriteArchive(c.OtherDir() + "/y.z12", "Dom.d12", c.DataFile("Dom.d12"), QString::fromUtf8(k.comment));
        ASSERT_FALSE(restore.CheckVersion(c.OtherDir() + "/y.z12"));
        EXPECT_EQ(restore.Message().Kind, TBackupMessage::TKind::Warning);
        EXPECT_EQ(restore.Message().Text,
                  QStringLiteral("Verziu programu, ktorý vytvoril túto zálohu, nie je možné prečítať.       \r\n\n"
                                 "   Nainštalovaná verzia:    5.7.3\r\n"
                                 "   Verzia v zálohe:         ") +
                      QString::fromUtf8(k.written) + QStringLiteral("\r\n\nDatabáza zostala nezmenená.   "));
    }
}

TEST(Restore, ListShowsTheBackupsOfTheOpenDatabaseNewestFirst)
{
    TBackupFolders folders;
    const QString dir = folders.OtherDir() + "/";
    const QString database = folders.DataFile("Dom.d12");
    TBackupFolders::Write(database, "db");
    WriteArchive(dir + "Dom  (03.03.2012_08.00.00)-u+.z12", "Dom.d12", database, "[5.7.3]Pred uzávierkou");
    // The z11 archive and the one of "Domy" are dated 05.05.2012, later than the expected rows, so
    // either would head the list if it were taken in.
    for (const char *name :
         {"Dom  (01.01.2012_10.00.00).b12", "Dom  (02.02.2012_11.30.00)-u.z12", "Dom  (04.04.2012_12.00.00)-a.z12",
          "Dom  (05.05.2012_12.00.00)-a.z11", "Domy  (05.05.2012_12.00.00)-a.z12", "Dom.d12"})
        TBackupFolders::WriteBackup(dir + name);
    // Files that were not written to their end are no backups: an archive cut
    // short, an empty one, and one still under its temporary name.
    TBackupFolders::Write(dir + "Dom  (06.06.2012_12.00.00)-a+.z12", "x");
    TBackupFolders::Write(dir + "Dom  (07.06.2012_12.00.00)-a.z12", "");
    TBackupFolders::WriteBackup(dir + "Dom  (08.06.2012_12.00.00)-a.z12.tmp");

    std::vector<TBackupData> list;
    ScanBackups(folders.OtherDir(), database, &list);
    std::vector<std::pair<QString, QString>> rows;
    for (const TBackupData &b : list)
        rows.emplace_back(b.BackupDate.toString("dd.MM.yyyy hh:mm"), b.Comment);
    // The described backup shows its archive comment without the version tag. The others get a
    // standard text by kind: "-u" is the user's backup, while "-a" and the plain .b12 copy count
    // as automatic.
    EXPECT_EQ(rows, (std::vector<std::pair<QString, QString>>{
                        {"04.04.2012 12:00", "Automatická záloha  (pri ukončení programu)"},
                        {"03.03.2012 08:00", "Pred uzávierkou"},
                        {"02.02.2012 11:30", "Užívateľská záloha"},
                        {"01.01.2012 10:00", "Automatická záloha  (pri ukončení programu)"},
                    }));
    // Row 2 is the "-u" archive of 02.02.2012, row 0 the "-a" one of 04.04.2012.
    EXPECT_TRUE(list[2].IsUserBackup);
    EXPECT_FALSE(list[0].IsUserBackup);
}
