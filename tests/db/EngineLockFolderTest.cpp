// The engine of every program of ours keeps its locks in a folder of the
// user's own, which no other user may enter: where another user has taken
// its name in the temporary folder, a private folder beside it. A folder
// that cannot be made, or one in the runtime folder that is not safe,
// refuses the engine with a Slovak reason; nothing is written into what
// the program found in its way.
#include "ChildRole.h"
#include "OtherUser.h"
#include "ScopedVariable.h"
#include "TestDatabase.h"

#include "db/Database.h"
#include "db/engine/EngineLockFolder.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A program of ours in another process: connects the database file of its
// first argument; 0 with its engine's lock folder on its output when it
// could, else 1 with the reason.
int ConnectDatabaseFile(const QStringList &arguments)
{
    const TRoleApplication application;
    TDatabase database(QStringLiteral("lock-folder"));
    database.SetDatabaseName(arguments.value(0));
    const bool connected = database.Connect();
    const QByteArray said = connected ? qgetenv("FIREBIRD_LOCK") : database.LastError().toUtf8();
    std::fputs(said.constData(), stdout);
    return connected ? 0 : 1;
}
const bool KLockFolderRoleRegistered = RegisterChildRole(QStringLiteral("connect-database-file"), ConnectDatabaseFile);

QString OwnFolderName()
{
    return QStringLiteral("habitra-firebird-%1").arg(::geteuid());
}

bool MakeFolder(const QString &folder, mode_t mode)
{
    return QDir().mkpath(folder) && ::chmod(QFile::encodeName(folder).constData(), mode) == 0;
}

bool MakeFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// A folder of another user's, closed to all others (only the root user
// can make one).
bool MakeOtherUsersFolder(const QString &folder)
{
    return MakeFolder(folder, 0700) && ::chown(QFile::encodeName(folder).constData(), KOtherUser, KOtherUser) == 0;
}

// What may stand where the user's lock folder would be, put there by
// another user, who may write the temporary folder too.
enum class TTaken { Link, OpenFolder, File, OtherUsersFolder };

std::ostream &operator<<(std::ostream &out, TTaken taken)
{
    static const char *const KNames[] = {"a link", "a folder open to all", "a file", "another user's folder"};
    return out << KNames[static_cast<int>(taken)];
}

// Puts it at path (a link leads to leadsTo); false when it could not.
bool Take(TTaken taken, const QString &path, const QString &leadsTo)
{
    switch (taken) {
    case TTaken::Link:
        return QFile::link(leadsTo, path);
    case TTaken::OpenFolder:
        return MakeFolder(path, 0777);
    case TTaken::File:
        return MakeFile(path);
    case TTaken::OtherUsersFolder:
        return MakeOtherUsersFolder(path);
    }
    return false;
}

// In dir, a folder of each kind that a lock folder may be found as:
// "private" (the user's own, closed to others), "group", "readable" and
// "everyone" (open to others), "link" (to "private"), "file", and "other"
// (another user's) when the test's user can make one.
bool MakeEachKindIn(const QTemporaryDir &dir)
{
    const auto path = [&dir](const char *name) { return dir.filePath(QString::fromLatin1(name)); };
    return MakeFolder(path("private"), 0700) && MakeFolder(path("group"), 0770) && MakeFolder(path("readable"), 0755) &&
           MakeFolder(path("everyone"), 0777) && QFile::link(path("private"), path("link")) && MakeFile(path("file")) &&
           (!CanActAsOtherUser() || MakeOtherUsersFolder(path("other")));
}

// Every kind that the test's user can put somewhere.
std::vector<TTaken> TakenKinds()
{
    std::vector<TTaken> kinds = {TTaken::Link, TTaken::OpenFolder, TTaken::File};
    if (CanActAsOtherUser())
        kinds.push_back(TTaken::OtherUsersFolder);
    return kinds;
}

// The folders that a program is started with: its runtime folder, its
// inherited lock folder and its temporary folder (none where empty).
struct TStart {
    QString Runtime = QString();
    QString Inherited = QString();
    QString Temporary = QString();
};

} // namespace

