// A year of another user of the machine that this user may write (a shared
// folder, the file open to everyone or to a group they share) is listed and
// opens as its owner's does. A trial never writes the year, whoever runs
// it: its time stays where it was, so that each user tries it once after
// each change of it and no user's trial makes the other's try it again, nor
// a backup take it as changed.

#include "ChildRole.h"
#include "OtherUser.h"
#include "SoundDatabase.h"
#include "db/Database.h"
#include "db/trial/DatabaseProbe.h"
#include "db/trial/FileState.h"
#include "db/trial/TriedFiles.h"
#include "tests/support/BusyMachineWait.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A start of the program by the other user, its verdicts kept in the
// memory given: lists the year (its verdict and cause, and whether it was
// known or tried now, a line each), and with "open" opens it then ("opened"
// or the cause).
int StartAsOtherUserRole(const QStringList &arguments)
{
    const TRoleApplication application;
    KeepTriedFilesIn(arguments[0]);
    const QString &file = arguments[1];
    const bool known = IsTriedDatabaseFile(file);
    const TDatabaseVerdict listed = ProbeDatabaseFile(file, {});
    std::printf("%d\n%s\n%s\n", static_cast<int>(listed.Verdict), listed.Cause.toUtf8().constData(),
                known ? "known" : "tried");
    if (arguments.size() > 2) {
        TDatabase year(QStringLiteral("year"));
        year.SetDatabaseName(file);
        const bool opened = year.Connect();
        std::printf("%s\n", opened ? "opened" : year.LastError().toUtf8().constData());
        year.Disconnect();
    }
    return 0;
}
const bool KStartRegistered = RegisterChildRole(QStringLiteral("start-as-other-user"), StartAsOtherUserRole);

// The lines the other user's start printed.
QStringList StartedAsOtherUser(const QStringList &arguments)
{
    QProcess child;
    StartAsOtherUser(child);
    if (!KStartRegistered || !StartInRole(child, QStringLiteral("start-as-other-user"), arguments) ||
        !child.waitForFinished(KBusyMachineWaitMs))
        return {};
    return QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'));
}

bool Owned(const QString &path, uid_t owner, gid_t group, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    return ::chown(name.constData(), owner, group) == 0 && ::chmod(name.constData(), mode) == 0;
}

} // namespace

TEST(OtherUsersYear, IsListedAndOpensAsItsOwnersDoes)
{
    if (!CanActAsOtherUser())
        GTEST_SKIP() << "only the root user can act as another";
    TTestDatabase db(QStringLiteral("Dom.d12"));
    const QByteArray good = GoodDatabaseBytes(db);
    ASSERT_TRUE(Owned(db.Folder(), 0, 0, 0755));
    // The other user's own cache, where their starts keep their verdicts.
    const QString cache = db.Folder() + QStringLiteral("/cache");
    ASSERT_TRUE(QDir().mkpath(cache) && Owned(cache, KOtherUser, KOtherUser, 0700));
    constexpr uid_t KDaemon = 1; // a third user of the machine
    const struct {
        const char *What;
        uid_t FolderOwner;
        mode_t FolderMode;
        uid_t FileOwner;
        mode_t FileMode;
    } cases[] = {
        {"a shared folder, the file open to everyone", 0, 0755, 0, 0666},
        {"a folder and a file of a group both users share", 0, 0770, 0, 0660},
        {"another user's file in a folder of a group both share", KDaemon, 0770, KDaemon, 0660},
    };
    int at = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        const QString folder = db.Folder() + QStringLiteral("/Data%1").arg(++at);
        const QString file = folder + QStringLiteral("/Dom.d11");
        const QString memory = cache + QStringLiteral("/tried-files-%1").arg(at);
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(WriteFileBytes(file, good));
        ASSERT_TRUE(Owned(folder, c.FolderOwner, KOtherUser, c.FolderMode));
        ASSERT_TRUE(Owned(file, c.FileOwner, KOtherUser, c.FileMode));

        TFileState before;
        ASSERT_TRUE(ReadFileState(file, &before));
        // This user lists it first: the other user's trial after it leaves
        // it as this one found it.
        ASSERT_EQ(ProbeDatabaseFile(file, {}).Verdict, TFileVerdict::Good);
        const QStringList first = StartedAsOtherUser({memory, file});
        ASSERT_GE(first.size(), 3) << first.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(first[0].toInt(), static_cast<int>(TFileVerdict::Good)) << first[1].toStdString();
        EXPECT_EQ(first[2], QStringLiteral("tried"));
        TFileState tried;
        ASSERT_TRUE(ReadFileState(file, &tried));
        EXPECT_TRUE(tried == before) << "the other user's trial moved the file's time";
        EXPECT_TRUE(IsTriedDatabaseFile(file)) << "this user would try it again";
        // The next start lists it from its kept verdict, after this user
        // listed it again.
        ASSERT_EQ(ProbeDatabaseFile(file, {}).Verdict, TFileVerdict::Good);
        const QStringList next = StartedAsOtherUser({memory, file});
        ASSERT_GE(next.size(), 3) << next.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(next[0].toInt(), static_cast<int>(TFileVerdict::Good)) << next[1].toStdString();
        EXPECT_EQ(next[2], QStringLiteral("known"));
        TFileState listed;
        ASSERT_TRUE(ReadFileState(file, &listed));
        EXPECT_TRUE(listed == before) << "a start moved the file's time";
        const QStringList opened = StartedAsOtherUser({memory, file, QStringLiteral("open")});
        ASSERT_GE(opened.size(), 4) << opened.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(opened[3], QStringLiteral("opened"));
    }
}
