// A file is put in place of another only once it is on the disk.

#include "platform/files/DurableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void Write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// Records the flushes and renames for the life of the object.
struct TFlushLog {
    TFlushLog()
    {
        SetFlushListener([this](const QString &kind, const QString &path) {
            Events << kind + QLatin1Char(' ') + QDir::cleanPath(path);
        });
    }
    ~TFlushLog() { SetFlushListener({}); }
    QStringList Events;
};

} // namespace

TEST(DurableFile, TheNewFileAndItsFolderReachTheDiskBeforeTheRename)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("Dom.d12");
    const QString temp = UniqueTemporaryNameOf(target);
    Write(target, "old");
    Write(temp, "new");
    TFlushLog log;
    ASSERT_TRUE(MoveIntoPlace(temp, target));
    EXPECT_EQ(Read(target), "new");
    EXPECT_FALSE(QFile::exists(temp));
    const QString folder = QDir::cleanPath(dir.path());
    EXPECT_EQ(log.Events, (QStringList{"file " + temp, "folder " + folder, "rename " + target, "folder " + folder}));
}

TEST(DurableFile, AFailedRenameLeavesTheTargetAsItWas)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("Dom.d12");
    QDir().mkpath(target); // a folder stands where the file would go
    const QString temp = UniqueTemporaryNameOf(target);
    Write(temp, "new");
    EXPECT_FALSE(MoveIntoPlace(temp, target));
    EXPECT_TRUE(QFileInfo(target).isDir());
    EXPECT_EQ(Read(temp), "new");
}

// A symbolic link standing under the temporary name is not put in place
// (the upgrade's working copy has a name known beforehand): the target and
// the file the link leads to stay as they were.
TEST(DurableFile, ALinkInPlaceOfTheNewFileIsRefused)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("Dom.d12");
    const QString other = dir.filePath("other.txt");
    const QString temp = dir.filePath("Dom.d12.upg");
    Write(target, "old");
    Write(other, "another file");
    ASSERT_TRUE(QFile::link(other, temp));
    EXPECT_FALSE(MoveIntoPlace(temp, target));
    EXPECT_FALSE(QFileInfo(target).isSymLink());
    EXPECT_EQ(Read(target), "old");
    EXPECT_EQ(Read(other), "another file");
}

TEST(DurableFile, TemporaryNamesAreKnownByTheirEnding)
{
    const struct {
        const char *name;
        bool temporary;
    } cases[] = {
        {"Dom.d12.tmp", true},
        {"Dom  (05.02.2012_17.32.08)-a.z12.tmp.Ab3xY9", true},
        {"Dom  (05.02.2012_17.32.08)-a.z12.tmp.Ab3xY9.k2m9q1", true},
        {"Dom.d12", false},
        {"Dom.tmp.d12", false},
        {"Dom.d12.tmp.toolong", false},
        {"Dom.d12.tmpx", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsTemporaryName(QString::fromLatin1(c.name)), c.temporary) << c.name;
    // Each write's own name, beside its target and known as temporary.
    const QString first = UniqueTemporaryNameOf("/data/Dom.d12");
    EXPECT_TRUE(first.startsWith("/data/Dom.d12.tmp.")) << first.toStdString();
    EXPECT_TRUE(IsTemporaryName(first)) << first.toStdString();
    EXPECT_NE(UniqueTemporaryNameOf("/data/Dom.d12"), first);
}
