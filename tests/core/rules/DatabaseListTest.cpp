#include "core/rules/DatabaseList.h"

#include "DamagedDatabases.h"
#include "ProcessorTime.h"
#include "SmallMount.h"
#include "TestDatabase.h"
#include "db/trial/DatabaseHeader.h"
#include "db/trial/DatabaseTrial.h"
#include "db/trial/TrialWatch.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void Touch(const QString &path, const QByteArray &content = "x")
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

TEST(DatabaseList, ListsDatabaseFilesByNameThenNewestYear)
{
    QTemporaryDir dir;
    for (const char *name :
         {"dom.d10", "Dom.d12", "Abc.d99", "Abc.d01", "Dom.dxy", "Dom.d1x", "Dom.zip", "Dom.b12", "Caps.D11"})
        Touch(dir.filePath(name));
    QDir(dir.path()).mkdir("Folder.d11");

    std::vector<TDatabaseInfo> list;
    ListDatabases(dir.path(), &list, TDatabaseNames::Skip);
    std::vector<QString> names;
    for (const TDatabaseInfo &info : list)
        names.push_back(DatabaseFileNameOf(info));
    EXPECT_EQ(names, (std::vector<QString>{"Abc.d01", "Abc.d99", "Caps.D11", "Dom.d12", "dom.d10"}));
    EXPECT_EQ(list[1].Year, 1999);
    EXPECT_EQ(list[2].Year, 2011);
    // The file keeps its own name, the case of its extension too.
    EXPECT_EQ(DatabaseFilePath(dir.path(), list[2]), dir.path() + "/Caps.D11");
    EXPECT_EQ(DatabaseFilePath(dir.path(), list[3]), dir.path() + "/Dom.d12");

    TDatabaseInfo selected;
    EXPECT_TRUE(SelectByName(list, "Dom.d12", &selected));
    EXPECT_EQ(selected.Year, 2012);
    EXPECT_FALSE(SelectByName(list, "dom.d12", &selected));
    EXPECT_TRUE(SelectByName(list, "Caps.D11", &selected));
    EXPECT_EQ(selected.Extension, ".D11");
    EXPECT_FALSE(SelectByName(list, "", &selected));
}

TEST(DatabaseList, ReadsTheAssociationNameFromEachFile)
{
    TTestDatabase db(QStringLiteral("Dom.d12"));
    db.Exec({"create table Foc (FocId integer not null primary key, Name varchar(40))",
             "insert into Foc (FocId, Name) values (1, 'Spoločenstvo Dom')"});
    Touch(QFileInfo(db.Path()).dir().filePath("Zly.d11"), "not a database");

    std::vector<TDatabaseInfo> list;
    ListDatabases(db.Folder(), &list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Name, "Spoločenstvo Dom");
    EXPECT_EQ(list[1].Name, "Zly"); // unreadable: its file name stands in
    EXPECT_TRUE(list[1].Damaged);
    EXPECT_FALSE(list[0].Damaged);
    EXPECT_TRUE(dmDBGlobal->IsConnected());

    // Reading the name is no change of the file: its time stays, so the
    // backup of changed databases passes it by.
    dmDBGlobal->Disconnect();
    const QDateTime before = QDateTime::currentDateTime().addSecs(-3600);
    {
        QFile file(db.Path());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_TRUE(file.setFileTime(before, QFileDevice::FileModificationTime));
    }
    ListDatabases(db.Folder(), &list);
    EXPECT_EQ(list[0].Name, "Spoločenstvo Dom");
    EXPECT_EQ(QFileInfo(db.Path()).lastModified(), before);
}

// Every damage that once hung or crashed the program's start, beside a
// good file: each is listed damaged, under its file name, within the
// trials' limits, never attached in this process; the good file is named as
// stored.
TEST(DatabaseList, EveryFileThatWouldStopTheEngineIsListedDamaged)
{
    TTestDatabase db(QStringLiteral("Dom.d12"));
    db.Exec({"create table Foc (FocId integer not null primary key, Name varchar(40))",
             "insert into Foc (FocId, Name) values (1, 'Spoločenstvo Dom')"});
    dmDBGlobal->Disconnect();
    const QByteArray good = ReadFileBytes(db.Path());
    const std::vector<TDamagedDatabase> damages = StoppingDamages(good);
    for (size_t i = 0; i < damages.size(); ++i)
        ASSERT_TRUE(
            WriteFileBytes(QDir(db.Folder()).filePath(QStringLiteral("Blok%1.d11").arg(i)), damages[i].Of(good)));

    const TWorkClock trials;
    std::vector<TDatabaseInfo> list;
    ListDatabases(db.Folder(), &list);
    // Each trial stopped within its limit of work (here well within it:
    // these damages stop the engine at once or make it loop in its cache
    // till the watch stops it), counted as the watch counts it, in processor
    // time: a busy machine makes the listing take longer, not the trials
    // work more. A trial stopped for standing still used none.
    const TTrialWatch watch(TTrialLimits(), good.size());
    EXPECT_LT(trials.ChildrenMilliseconds(), qint64(damages.size()) * (watch.WorkLimitMilliseconds() + 1000));
    ASSERT_EQ(list.size(), damages.size() + 1);
    for (size_t i = 0; i < damages.size(); ++i) {
        SCOPED_TRACE(damages[i].What.toStdString());
        EXPECT_EQ(list[i].Name, QStringLiteral("Blok%1").arg(i));
        EXPECT_TRUE(list[i].Damaged);
        EXPECT_TRUE(list[i].Cause.startsWith(QString::fromUtf8(KDatabaseFileDamaged))) << list[i].Cause.toStdString();
    }
    EXPECT_EQ(list.back().Name, "Spoločenstvo Dom");
    EXPECT_FALSE(list.back().Damaged);
    EXPECT_TRUE(list.back().Cause.isEmpty());
}

// A year that may not be opened now for a cause outside it (here a disk
// that cannot be written) is listed with the Slovak sentence of that cause,
// never with the engine's or the system's words, which belong under the
// details of the message that opening it shows.
TEST(DatabaseList, AYearNotToBeOpenedNowCarriesTheSlovakCauseAlone)
{
    TTestDatabase db(QStringLiteral("Dom.d12"));
    db.Exec({"create table Foc (FocId integer not null primary key, Name varchar(40))",
             "insert into Foc (FocId, Name) values (1, 'Spoločenstvo Dom')"});
    dmDBGlobal->Disconnect();
    const QByteArray good = ReadFileBytes(db.Path());
    const QString disk = db.Folder() + QStringLiteral("/Zdielane");
    ASSERT_TRUE(QDir().mkdir(disk));
    const TSmallMount mount(disk, "size=8m");
    if (!mount.Mounted())
        GTEST_SKIP() << "only the root user can mount a disk";
    ASSERT_TRUE(WriteFileBytes(disk + QStringLiteral("/Dom.d11"), good));
    ASSERT_TRUE(mount.MakeReadOnly("size=8m"));

    std::vector<TDatabaseInfo> list;
    ListDatabases(disk, &list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FALSE(list[0].Damaged);
    EXPECT_EQ(list[0].Cause, QStringLiteral("Do súboru databázy nie je možné zapisovať: súbor, jeho adresár alebo "
                                            "disk je určený len na čítanie."));
}
