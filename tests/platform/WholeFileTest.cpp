// Files written whole or not at all: the target replaced only by a whole
// new file, the temporary one removed on every failure, the failures told
// in Slovak, the temporary files a killed write left behind, and the mode
// and the symbolic links of a file that is replaced.
#include "platform/files/WholeFile.h"

#include "platform/files/DurableFile.h"

#include "FullDisk.h"
#include "NoHeldFolderPaths.h"
#include "OtherUser.h"
#include "PlantedLink.h"
#include "SmallMount.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

class WholeFile : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    QString Target() const { return Dir.filePath(QStringLiteral("IPZ_ABCDE12345_101215.txt")); }

    static QByteArray Read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QStringList Files(const QString &folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
    static void Put(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A folder that everyone may write to: where everyone may rename entries
    // (0777), or only their owners (sticky, 01777, as /tmp); empty when it
    // cannot be made.
    QString FolderForEveryone(const QString &name, mode_t mode) const
    {
        const QString folder = Dir.filePath(name);
        const bool made = QDir().mkdir(folder) && ::chmod(QFile::encodeName(folder).constData(), mode) == 0 &&
                          ::chmod(QFile::encodeName(Dir.path()).constData(), 0755) == 0;
        return made ? folder : QString();
    }
    QString StickyFolderForEveryone() const { return FolderForEveryone(QStringLiteral("tmp"), 01777); }
    // A folder everyone may write and rename in.
    QString SharedFolderForEveryone() const { return FolderForEveryone(QStringLiteral("spolocny"), 0777); }
};

// What a symbolic link holds, as it was written.
QString LinkText(const QString &link)
{
    std::error_code error;
    return QString::fromStdString(std::filesystem::read_symlink(link.toStdString(), error).string());
}

const QString KKept = QStringLiteral(" Pôvodný súbor zostal nezmenený.");
const QString KPrivateFolderMoved = QStringLiteral(
    "Pomocný adresár, do ktorého sa súbor zapisoval, počas zápisu premiestnil iný používateľ alebo program.");
const QString KOthersMayChange = QStringLiteral("Do adresára môžu zapisovať aj iní používatelia a bez systému súborov "
                                                "/proc do neho program nevie zapísať bezpečne.");

// What a library that opens its file by name again at the end of its write
// does (as the XLSX workbook library does): "new" written over the file.
int WriteAgainByName(const QString &temporary)
{
    QFile again(temporary);
    return again.open(QIODevice::WriteOnly | QIODevice::Truncate) && again.write("new") == 3 ? 0 : EIO;
}

// Every entry of a folder, files and folders.
QStringList EntriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// Gives the entry at path (not what a link there points to) the times of
// two hours ago: older than any write.
void AgeTwoHours(const QString &path)
{
    const qint64 ago = QDateTime::currentDateTime().addSecs(-2 * 3600).toSecsSinceEpoch();
    const struct timespec times[2] = {{ago, 0}, {ago, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

// Another user's file in a folder of its own, which no write of a target
// may write, give a mode or make the target.
class TUntouchedFile {
public:
    TUntouchedFile()
    {
        QFile file(Path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(KContent);
        file.close();
        EXPECT_TRUE(QFile::setPermissions(Path, KMode));
    }
    const QString &FilePath() const { return Path; }
    void ExpectUntouched() const
    {
        QFile file(Path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray(KContent)) << "written";
        EXPECT_EQ(FileModeOf(Path), KMode) << "given another mode";
        struct stat info {};
        EXPECT_EQ(::stat(QFile::encodeName(Path).constData(), &info), 0);
        EXPECT_EQ(info.st_nlink, 1u) << "given another name";
        EXPECT_EQ(EntriesOf(Folder.path()), QStringList{QStringLiteral("elsewhere.txt")});
    }

private:
    static constexpr const char *KContent = "another user's file";
    static constexpr QFileDevice::Permissions KMode =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QTemporaryDir Folder;
    QString Path = Folder.filePath(QStringLiteral("elsewhere.txt"));
};

// The writers of a file whole, each with a fault (what befalls the
// temporary file between its write and its rename).
const struct {
    const char *Name;
    std::function<QString(const QString &target, const TWriteFault &fault)> Write;
} KWholeFileWriters[] = {
    {"bytes", [](const QString &target, const TWriteFault &fault) { return WriteBytesWhole(target, "new", fault); }},
    {"a device writer",
     [](const QString &target, const TWriteFault &fault) {
         return WriteDeviceWhole(
             target, [](QIODevice &file) { return file.write("new") == 3; }, fault);
     }},
    {"a library that opens its file by name",
     [](const QString &target, const TWriteFault &fault) {
         return WriteFileWhole(
             target,
             [](const QString &temporary) {
                 QFile file(temporary);
                 return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write("new") == 3 ? 0 : EIO;
             },
             fault);
     }},
};

} // namespace

TEST_F(WholeFile, WritesTheBytesAndReplacesAnOlderFile)
{
    Put(Target(), "old");
    EXPECT_EQ(WriteBytesWhole(Target(), QByteArray("new\r\n")), QString());
    EXPECT_EQ(Read(Target()), QByteArray("new\r\n"));
    EXPECT_EQ(EntriesOf(Dir.path()), QStringList{QStringLiteral("IPZ_ABCDE12345_101215.txt")});
}

TEST_F(WholeFile, ReadOnlyFolderLeavesNoFile)
{
    const QString folder = Dir.filePath(QStringLiteral("readonly"));
    ASSERT_TRUE(QDir().mkdir(folder));
    // The root user writes into any folder whatever its permissions: a file
    // system mounted read-only stops it.
    const TSmallMount mount(folder, "size=64k");
    if (mount.Mounted())
        ASSERT_TRUE(mount.MakeReadOnly("size=64k"));
    else
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    const QString target = folder + QStringLiteral("/IPZ_X.txt");
    EXPECT_EQ(WriteBytesWhole(target, QByteArray("data\r\n")), QStringLiteral("Do adresára nie je možné zapisovať."));
    EXPECT_TRUE(EntriesOf(folder).isEmpty());
    if (!mount.Mounted())
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(WholeFile, FullDiskLeavesNoPartAndKeepsTheOlderFile)
{
    const QString folder = Dir.filePath(QStringLiteral("full"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const TSmallMount mount(folder, "size=16k");
    if (!mount.Mounted())
        GTEST_SKIP() << "no small file system can be mounted here (the injected failures below still check it)";
    const QString target = folder + QStringLiteral("/IPZ_X.txt");
    Put(target, "old");
    EXPECT_EQ(WriteBytesWhole(target, QByteArray(256 * 1024, 'x')),
              QStringLiteral("Na disku nie je dostatok miesta.") + KKept);
    EXPECT_EQ(Read(target), QByteArray("old"));
    EXPECT_EQ(EntriesOf(folder), QStringList{QStringLiteral("IPZ_X.txt")});
}

TEST_F(WholeFile, InjectedFailuresLeaveNoPartAndAreToldInSlovak)
{
    const TPathWriter partThenError = [](const QString &temporary) {
        QFile file(temporary);
        file.open(QIODevice::WriteOnly);
        file.write("part");
        return EIO;
    };
    const TDeviceWriter unfinished = [](QIODevice &file) {
        file.write("%PDF-1.4\n");
        return false;
    };
    const struct {
        const char *Name;
        std::function<QString(const QString &target)> Write;
        QString Error;
    } cases[] = {
        {"a full disk",
         [](const QString &target) { return WriteBytesWhole(target, QByteArray(4096, 'x'), FullDiskFault()); },
         QStringLiteral("Na disku nie je dostatok miesta.")},
        {"a writer that did not finish",
         [&unfinished](const QString &target) { return WriteDeviceWhole(target, unfinished); },
         QStringLiteral("Počas zápisu nastala chyba.")},
        {"a library that failed",
         [&partThenError](const QString &target) { return WriteFileWhole(target, partThenError); },
         QStringLiteral("Počas zápisu nastala chyba.")},
        {"a library that wrote nothing",
         [](const QString &target) { return WriteFileWhole(target, [](const QString &) { return 0; }); },
         QStringLiteral("Počas zápisu nastala chyba.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        for (const bool replacing : {false, true}) {
            QFile::remove(Target());
            if (replacing)
                Put(Target(), "old");
            EXPECT_EQ(c.Write(Target()), c.Error + (replacing ? KKept : QString()));
            EXPECT_EQ(Read(Target()), replacing ? QByteArray("old") : QByteArray());
            EXPECT_EQ(EntriesOf(Dir.path()),
                      replacing ? QStringList{QStringLiteral("IPZ_ABCDE12345_101215.txt")} : QStringList());
        }
    }
}

// A folder of the target's name, or a link to one, is no file to replace:
// each write is refused saying so and of no original file; nothing is made
// beside it and the folder stays as it was.
TEST_F(WholeFile, AFolderAsTheTargetIsRefusedAsAFolder)
{
    const QString folder = Dir.filePath(QStringLiteral("IPZ_ABCDE12345_101215.txt"));
    ASSERT_TRUE(QDir().mkdir(folder));
    Put(folder + QStringLiteral("/inside.txt"), "kept");
    const QString link = Dir.filePath(QStringLiteral("link.txt"));
    ASSERT_TRUE(QFile::link(folder, link));
    const QString refused = QStringLiteral("Pod týmto názvom je adresár, nie súbor.");
    for (const QString &target : {folder, link}) {
        SCOPED_TRACE(target.toStdString());
        int written = 0;
        EXPECT_EQ(WriteBytesWhole(target, QByteArray("data\r\n")), refused);
        EXPECT_EQ(WriteDeviceWhole(target,
                                   [&written](QIODevice &file) {
                                       ++written;
                                       return file.write("x") == 1;
                                   }),
                  refused);
        EXPECT_EQ(WriteFileWhole(target,
                                 [&written](const QString &) {
                                     ++written;
                                     return 0;
                                 }),
                  refused);
        EXPECT_EQ(written, 0);
        EXPECT_TRUE(QFileInfo(folder).isDir());
        EXPECT_EQ(Files(folder), QStringList{QStringLiteral("inside.txt")});
        EXPECT_EQ(Read(folder + QStringLiteral("/inside.txt")), QByteArray("kept"));
        EXPECT_EQ(QDir(Dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                  (QStringList{QStringLiteral("IPZ_ABCDE12345_101215.txt"), QStringLiteral("link.txt")}));
    }
}

// A file written over another keeps its mode; a new one gets the usual one.
TEST_F(WholeFile, ReplacedFileKeepsItsMode)
{
    using P = QFileDevice;
    const P::Permissions modes[] = {P::ReadOwner | P::WriteOwner | P::ReadGroup, P::ReadOwner | P::WriteOwner,
                                    P::ReadOwner | P::WriteOwner | P::ReadGroup | P::WriteGroup | P::ReadOther,
                                    P::ReadOwner | P::WriteOwner | P::ExeOwner | P::ReadGroup | P::ExeGroup,
                                    P::ReadOwner | P::ReadGroup | P::ReadOther};
    for (const P::Permissions mode : modes) {
        SCOPED_TRACE(static_cast<int>(mode));
        Put(Target(), "old");
        ASSERT_TRUE(QFile::setPermissions(Target(), mode));
        EXPECT_EQ(WriteBytesWhole(Target(), QByteArray("new")), QString());
        EXPECT_EQ(Read(Target()), QByteArray("new"));
        EXPECT_EQ(FileModeOf(Target()), mode);
        QFile::remove(Target());
    }
    const QString fresh = Dir.filePath(QStringLiteral("new.txt"));
    Put(Dir.filePath(QStringLiteral("usual.txt")), "x");
    EXPECT_EQ(WriteBytesWhole(fresh, QByteArray("new")), QString());
    EXPECT_EQ(FileModeOf(fresh), FileModeOf(Dir.filePath(QStringLiteral("usual.txt"))));
}

// A symbolic link stays a link to the same place, and the file at the end of
// its links gets the new content whole, with its own mode; no temporary file
// is left beside the link or the file.
TEST_F(WholeFile, LinkStaysALinkAndItsFileIsReplaced)
{
    const QString files = Dir.filePath(QStringLiteral("files"));
    const QString links = Dir.filePath(QStringLiteral("links"));
    ASSERT_TRUE(QDir().mkpath(files) && QDir().mkpath(links));
    const QString file = files + QStringLiteral("/zostava.pdf");
    const QString link = links + QStringLiteral("/zostava.pdf");
    const QString second = links + QStringLiteral("/posledna.pdf");
    const QFileDevice::Permissions mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    const struct {
        const char *Name;
        QString Link;       // the name written to
        QString LinkTarget; // what it links to, as written into the link
        QString Chained;    // a link that link points to, when any
    } cases[] = {
        {"a link to a file in another folder", link, QStringLiteral("../files/zostava.pdf"), QString()},
        {"a link to a link", second, QStringLiteral("zostava.pdf"), link},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        Put(file, "old");
        ASSERT_TRUE(QFile::setPermissions(file, mode));
        ASSERT_TRUE(QFile::link(QStringLiteral("../files/zostava.pdf"), link));
        if (!c.Chained.isEmpty()) {
            ASSERT_TRUE(QFile::link(c.LinkTarget, c.Link));
        }
        EXPECT_EQ(WriteBytesWhole(c.Link, QByteArray("new")), QString());
        EXPECT_TRUE(QFileInfo(c.Link).isSymLink());
        EXPECT_EQ(LinkText(c.Link), c.LinkTarget);
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(Read(c.Link), QByteArray("new"));
        EXPECT_EQ(Read(file), QByteArray("new"));
        EXPECT_EQ(FileModeOf(file), mode);
        EXPECT_EQ(EntriesOf(files), QStringList{QStringLiteral("zostava.pdf")});
        EXPECT_EQ(QDir(links).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(),
                  c.Chained.isEmpty() ? 1 : 2);
        QFile::remove(c.Link);
        QFile::remove(link);
        QFile::remove(file);
    }
}

// A file replaced as one of its own takes the place of whatever stands under
// its name, with the mode given: a link there (to a file, to none, to a
// folder) is replaced itself and what it pointed to stays as it was; a file
// open to others is made private.
TEST_F(WholeFile, AReplacedFileTakesThePlaceOfALinkAndGetsTheModeGiven)
{
    const QString elsewhere = Dir.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const QString pointed = elsewhere + QStringLiteral("/tried-files");
    const QFileDevice::Permissions own = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const struct {
        const char *What;
        std::function<void()> Plant;
    } cases[] = {
        {"a link to a file",
         [&] {
             Put(pointed, "another's");
             QFile::link(pointed, Target());
         }},
        {"a link to no file", [&] { QFile::link(pointed, Target()); }},
        {"a link to a folder", [&] { QFile::link(elsewhere, Target()); }},
        {"a file open to everyone",
         [&] {
             Put(Target(), "old");
             QFile::setPermissions(Target(), own | QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                 QFileDevice::ReadOther | QFileDevice::WriteOther);
         }},
        {"no file", [] {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        c.Plant();
        const QStringList before = EntriesOf(elsewhere);
        const QByteArray pointedBefore = Read(pointed);
        EXPECT_EQ(ReplaceBytesWhole(Target(), QByteArray("new"), own), QString());
        EXPECT_FALSE(QFileInfo(Target()).isSymLink());
        EXPECT_EQ(Read(Target()), QByteArray("new"));
        EXPECT_EQ(FileModeOf(Target()), own);
        EXPECT_EQ(EntriesOf(elsewhere), before);
        EXPECT_EQ(Read(pointed), pointedBefore);
        EXPECT_EQ(Files(Dir.path()), QStringList{QFileInfo(Target()).fileName()});
        QFile::remove(Target());
        QFile::remove(pointed);
    }
}

// A link that points to no file yet: the file is made where it points and
// the link stays; where that folder is missing, or the links go round in a
// circle, nothing is written and the links stay as they were.
TEST_F(WholeFile, DanglingLinkGetsItsFileMadeAndACircleIsRefused)
{
    const QString link = Dir.filePath(QStringLiteral("zostava.xlsx"));
    ASSERT_TRUE(QFile::link(QStringLiteral("archiv/zostava-2025.xlsx"), link));
    EXPECT_EQ(WriteBytesWhole(link, QByteArray("new")), QStringLiteral("Adresár neexistuje."));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("archiv")));
    EXPECT_EQ(WriteBytesWhole(link, QByteArray("new")), QString());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(Read(Dir.filePath(QStringLiteral("archiv/zostava-2025.xlsx"))), QByteArray("new"));
    EXPECT_EQ(Files(Dir.filePath(QStringLiteral("archiv"))), QStringList{QStringLiteral("zostava-2025.xlsx")});

    const QString a = Dir.filePath(QStringLiteral("a.pdf"));
    const QString b = Dir.filePath(QStringLiteral("b.pdf"));
    ASSERT_TRUE(QFile::link(QStringLiteral("b.pdf"), a) && QFile::link(QStringLiteral("a.pdf"), b));
    EXPECT_EQ(WriteBytesWhole(a, QByteArray("new")), QStringLiteral("Počas zápisu nastala chyba."));
    EXPECT_EQ(LinkText(a), QStringLiteral("b.pdf"));
    EXPECT_EQ(LinkText(b), QStringLiteral("a.pdf"));
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("a.pdf"), QStringLiteral("archiv"), QStringLiteral("b.pdf"),
                           QStringLiteral("zostava.xlsx")}));
}

// A symbolic link planted under the name a temporary file could have, beside
// a new file, a file replaced or the file a link points to, is neither
// written through nor put in place of the target: every write makes its
// temporary file new under a name of its own, and a copy does not write
// through a link under its own name.
TEST_F(WholeFile, APlantedLinkIsNeitherWrittenThroughNorPutInPlace)
{
    const TPathWriter library = [](const QString &temporary) {
        QFile file(temporary);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write("new") == 3 ? 0 : EIO;
    };
    const struct {
        const char *Name;
        std::function<QString(const QString &target)> Write;
    } writers[] = {
        {"bytes", [](const QString &target) { return WriteBytesWhole(target, QByteArray("new")); }},
        {"a device writer",
         [](const QString &target) {
             return WriteDeviceWhole(target, [](QIODevice &file) { return file.write("new") == 3; });
         }},
        {"a library that opens its file",
         [&library](const QString &target) { return WriteFileWhole(target, library); }},
    };
    const QString file = Dir.filePath(QStringLiteral("archiv/zostava.pdf"));
    const QString link = Dir.filePath(QStringLiteral("zostava.pdf"));
    ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("archiv")));
    for (const auto &w : writers) {
        for (const char *where : {"a new file", "a file replaced", "the file of a link"}) {
            SCOPED_TRACE(std::string(w.Name) + ", " + where);
            const bool viaLink = std::string(where) == "the file of a link";
            if (std::string(where) != "a new file")
                Put(file, "old");
            if (viaLink) {
                ASSERT_TRUE(QFile::link(QStringLiteral("archiv/zostava.pdf"), link));
            }
            {
                const TPlantedLink planted(file);
                const TPlantedLink besideTheLink(link);
                EXPECT_EQ(w.Write(viaLink ? link : file), QString());
                EXPECT_EQ(Read(file), QByteArray("new"));
                planted.ExpectUntouched();
                besideTheLink.ExpectUntouched();
            }
            EXPECT_EQ(Files(Dir.filePath(QStringLiteral("archiv"))), QStringList{QStringLiteral("zostava.pdf")});
            QFile::remove(file);
            QFile::remove(link);
        }
    }

    const QString source = Dir.filePath(QStringLiteral("Dom.d11"));
    Put(source, "database");
    const QString copy = Dir.filePath(QStringLiteral("Dom.d12.upg"));
    const TPlantedLink planted(Dir.filePath(QStringLiteral("Dom.d12")));
    ASSERT_TRUE(QFile::link(planted.Link(), copy));
    EXPECT_EQ(CopyFileFlushed(source, copy), ELOOP);
    planted.ExpectUntouched();
}

// The temporary file is written under the file's own name in a folder made
// for the write beside the file written (beside the file a link points
// to), which its owner alone may enter; the folder goes when the write
// ends, whether the file was put in place or not.
TEST_F(WholeFile, TheTemporaryFileIsWrittenInAPrivateFolderBesideTheFile)
{
    const QString archive = Dir.filePath(QStringLiteral("archiv"));
    ASSERT_TRUE(QDir().mkpath(archive));
    ASSERT_TRUE(QFile::link(QStringLiteral("archiv/zostava.pdf"), Dir.filePath(QStringLiteral("odkaz.pdf"))));
    const struct {
        const char *Name;
        QString Target;
        QString Folder; // where the file written is
        bool Replacing;
    } cases[] = {
        {"a new file", Dir.filePath(QStringLiteral("zostava.pdf")), Dir.path(), false},
        {"a file replaced", Dir.filePath(QStringLiteral("zostava.pdf")), Dir.path(), true},
        {"the file of a link", Dir.filePath(QStringLiteral("odkaz.pdf")), archive, true},
    };
    for (const auto &c : cases) {
        for (const int result : {0, EIO}) {
            SCOPED_TRACE(std::string(c.Name) + (result == 0 ? ", written" : ", failed"));
            const QString file = c.Folder + QStringLiteral("/zostava.pdf");
            if (c.Replacing)
                Put(file, "old");
            const QStringList before = EntriesOf(c.Folder);
            QString seen;
            const TPathWriter library = [&](const QString &temporary) {
                // The path goes through the folder held open.
                EXPECT_TRUE(temporary.startsWith(QStringLiteral("/proc/self/fd/"))) << temporary.toStdString();
                const QFileInfo written(temporary);
                const QString folder = QFileInfo(written.absolutePath()).canonicalFilePath();
                seen = folder + QStringLiteral("/zostava.pdf");
                EXPECT_EQ(written.fileName(), QStringLiteral("zostava.pdf"));
                EXPECT_EQ(QFileInfo(QFileInfo(folder).absolutePath()).canonicalFilePath(),
                          QFileInfo(c.Folder).canonicalFilePath());
                const QString name = QFileInfo(folder).fileName();
                EXPECT_TRUE(name.startsWith(QStringLiteral("zostava.pdf.tmp.")) && IsTemporaryName(name))
                    << name.toStdString();
                struct stat info {};
                EXPECT_EQ(::lstat(QFile::encodeName(folder).constData(), &info), 0);
                EXPECT_TRUE(S_ISDIR(info.st_mode));
                EXPECT_EQ(info.st_mode & 07777, 0700u);
                EXPECT_EQ(info.st_uid, ::geteuid());
                EXPECT_EQ(EntriesOf(folder), QStringList{QStringLiteral("zostava.pdf")});
                Put(temporary, "new");
                return result;
            };
            EXPECT_EQ(WriteFileWhole(c.Target, library).isEmpty(), result == 0);
            ASSERT_FALSE(seen.isEmpty());
            EXPECT_FALSE(QFileInfo::exists(QFileInfo(seen).absolutePath())) << "the private folder left";
            EXPECT_EQ(Read(file), result == 0 ? QByteArray("new") : c.Replacing ? QByteArray("old") : QByteArray());
            QStringList after = before;
            if (result == 0 && !c.Replacing)
                after << QStringLiteral("zostava.pdf");
            after.sort();
            EXPECT_EQ(EntriesOf(c.Folder), after);
            QFile::remove(file);
        }
    }
}

// A symbolic link or another file put in place of the temporary file
// between its write and its rename is not put in place: the write is
// refused in Slovak and the target stays as it was; the file that the link
// or the other name leads to is neither written, nor given the target's
// mode, nor made the target, and the private folder goes.
TEST_F(WholeFile, AnythingPutInPlaceOfTheTemporaryFileIsRefused)
{
    const struct {
        const char *Name;
        std::function<bool(const QString &temporary, const QString &other)> PutInPlace;
    } swaps[] = {
        {"a symbolic link to another file",
         [](const QString &temporary, const QString &other) {
             return QFile::remove(temporary) && QFile::link(other, temporary);
         }},
        {"a hard link to another file",
         [](const QString &temporary, const QString &other) {
             return QFile::remove(temporary) &&
                    ::link(QFile::encodeName(other).constData(), QFile::encodeName(temporary).constData()) == 0;
         }},
        {"another file",
         [](const QString &temporary, const QString &) {
             const QString moved = temporary + QStringLiteral(".other");
             QFile file(moved);
             return file.open(QIODevice::WriteOnly) && file.write("other") == 5 && file.flush() &&
                    std::rename(QFile::encodeName(moved).constData(), QFile::encodeName(temporary).constData()) == 0;
         }},
    };
    const QFileDevice::Permissions mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    for (const auto &w : KWholeFileWriters) {
        for (const auto &swap : swaps) {
            for (const bool replacing : {false, true}) {
                SCOPED_TRACE(std::string(w.Name) + ", " + swap.Name + (replacing ? ", replacing" : ", new"));
                const TUntouchedFile other;
                QFile::remove(Target());
                if (replacing) {
                    Put(Target(), "old");
                    ASSERT_TRUE(QFile::setPermissions(Target(), mode));
                }
                const TWriteFault putInPlace = [&](const QString &temporary) {
                    EXPECT_TRUE(swap.PutInPlace(temporary, other.FilePath()));
                    return 0;
                };
                EXPECT_EQ(w.Write(Target(), putInPlace),
                          QStringLiteral("Počas zápisu nastala chyba.") + (replacing ? KKept : QString()));
                EXPECT_FALSE(QFileInfo(Target()).isSymLink());
                EXPECT_EQ(Read(Target()), replacing ? QByteArray("old") : QByteArray());
                EXPECT_EQ(EntriesOf(Dir.path()),
                          replacing ? QStringList{QFileInfo(Target()).fileName()} : QStringList());
                other.ExpectUntouched();
            }
        }
    }
}

// Another user who may change the target's folder (everyone may write it)
// attacks the temporary file while a library writes it, which opens its file
// by name again at the end (as the XLSX workbook library does):
// - putting a symbolic link in place of the temporary file is refused to
//   them, and the target gets the content;
// - renaming the private folder (the folder is not sticky) and putting a
//   folder of theirs in its place, holding a link named as the temporary
//   file, succeeds, but the library still writes into the private folder and
//   the write is refused saying what happened; the target stays as it was,
//   and the private folder goes from where it was moved to, while what the
//   other user made stays.
// Either way the file the link leads to stays as it was.
TEST_F(WholeFile, AnotherUsersAttackOnTheTemporaryFileReachesNothing)
{
    if (!CanActAsOtherUser())
        GTEST_SKIP() << "only the root user can act as another user";
    const QString shared = SharedFolderForEveryone();
    ASSERT_FALSE(shared.isEmpty());
    const QString name = QStringLiteral("zostava.xlsx");
    const QString target = shared + QLatin1Char('/') + name;
    const struct {
        const char *What;
        // Done as the other user while the library writes temporary; the
        // private folder, when moved, into moved. The error number, 0 when done.
        std::function<int(const QString &temporary, const QString &otherFile, QString *moved)> Attack;
        int Expected;
    } attacks[] = {
        {"a link in place of the temporary file",
         [](const QString &temporary, const QString &otherFile, QString *) {
             const QByteArray link = QFile::encodeName(temporary);
             const QByteArray to = QFile::encodeName(otherFile);
             return AsOtherUser([&] {
                 return ::unlink(link.constData()) == 0 && ::symlink(to.constData(), link.constData()) == 0 ? 0 : errno;
             });
         },
         EACCES},
        {"the private folder renamed",
         [name](const QString &temporary, const QString &otherFile, QString *moved) {
             *moved = QFileInfo(QFileInfo(temporary).absolutePath()).canonicalFilePath();
             return MoveAwayAsOtherUser(*moved, otherFile, name);
         },
         0},
    };
    for (const auto &attack : attacks) {
        for (const bool replacing : {false, true}) {
            SCOPED_TRACE(std::string(attack.What) + (replacing ? ", replacing" : ", new"));
            const TUntouchedFile other;
            if (replacing)
                Put(target, "old");
            int attacked = -2;
            QString moved;
            const TPathWriter library = [&](const QString &temporary) {
                Put(temporary, "part");
                attacked = attack.Attack(temporary, other.FilePath(), &moved);
                return WriteAgainByName(temporary);
            };
            const QString written = WriteFileWhole(target, library);
            EXPECT_EQ(attacked, attack.Expected);
            EXPECT_FALSE(QFileInfo(target).isSymLink());
            other.ExpectUntouched();
            QStringList left;
            if (moved.isEmpty()) {
                EXPECT_EQ(written, QString());
                EXPECT_EQ(Read(target), QByteArray("new"));
                left << name;
            } else {
                EXPECT_EQ(written, KPrivateFolderMoved + (replacing ? KKept : QString()));
                EXPECT_EQ(Read(target), replacing ? QByteArray("old") : QByteArray());
                left << QFileInfo(moved).fileName();
                if (replacing)
                    left << name;
            }
            left.sort();
            EXPECT_EQ(EntriesOf(shared), left);
            if (!moved.isEmpty())
                std::filesystem::remove_all(QFile::encodeName(moved).toStdString());
            QFile::remove(target);
        }
    }
}

// The private folder renamed by another user after the file written is held
// open: the file held is put in place, and the folder goes from where it was
// moved to (the link put in its place, the other user's, stays).
TEST_F(WholeFile, APrivateFolderRenamedAfterTheWriteGoesFromWhereItWasMoved)
{
    if (!CanActAsOtherUser())
        GTEST_SKIP() << "only the root user can act as another user";
    const QString shared = SharedFolderForEveryone();
    ASSERT_FALSE(shared.isEmpty());
    const QString target = shared + QStringLiteral("/zostava.pdf");
    const TUntouchedFile other;
    int attack = -2;
    QString folder;
    const TWriteFault moveAway = [&](const QString &temporary) {
        folder = QFileInfo(QFileInfo(temporary).absolutePath()).canonicalFilePath();
        attack = MoveAwayAsOtherUser(folder, other.FilePath());
        return 0;
    };
    EXPECT_EQ(WriteBytesWhole(target, "new", moveAway), QString());
    EXPECT_EQ(attack, 0);
    EXPECT_EQ(Read(target), QByteArray("new"));
    EXPECT_EQ(EntriesOf(shared), (QStringList{QStringLiteral("zostava.pdf"), QFileInfo(folder).fileName()}));
    EXPECT_TRUE(QFileInfo(folder).isSymLink());
    other.ExpectUntouched();
}

// Where the system gives no path through the folder held open, the private
// folder is reached by its name: into a folder that others may change
// (others may write to it, or it is sticky and shared) a write is refused
// saying why, before anything is made or the writer is called, so that no
// other user can rename the private folder and lead a library's write into
// a file of theirs. In a folder of the user's that no one else may write
// to the file is written by the private folder's name.
TEST_F(WholeFile, WithoutAHeldPathAFolderOthersMayChangeIsRefused)
{
    if (!CanActAsOtherUser())
        GTEST_SKIP() << "only the root user can act as another user";
    const TNoHeldFolderPaths noProc;
    const struct {
        const char *Name;
        mode_t Mode;
    } folders[] = {{"spolocny", 0777}, {"tmp", 01777}, {"skupina", 0770}};
    for (const auto &f : folders) {
        const QString folder = FolderForEveryone(QString::fromLatin1(f.Name), f.Mode);
        ASSERT_FALSE(folder.isEmpty());
        const QString target = folder + QStringLiteral("/zostava.xlsx");
        for (const bool replacing : {false, true}) {
            SCOPED_TRACE(std::string(f.Name) + (replacing ? ", replacing" : ", new"));
            const TUntouchedFile other;
            QFile::remove(target);
            if (replacing)
                Put(target, "old");
            int written = 0;
            const TPathWriter library = [&](const QString &temporary) {
                ++written;
                Put(temporary, "part");
                MoveAwayAsOtherUser(QFileInfo(temporary).absolutePath(), other.FilePath(),
                                    QStringLiteral("zostava.xlsx"));
                return WriteAgainByName(temporary);
            };
            const QString refused = KOthersMayChange + (replacing ? KKept : QString());
            EXPECT_EQ(WriteFileWhole(target, library), refused);
            for (const auto &w : KWholeFileWriters)
                EXPECT_EQ(w.Write(target, {}), refused) << w.Name;
            EXPECT_EQ(written, 0);
            EXPECT_EQ(Read(target), replacing ? QByteArray("old") : QByteArray());
            EXPECT_EQ(EntriesOf(folder), replacing ? QStringList{QStringLiteral("zostava.xlsx")} : QStringList());
            other.ExpectUntouched();
        }
    }
    QString seen;
    EXPECT_EQ(WriteFileWhole(Target(),
                             [&seen](const QString &temporary) {
                                 seen = temporary;
                                 Put(temporary, "new");
                                 return 0;
                             }),
              QString());
    EXPECT_TRUE(seen.startsWith(Dir.path() + QStringLiteral("/IPZ_ABCDE12345_101215.txt.tmp."))) << seen.toStdString();
    EXPECT_EQ(Read(Target()), QByteArray("new"));
    EXPECT_EQ(EntriesOf(Dir.path()).filter(QStringLiteral(".tmp")), QStringList());
}

// A file put in place of the temporary file while its writer writes it (a
// hard link to another file, as the writer's user may make): the file put
// in place is not the one made for the write, so the write is refused, the
// target kept and the other file neither made the target nor given another
// name. A writer that puts a file of its own in place by name (an archive
// library) is not refused for it.
TEST_F(WholeFile, AFilePutInPlaceOfTheTemporaryOneDuringTheWriteIsRefused)
{
    for (const bool replacing : {false, true}) {
        SCOPED_TRACE(replacing ? "replacing" : "new");
        const TUntouchedFile other;
        QFile::remove(Target());
        if (replacing)
            Put(Target(), "old");
        const TPathWriter swapping = [&](const QString &temporary) {
            Put(temporary, "new");
            return QFile::remove(temporary) && ::link(QFile::encodeName(other.FilePath()).constData(),
                                                      QFile::encodeName(temporary).constData()) == 0
                       ? 0
                       : EIO;
        };
        EXPECT_EQ(WriteFileWhole(Target(), swapping),
                  QStringLiteral("Počas zápisu nastala chyba.") + (replacing ? KKept : QString()));
        EXPECT_EQ(Read(Target()), replacing ? QByteArray("old") : QByteArray());
        other.ExpectUntouched();
    }
    const TPathWriter replacingByName = [](const QString &temporary) {
        const QString own = temporary + QStringLiteral(".aB3xY9");
        QFile file(own);
        return file.open(QIODevice::WriteOnly) && file.write("new") == 3 && file.flush() &&
                       std::rename(QFile::encodeName(own).constData(), QFile::encodeName(temporary).constData()) == 0
                   ? 0
                   : EIO;
    };
    EXPECT_EQ(WriteFileWhole(Target(), replacingByName, {}, std::nullopt, TTemporaryFile::ReplacedByName), QString());
    EXPECT_EQ(Read(Target()), QByteArray("new"));
}

// A symbolic link at the target's name in a sticky folder open to everyone
// is followed only where the kernel would follow it: another user's link
// is refused saying so, the file it leads to untouched, the link kept; the
// running user's own link is followed.
TEST_F(WholeFile, AnotherUsersLinkInAStickyFolderIsNotFollowed)
{
    if (!CanActAsOtherUser())
        GTEST_SKIP() << "only the root user can act as another user";
    const QString sticky = StickyFolderForEveryone();
    ASSERT_FALSE(sticky.isEmpty());
    const QString target = sticky + QStringLiteral("/zostava.pdf");
    const TUntouchedFile other;
    const QByteArray link = QFile::encodeName(target), leadsTo = QFile::encodeName(other.FilePath());
    ASSERT_EQ(AsOtherUser([&] { return ::symlink(leadsTo.constData(), link.constData()) == 0 ? 0 : errno; }), 0);
    for (const auto &w : KWholeFileWriters) {
        SCOPED_TRACE(w.Name);
        EXPECT_EQ(w.Write(target, {}),
                  QStringLiteral("Pod týmto názvom je odkaz iného používateľa, ktorý program nenasleduje."));
        EXPECT_TRUE(QFileInfo(target).isSymLink());
        EXPECT_EQ(EntriesOf(sticky), QStringList{QStringLiteral("zostava.pdf")});
        other.ExpectUntouched();
    }
    // The running user's own link there is followed, as the kernel does.
    ASSERT_TRUE(QFile::remove(target));
    const QString own = Dir.filePath(QStringLiteral("vlastny.pdf"));
    ASSERT_TRUE(QFile::link(own, target));
    EXPECT_EQ(WriteBytesWhole(target, "new"), QString());
    EXPECT_EQ(Read(own), QByteArray("new"));
    EXPECT_TRUE(QFileInfo(target).isSymLink());
}

// A private folder a killed write left beside the file goes at the next
// write of the file, when it is older than any write; a newer one (a write
// of another program may be under way) and other files stay.
TEST_F(WholeFile, APrivateFolderAKilledWriteLeftGoesAtTheNextWrite)
{
    const QString target = Dir.filePath(QStringLiteral("zostava.xlsx"));
    const QString old = target + QStringLiteral(".tmp.k2m9q1"), recent = target + QStringLiteral(".tmp.p4z7w2");
    for (const QString &folder : {old, recent}) {
        ASSERT_TRUE(QDir().mkdir(folder));
        Put(folder + QStringLiteral("/zostava.xlsx"), "part");
    }
    Put(Dir.filePath(QStringLiteral("zostava.xlsx.txt")), "kept");
    AgeTwoHours(old);
    EXPECT_EQ(WriteBytesWhole(target, "new"), QString());
    EXPECT_EQ(EntriesOf(Dir.path()),
              (QStringList{QStringLiteral("zostava.xlsx"), QStringLiteral("zostava.xlsx.tmp.p4z7w2"),
                           QStringLiteral("zostava.xlsx.txt")}));
}

// In a sticky folder the rename over another user's file is refused: the
// message says that, not that the folder cannot be written (it could: the
// private folder was made in it). Run as another user, for whom the
// running user's file is another user's.
TEST_F(WholeFile, ARenameOverAnotherUsersFileInAStickyFolderIsToldSo)
{
    if (!CanActAsOtherUser())
        GTEST_SKIP() << "only the root user can act as another user";
    const QString sticky = StickyFolderForEveryone();
    ASSERT_FALSE(sticky.isEmpty());
    const QString target = sticky + QStringLiteral("/zostava.pdf");
    Put(target, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0666), 0);
    const QString expected =
        QStringLiteral("Súbor patrí inému používateľovi a adresár dovoľuje nahradiť ho len jemu.") + KKept;
    // The child tells whether the text was the one expected.
    const int told = AsOtherUser([&] { return WriteBytesWhole(target, "new") == expected ? 0 : 1; });
    EXPECT_EQ(told, 0);
    EXPECT_EQ(Read(target), QByteArray("old"));
    EXPECT_EQ(EntriesOf(sticky), QStringList{QStringLiteral("zostava.pdf")});
}

TEST(WholeFileTexts, EveryCauseInSlovak)
{
    EXPECT_EQ(FileWriteErrorText(ENOSPC), QStringLiteral("Na disku nie je dostatok miesta."));
    EXPECT_EQ(FileWriteErrorText(EACCES), QStringLiteral("Do adresára nie je možné zapisovať."));
    EXPECT_EQ(FileWriteErrorText(EROFS), QStringLiteral("Do adresára nie je možné zapisovať."));
    EXPECT_EQ(FileWriteErrorText(ENOENT), QStringLiteral("Adresár neexistuje."));
    EXPECT_EQ(FileWriteErrorText(EISDIR), QStringLiteral("Pod týmto názvom je adresár, nie súbor."));
    EXPECT_EQ(FileWriteErrorText(EIO), QStringLiteral("Počas zápisu nastala chyba."));
}

// A write killed on the way leaves its temporary file or its private
// folder; the next one into the folder removes those of its kind that are
// the running user's and older than any write, and no other file: not
// another user's (in a folder shared with them), not one so new that a
// write of another instance may still be under way.
TEST_F(WholeFile, StaleTemporaryFilesOfTheKindAreRemoved)
{
    const bool otherUser = CanActAsOtherUser();
    const struct {
        const char *Name;
        bool Folder; // a private folder holding its temporary file
        bool Own;
        bool Old;
        bool Removed;
    } cases[] = {
        {"IPZ_ABCDE12345_101214.txt.tmp", false, true, true, true},
        {"IPZ_X_101201.txt.tmp", false, true, true, true},
        {"IPZ_X_101202.txt.tmp.aB3xY9", false, true, true, true},
        {"IPZ_X_101203.txt.tmp.k2m9q1", true, true, true, true},
        {"IPZ_X_101204.txt.tmp", false, true, false, false},
        {"IPZ_X_101205.txt.tmp.p4z7w2", true, true, false, false},
        {"IPZ_3.txt.tmp", false, false, true, false},
        {"IPZ_4.txt.tmp.m5n6b7", true, false, true, false},
        {"IPZ_ABCDE12345_101214.txt", false, true, true, false},
        {"report.pdf.tmp", false, true, true, false},
        {"IPZ_notes.doc.tmp", false, true, true, false},
        {"IPZ_A.txt.tmpx", false, true, true, false},
    };
    const QString folder = otherUser ? SharedFolderForEveryone() : Dir.path();
    ASSERT_FALSE(folder.isEmpty());
    QStringList kept;
    for (const auto &c : cases) {
        if (!c.Own && !otherUser)
            continue;
        const QString name = QString::fromLatin1(c.Name), path = folder + QLatin1Char('/') + name;
        if (c.Folder) {
            ASSERT_TRUE(QDir().mkdir(path));
            Put(path + QLatin1Char('/') + name.left(name.indexOf(QStringLiteral(".tmp"))), "x");
        } else {
            Put(path, "x");
        }
        if (!c.Own) {
            ASSERT_TRUE(GiveToOtherUser(path));
        }
        if (c.Old)
            AgeTwoHours(path);
        if (!c.Removed)
            kept << name;
    }
    RemoveTemporaryFilesOf(folder, QStringLiteral("IPZ_*.txt"));
    kept.sort(Qt::CaseInsensitive);
    EXPECT_EQ(EntriesOf(folder), kept);
}

// Another user who may rename entries of the folder (everyone may write it,
// it is not sticky) puts a symbolic link to another folder of the user's in
// place of a leftover private folder between its check and its removal:
// nothing of that folder goes, nor the link; the leftover goes with what it
// held from where it was moved to.
TEST_F(WholeFile, ALinkPutInPlaceOfALeftoverIsNotFollowed)
{
    if (!CanActAsOtherUser())
        GTEST_SKIP() << "only the root user can act as another user";
    const QString shared = SharedFolderForEveryone();
    ASSERT_FALSE(shared.isEmpty());
    const QString leftover = shared + QStringLiteral("/zostava.xlsx.tmp.k2m9q1");
    ASSERT_TRUE(QDir().mkdir(leftover));
    Put(leftover + QStringLiteral("/zostava.xlsx"), "part");
    const QString own = Dir.filePath(QStringLiteral("vlastne"));
    ASSERT_TRUE(QDir().mkdir(own));
    const QStringList files = {QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("zostava.xlsx")};
    for (const QString &name : files)
        Put(own + QLatin1Char('/') + name, "kept");
    int attack = -2;
    RemoveLeftTemporary(leftover, [&](const QString &path) { attack = MoveAwayAsOtherUser(path, own); });
    EXPECT_EQ(attack, 0);
    EXPECT_EQ(EntriesOf(own), files);
    EXPECT_EQ(EntriesOf(shared), QStringList{QStringLiteral("zostava.xlsx.tmp.k2m9q1")});
    EXPECT_TRUE(QFileInfo(leftover).isSymLink());
}

// A copy is written under the name its caller gave and under no other: a
// watcher that lists the folder all through the copy, and the copy's own
// progress, see the source and the target alone.
TEST_F(WholeFile, ACopyWritesNoFileButItsTarget)
{
    const QString source = Dir.filePath(QStringLiteral("Dom.d11"));
    const QString target = Dir.filePath(QStringLiteral("Dom.d12.tmp"));
    QByteArray bytes(48 * 1024 * 1024, '\0');
    for (qsizetype i = 0; i < bytes.size(); i += 4096)
        bytes[i] = char(i / 4096);
    Put(source, bytes);
    const QFile::Permissions shared = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup;
    ASSERT_TRUE(QFile::setPermissions(source, shared));
    const QStringList known = {QStringLiteral("Dom.d11"), QStringLiteral("Dom.d12.tmp")};

    std::atomic<bool> copying{true};
    QStringList seen;
    std::thread watcher([&] {
        while (copying)
            for (const QString &name : Files(Dir.path()))
                if (!known.contains(name) && !seen.contains(name))
                    seen << name;
    });
    std::vector<qint64> progress;
    const int error = CopyFileFlushed(source, target, [&](qint64 copied, qint64 total) {
        EXPECT_EQ(total, bytes.size());
        progress.push_back(copied);
        EXPECT_EQ(Files(Dir.path()), known);
    });
    copying = false;
    watcher.join();

    EXPECT_EQ(error, 0);
    EXPECT_TRUE(seen.isEmpty()) << seen.join(QLatin1Char(' ')).toStdString();
    ASSERT_GT(progress.size(), 1u) << "copied in chunks";
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), bytes.size());
    EXPECT_TRUE(Read(target) == bytes);
    const QFile::Permissions ofTheUser = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    EXPECT_EQ(QFile::permissions(target) & ~ofTheUser, shared) << "the source's, whatever the umask";
}

TEST_F(WholeFile, AFailedCopyLeavesNoFileAndTellsAFullDisk)
{
    const QString source = Dir.filePath(QStringLiteral("Dom.d11"));
    Put(source, QByteArray(256 * 1024, 'x'));
    const QString target = Dir.filePath(QStringLiteral("Dom.d12.tmp"));
    EXPECT_EQ(CopyFileFlushed(source, target, {}, FullDiskFault()), ENOSPC);
    EXPECT_EQ(Files(Dir.path()), QStringList{QStringLiteral("Dom.d11")});

    const QString folder = Dir.filePath(QStringLiteral("full"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const TSmallMount mount(folder, "size=64k");
    if (!mount.Mounted())
        GTEST_SKIP() << "no small file system can be mounted here";
    EXPECT_EQ(CopyFileFlushed(source, folder + QStringLiteral("/Dom.d12.tmp")), ENOSPC);
    EXPECT_TRUE(Files(folder).isEmpty());
}
