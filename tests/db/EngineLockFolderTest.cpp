// The engine of every program of ours keeps its locks in a folder of the
// user's own, which no other user may enter; a folder that is not safe
// refuses the engine with a Slovak reason, and nothing is written there.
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
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A program of ours in another process: connects the database file of its
// first argument; 0 when it could, else 1 with the reason on its output.
int ConnectDatabaseFile(const QStringList &arguments)
{
    const TRoleApplication application;
    TDatabase database(QStringLiteral("lock-folder"));
    database.SetDatabaseName(arguments.value(0));
    if (database.Connect())
        return 0;
    std::fputs(database.LastError().toUtf8().constData(), stdout);
    return 1;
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
    const auto path = [&dir](const char *name) { return dir.filePath(QString::fromLatin1(name)); };
    ASSERT_TRUE(MakeFolder(path("private"), 0700));
    ASSERT_TRUE(MakeFolder(path("open"), 0755));
    ASSERT_TRUE(MakeFolder(path("group"), 0770));
    ASSERT_TRUE(QFile::link(path("private"), path("link")));
    QFile file(path("file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString inRuntime = path("private") + QStringLiteral("/firebird");
    const QString inTemporary = QDir::tempPath() + QLatin1Char('/') + OwnFolderName();
    struct TCase {
        QString Runtime;
        QString Folder;
    };
    std::vector<TCase> cases = {
        {path("private"), inRuntime},   {path("private") + QLatin1Char('/'), inRuntime},
        {path("open"), inTemporary},    {path("group"), inTemporary},
        {path("link"), inTemporary},    {path("file"), inTemporary},
        {path("missing"), inTemporary}, {QStringLiteral("relative/runtime"), inTemporary},
        {QString(), inTemporary},
    };
    if (CanActAsOtherUser()) {
        ASSERT_TRUE(MakeFolder(path("other"), 0700));
        ASSERT_EQ(::chown(QFile::encodeName(path("other")).constData(), KOtherUser, KOtherUser), 0);
        cases.push_back({path("other"), inTemporary});
    }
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
    const auto path = [&dir](const char *name) { return dir.filePath(QString::fromLatin1(name)); };
    ASSERT_TRUE(MakeFolder(path("own"), 0700));
    ASSERT_TRUE(MakeFolder(path("group"), 0770));
    ASSERT_TRUE(MakeFolder(path("everyone"), 0777));
    ASSERT_TRUE(QFile::link(path("own"), path("link")));
    QFile file(path("file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const struct {
        QString Folder;
        QString Reason;
    } cases[] = {
        {path("own"), QString()},
        {path("group"), QStringLiteral("je prístupný aj iným používateľom; program ho nepoužije.")},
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
        ASSERT_TRUE(MakeFolder(path("other"), 0700));
        ASSERT_EQ(::chown(QFile::encodeName(path("other")).constData(), KOtherUser, KOtherUser), 0);
        EXPECT_EQ(EngineLockFolderDamage(path("other")),
                  QStringLiteral("Priečinok zámkov databázy %1 patrí inému používateľovi; program ho nepoužije.")
                      .arg(path("other")));
    }
}

// A program started afresh in a temporary folder where its lock folder's
// name is taken: it refuses to run the engine and says why, or (an
// inherited folder of another user's) makes its own and connects.
class EngineLockFolderStart : public testing::Test {
protected:
    QTemporaryDir Temporary;
    QTemporaryDir Elsewhere;
    QString Database;
    QString OwnFolder;

    void SetUp() override
    {
        ASSERT_TRUE(KLockFolderRoleRegistered);
        TTestDatabase db;
        Database = Elsewhere.filePath(QStringLiteral("Dom.d26"));
        db.Dm().Disconnect();
        ASSERT_TRUE(QFile::copy(db.Path(), Database));
        OwnFolder = Temporary.filePath(OwnFolderName());
    }

    // Runs the program with the temporary folder, no runtime folder and the
    // inherited lock folder given; its exit code and output.
    std::pair<int, QString> Connect(const QString &inherited = QString())
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), Temporary.path());
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        environment.remove(QStringLiteral("FIREBIRD_LOCK"));
        if (!inherited.isEmpty())
            environment.insert(QStringLiteral("FIREBIRD_LOCK"), inherited);
        child.setProcessEnvironment(environment);
        if (!StartInRole(child, QStringLiteral("connect-database-file"), {Database}) || !child.waitForFinished(60000))
            return {-1, QString()};
        return {child.exitCode(), QString::fromUtf8(child.readAllStandardOutput())};
    }
};

TEST_F(EngineLockFolderStart, ALockFolderThatIsNotSafeRefusesTheEngine)
{
    const QString planted = Elsewhere.filePath(QStringLiteral("planted"));
    ASSERT_TRUE(MakeFolder(planted, 0700));
    const struct {
        const char *Kind;
        std::function<bool()> Plant;
        QString Reason;
    } cases[] = {
        {"link", [&] { return QFile::link(planted, OwnFolder); },
         QStringLiteral("je odkaz, nie priečinok; program ho nepoužije.")},
        {"open", [&] { return MakeFolder(OwnFolder, 0777); },
         QStringLiteral("je prístupný aj iným používateľom; program ho nepoužije.")},
        {"file",
         [&] {
             QFile file(OwnFolder);
             return file.open(QIODevice::WriteOnly);
         },
         QStringLiteral("nie je priečinok.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Kind);
        ASSERT_TRUE(c.Plant());
        const auto [code, output] = Connect();
        EXPECT_EQ(code, 1);
        EXPECT_EQ(output, QStringLiteral("Priečinok zámkov databázy %1 %2").arg(OwnFolder, c.Reason));
        EXPECT_TRUE(QDir(planted).isEmpty());
        EXPECT_TRUE(QFile::remove(OwnFolder) || QDir(OwnFolder).removeRecursively());
    }
}

TEST_F(EngineLockFolderStart, AnInheritedFolderOfTheUsersOwnIsKeptAnotherIsNot)
{
    const QString inherited = Elsewhere.filePath(QStringLiteral("inherited"));
    ASSERT_TRUE(MakeFolder(inherited, 0700));
    EXPECT_EQ(Connect(inherited).first, 0);
    EXPECT_TRUE(QFile::exists(inherited + QStringLiteral("/fb_init")));
    EXPECT_FALSE(QFile::exists(OwnFolder));

    ASSERT_TRUE(MakeFolder(inherited, 0770));
    EXPECT_EQ(Connect(inherited).first, 0);
    EXPECT_TRUE(QFile::exists(OwnFolder + QStringLiteral("/fb_init")));
    EXPECT_EQ(EngineLockFolderDamage(OwnFolder), QString());
}
