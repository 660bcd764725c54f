// A database that was only looked at keeps its file's modification time;
// one whose records changed shows the change in it.

#include "TestDatabase.h"
#include "db/Database.h"
#include "db/SqlQuery.h"
#include "db/Transaction.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

void SetFileTime(const QString &path, const QDateTime &time)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

} // namespace

TEST(DatabaseFileTime, OnlyAChangeOfRecordsMovesTheFilesTime)
{
    const struct {
        const char *statement; // run in a unit of work of its own, or a select when empty
        bool moves;
    } cases[] = {
        {"", false},
        {"insert into T (Id) values (2)", true},
        {"update T set Id = Id + 1", true},
        {"delete from T", true},
        {"create table U (Id integer)", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.statement);
        TTestDatabase db(QStringLiteral("Dom.d12"));
        db.Exec({"create table T (Id integer)", "insert into T (Id) values (1)"});
        db.Dm().Disconnect();
        const QDateTime before = QDateTime::currentDateTime().addSecs(-3600);
        SetFileTime(db.Path(), before);

        TDatabase database(QStringLiteral("look"));
        database.SetDatabaseName(db.Path());
        ASSERT_TRUE(database.Connect()) << database.LastError().toStdString();
        {
            TTransaction tr(&database);
            tr.StartTransaction();
            if (*c.statement == 0)
                SelectValue(tr, QStringLiteral("select count(*) from T"));
            else
                TSqlQuery(tr).ExecDirect(QString::fromLatin1(c.statement));
            tr.Commit();
        }
        database.Disconnect();
        EXPECT_EQ(QFileInfo(db.Path()).lastModified() != before, c.moves);
    }
}