TEST(EngineLockFolder, TheEngineKeepsItsLocksInAFolderOfTheUsersOwn)
{
    TTestDatabase db;
    const QString folder = qEnvironmentVariable("FIREBIRD_LOCK");
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_EQ(EngineLockFolderDamage(folder), QString());
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/fb_init")));
}

// The runtime folder holds the engine's folder only when it is the user's
// own and closed to others, as a lock folder must be; otherwise the
// temporary folder does, under a name of the user.
TEST(EngineLockFolder, TheRuntimeFolderWhenItIsTheUsersOwnElseTheTemporaryFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(MakeEachKindIn(dir));
    const auto path = [&dir](const char *name) { return dir.filePath(QString::fromLatin1(name)); };
    const QString inRuntime = path("private") + QStringLiteral("/firebird");
    const QString inTemporary = QDir::tempPath() + QLatin1Char('/') + OwnFolderName();
    struct TCase {
        QString Runtime;
        QString Folder;
    };
    std::vector<TCase> cases = {
        {path("private"), inRuntime},
        {path("private") + QLatin1Char('/'), inRuntime},
        {path("readable"), inTemporary},
        {path("group"), inTemporary},
        {path("everyone"), inTemporary},
        {path("link"), inTemporary},
        {path("file"), inTemporary},
        {path("missing"), inTemporary},
        {QStringLiteral("relative/runtime"), inTemporary},
        {QString(), inTemporary},
    };
    if (CanActAsOtherUser())
        cases.push_back({path("other"), inTemporary});
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Runtime.toStdString());
        const TScopedVariable runtime("XDG_RUNTIME_DIR", c.Runtime);
        EXPECT_EQ(OwnEngineLockFolder(), c.Folder);
        // The same check as that of a lock folder.
        if (QDir::isAbsolutePath(c.Runtime)) {
            EXPECT_EQ(EngineLockFolderDamage(c.Runtime).isEmpty(), c.Folder == inRuntime);
        }
    }
}

TEST(EngineLockFolder, AFolderThatIsNotSafeIsNamedWithItsReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(MakeEachKindIn(dir));
    const auto path = [&dir](const char *name) { return dir.filePath(QString::fromLatin1(name)); };
    const struct {
        QString Folder;
        QString Reason;
    } cases[] = {
        {path("private"), QString()},
        {path("group"), QStringLiteral("je prístupný aj iným používateľom; program ho nepoužije.")},
        {path("readable"), QStringLiteral("je prístupný aj iným používateľom; program ho nepoužije.")},
        {path("everyone"), QStringLiteral("je prístupný aj iným používateľom; program ho nepoužije.")},
        {path("link"), QStringLiteral("je odkaz, nie priečinok; program ho nepoužije.")},
        {path("file"), QStringLiteral("nie je priečinok.")},
        {path("missing"), QStringLiteral("sa nedá čítať: No such file or directory.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Folder.toStdString());
        const QString expected =
            c.Reason.isEmpty() ? QString() : QStringLiteral("Priečinok zámkov databázy %1 %2").arg(c.Folder, c.Reason);
        EXPECT_EQ(EngineLockFolderDamage(c.Folder), expected);
    }
    if (CanActAsOtherUser()) {
        EXPECT_EQ(EngineLockFolderDamage(path("other")),
                  QStringLiteral("Priečinok zámkov databázy %1 patrí inému používateľovi; program ho nepoužije.")
                      .arg(path("other")));
    }
}

// A program started afresh, with a temporary folder of its own (where the
// name of its usual lock folder may be taken), a runtime folder or none and
// an inherited lock folder or none.
class EngineLockFolderStart : public testing::Test {
protected:
    QTemporaryDir Temporary;
    QTemporaryDir Elsewhere;
    QTemporaryDir Runtime;
    QString Database;
    QString OwnFolder;
    // A private folder of the user's own that a link may lead to.
    QString Planted;

    void SetUp() override
    {
        ASSERT_TRUE(KLockFolderRoleRegistered);
        TTestDatabase db;
        Database = Elsewhere.filePath(QStringLiteral("Dom.d26"));
        db.Dm().Disconnect();
        ASSERT_TRUE(QFile::copy(db.Path(), Database));
        OwnFolder = Temporary.filePath(OwnFolderName());
        Planted = Elsewhere.filePath(QStringLiteral("planted"));
        ASSERT_TRUE(MakeFolder(Planted, 0700));
    }

    // Runs the program as started (in Temporary unless another temporary
    // folder is named); its exit code and output.
    std::pair<int, QString> Connect(const TStart &start = {})
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), start.Temporary.isEmpty() ? Temporary.path() : start.Temporary);
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        environment.remove(QStringLiteral("FIREBIRD_LOCK"));
        if (!start.Runtime.isEmpty())
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), start.Runtime);
        if (!start.Inherited.isEmpty())
            environment.insert(QStringLiteral("FIREBIRD_LOCK"), start.Inherited);
        child.setProcessEnvironment(environment);
        if (!StartInRole(child, QStringLiteral("connect-database-file"), {Database}) || !child.waitForFinished(60000))
            return {-1, QString()};
        return {child.exitCode(), QString::fromUtf8(child.readAllStandardOutput())};
    }

    // The entries of the temporary folder named as the private lock folders
    // of the user, in the order of their names.
    QStringList PrivateFolders() const
    {
        const QDir folder(Temporary.path());
        QStringList paths;
        for (const QString &name : folder.entryList({OwnFolderName() + QStringLiteral("-*")},
                                                    QDir::AllEntries | QDir::System | QDir::Hidden, QDir::Name))
            paths << folder.filePath(name);
        return paths;
    }
};

