// An engine that stopped by an internal error (a damaged page it met) is
// told to the program once, with the engine's words, wherever they reach
// it: a failed statement, and the connections after it.

#include "db/engine/EngineStop.h"
#include "ChildRole.h"
#include "DamagedDatabases.h"
#include "TestDatabase.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/trial/TriedFiles.h"
#include "db/trial/WholeDatabaseRead.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// A process whose engine is given a damaged file untried: it reads the
// file twice. Prints how often the program was told and whether the words
// told a stopped engine.
int ReadDamagedUntried(const QStringList &arguments)
{
    const TRoleApplication application;
    TrustEveryDatabaseFile();
    int told = 0;
    QString words;
    OnEngineStopped([&](const QString &engineText) {
        ++told;
        words = engineText;
    });
    TDatabase db(QStringLiteral("stopped"));
    db.SetDatabaseName(arguments.front());
    if (!db.Connect())
        return 1;
    for (int time = 0; time < 2; ++time) {
        try {
            ReadWholeDatabase(db);
        } catch (const TDbError &) {
        }
    }
    std::printf("%d\n%d\n", told, IsEngineStopped(words) ? 1 : 0);
    return 0;
}
const bool KReadDamagedRegistered = RegisterChildRole(QStringLiteral("read-damaged-untried"), ReadDamagedUntried);

} // namespace

TEST(EngineStop, TheEnginesWordsOfAnInternalErrorTellAStoppedEngine)
{
    const struct {
        const char *Words;
        bool Stopped;
    } cases[] = {
        {"internal Firebird consistency check (wrong page type (165), file: cch.cpp line: 4156)", true},
        {"can't continue after bugcheck", true},
        {"Database: /x.d26\n\tbugcheck during scan of table 128", true},
        {"database file appears corrupt ()", false},
        {"violation of PRIMARY or UNIQUE KEY constraint \"PK_ROOMS\"", false},
        {"lock time-out on wait transaction", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsEngineStopped(QString::fromUtf8(c.Words)), c.Stopped) << c.Words;
}

// Given a record whose length on its page is far too short, the engine
// stops while it reads it: the program is told once, however often the
// engine's words say so after.
TEST(EngineStop, AStoppedEngineIsToldOnceWhereItsWordsReachTheProgram)
{
    TTestDatabase db(QStringLiteral("Dom.d12"));
    db.Exec({"create table Rows_ (RowId integer not null primary key, Name varchar(60))",
             "execute block as declare i integer = 0; begin while (i < 5000) do begin"
             " insert into Rows_ values (:i, 'Vlastník č. ' || :i); i = i + 1; end end"});
    db.Dm().Disconnect();
    const QByteArray good = ReadFileBytes(db.Path());
    const int page = PageSizeOf(good);
    // The last data page of the rows (a table of the program's own: its
    // number at byte 20 from 128 on) gives its first record (its line's
    // length at byte 26) three bytes.
    constexpr char KDataPage = 5;
    qsizetype last = 0;
    for (qsizetype number = 4; number < good.size() / page; ++number)
        if (good[number * page] == KDataPage && PageInUse(good, number) &&
            LittleEndianAt(good, number * page + 20, 2) >= 128 && LittleEndianAt(good, number * page + 22, 2) > 0)
            last = number;
    ASSERT_GT(last, 0);
    const QString damaged = QDir(db.Folder()).filePath(QStringLiteral("Blok.d12"));
    ASSERT_TRUE(WriteFileBytes(damaged, WithBytesAt(good, last * page + 26, LittleEndianBytes(3, 2))));

    QProcess child;
    ASSERT_TRUE(KReadDamagedRegistered && StartInRole(child, QStringLiteral("read-damaged-untried"), {damaged}));
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              QStringList({"1", "1"}));
}