// Another user may take the name of the user's lock folder in the
// temporary folder first. Without a runtime folder the program then makes a
// private folder of its own there and goes on, and the next start takes it
// again; with one, the program keeps its locks there as ever. What was found
// under the name stays as it was, nothing written into it.
TEST_F(EngineLockFolderStart, AFolderTakenInTheTemporaryFolderGivesWayToAPrivateOne)
{
    const QString inRuntime = Runtime.path() + QStringLiteral("/firebird");
    for (const TTaken taken : TakenKinds())
        for (const bool withRuntime : {false, true}) {
            SCOPED_TRACE(testing::Message() << "taken by " << taken << (withRuntime ? ", a runtime folder" : ""));
            ASSERT_TRUE(Take(taken, OwnFolder, Planted));
            const auto [code, used] = Connect({.Runtime = withRuntime ? Runtime.path() : QString()});
            EXPECT_EQ(code, 0) << used.toStdString();
            const QStringList made = PrivateFolders();
            if (withRuntime) {
                EXPECT_EQ(used, inRuntime);
                EXPECT_TRUE(made.isEmpty());
            } else {
                ASSERT_EQ(made.size(), 1);
                EXPECT_EQ(used, made.front());
                EXPECT_EQ(EngineLockFolderDamage(used), QString());
                EXPECT_TRUE(QFile::exists(used + QStringLiteral("/fb_init")));
                EXPECT_EQ(Connect().second, used);
                EXPECT_EQ(PrivateFolders(), made);
            }
            EXPECT_NE(EngineLockFolderDamage(OwnFolder), QString());
            EXPECT_TRUE(QDir(OwnFolder).isEmpty());
            EXPECT_TRUE(QDir(Planted).isEmpty());
            for (const QString &path : made + QStringList{OwnFolder})
                EXPECT_TRUE(QFile::remove(path) || QDir(path).removeRecursively());
        }
}

// A private folder of an earlier start is taken again, so that they do not
// pile up over many starts, but only one that is still the user's own and
// private: never a link to one, one open to all, a file, another user's.
TEST_F(EngineLockFolderStart, AnEarlierPrivateFolderIsTakenAgainOnlyWhileItIsPrivate)
{
    ASSERT_TRUE(Take(TTaken::Link, OwnFolder, Planted));
    // Named to come before the private one in the order of names.
    QStringList earlier;
    for (const TTaken taken : TakenKinds()) {
        earlier << OwnFolder + QStringLiteral("-00000%1").arg(static_cast<int>(taken));
        ASSERT_TRUE(Take(taken, earlier.back(), Planted));
    }
    const QString own = OwnFolder + QStringLiteral("-00000z");
    ASSERT_TRUE(MakeFolder(own, 0700));

    const auto [code, used] = Connect();
    EXPECT_EQ(code, 0) << used.toStdString();
    EXPECT_EQ(used, own);
    EXPECT_TRUE(QFile::exists(own + QStringLiteral("/fb_init")));
    for (const QString &path : earlier + QStringList{Planted}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(QDir(path).isEmpty());
    }
    EXPECT_EQ(PrivateFolders(), earlier + QStringList{own});

    // Without it a new one is made, not one of the others.
    ASSERT_TRUE(QDir(own).removeRecursively());
    const QString made = Connect().second;
    EXPECT_FALSE(earlier.contains(made));
    EXPECT_TRUE(made.startsWith(OwnFolder + QLatin1Char('-')));
    EXPECT_EQ(EngineLockFolderDamage(made), QString());
}

// The program refuses to run the engine, and says why, where it cannot make
// its lock folder at all (the temporary folder is a file), or where the
// folder in the user's own runtime folder is not safe: nothing else but
// the user put it there. Nothing is written anywhere.
TEST_F(EngineLockFolderStart, ALockFolderThatCannotBeUsedRefusesTheEngine)
{
    const QString notAFolder = Elsewhere.filePath(QStringLiteral("temporary"));
    ASSERT_TRUE(MakeFile(notAFolder));
    const QString inRuntime = Runtime.path() + QStringLiteral("/firebird");
    const struct {
        const char *Kind;
        std::function<bool()> Plant;
        TStart Start;
        QString Folder;
        QString Reason;
    } cases[] = {
        {"temporary folder a file",
         [] { return true; },
         {.Temporary = notAFolder},
         notAFolder + QLatin1Char('/') + OwnFolderName(),
         QStringLiteral("sa nedá vytvoriť: %1.").arg(QString::fromLocal8Bit(std::strerror(ENOTDIR)))},
        {"link in the runtime folder",
         [&] { return Take(TTaken::Link, inRuntime, Planted); },
         {.Runtime = Runtime.path()},
         inRuntime,
         QStringLiteral("je odkaz, nie priečinok; program ho nepoužije.")},
        {"open in the runtime folder",
         [&] { return Take(TTaken::OpenFolder, inRuntime, Planted); },
         {.Runtime = Runtime.path()},
         inRuntime,
         QStringLiteral("je prístupný aj iným používateľom; program ho nepoužije.")},
        {"file in the runtime folder",
         [&] { return Take(TTaken::File, inRuntime, Planted); },
         {.Runtime = Runtime.path()},
         inRuntime,
         QStringLiteral("nie je priečinok.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Kind);
        ASSERT_TRUE(c.Plant());
        const auto [code, output] = Connect(c.Start);
        EXPECT_EQ(code, 1);
        EXPECT_EQ(output, QStringLiteral("Priečinok zámkov databázy %1 %2").arg(c.Folder, c.Reason));
        EXPECT_TRUE(QDir(Planted).isEmpty());
        EXPECT_TRUE(QDir(Temporary.path()).isEmpty());
        EXPECT_TRUE(QFile::remove(inRuntime) || QDir(inRuntime).removeRecursively() || !QFile::exists(inRuntime));
    }
}

TEST_F(EngineLockFolderStart, AnInheritedFolderOfTheUsersOwnIsKeptAnotherIsNot)
{
    const QString inherited = Elsewhere.filePath(QStringLiteral("inherited"));
    ASSERT_TRUE(MakeFolder(inherited, 0700));
    EXPECT_EQ(Connect({.Inherited = inherited}).first, 0);
    EXPECT_TRUE(QFile::exists(inherited + QStringLiteral("/fb_init")));
    EXPECT_FALSE(QFile::exists(OwnFolder));

    ASSERT_TRUE(MakeFolder(inherited, 0770));
    EXPECT_EQ(Connect({.Inherited = inherited}).first, 0);
    EXPECT_TRUE(QFile::exists(OwnFolder + QStringLiteral("/fb_init")));
    EXPECT_EQ(EngineLockFolderDamage(OwnFolder), QString());
}
