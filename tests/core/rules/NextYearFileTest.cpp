// The next year's file of a database is found as the chooser lists files,
// without regard to letter case, and only a database of the program counts
// as one, of whatever version (an older one, or a newer program's): a
// damaged file, a text or a pipe under that name is no next year.

#include "core/rules/DatabaseFileCheck.h"

#include "DamagedDatabases.h"
#include "TestDatabase.h"
#include "db/DBGlobal.h"
#include "db/schema/NewDatabase.h"
#include "db/trial/DatabaseHeader.h"
#include "db/upgrade/UpgradeSteps.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The bytes of a new database whose settings table stores the schema
// version.
QByteArray DatabaseOfVersion(const QString &folder, int version)
{
    const QString file = QDir(folder).filePath(QStringLiteral("Verzia.d11"));
    MakeNewDatabase(file, TBookkeeping::SingleEntry);
    {
        TdmDBGlobal dm;
        dm.SetDatabaseName(file);
        EXPECT_TRUE(dm.Connect());
        dm.SetSysInteger(QStringLiteral("DbVersion"), version);
        dm.Disconnect();
    }
    const QByteArray bytes = ReadFileBytes(file);
    QFile::remove(file);
    return bytes;
}

} // namespace

TEST(NextYearFile, OnlyADatabaseOfTheProgramIsTheNextYear)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QString year = QDir(folder).filePath(QStringLiteral("Dom.d11"));
    MakeNewDatabase(year, TBookkeeping::SingleEntry);
    const QByteArray database = ReadFileBytes(year);
    const QByteArray newer = DatabaseOfVersion(folder, RequiredDbVersion + 1);
    const QByteArray oldest = DatabaseOfVersion(folder, 3);
    const struct {
        const char *What;
        QString Name;
        QByteArray Bytes; // empty: a pipe
        TNextYearFile::TKind Kind;
        QString Damage; // the beginning of why it is none
    } cases[] = {
        {"a database", QStringLiteral("Dom.d12"), database, TNextYearFile::Database, QString()},
        {"its extension in capitals", QStringLiteral("Dom.D12"), database, TNextYearFile::Database, QString()},
        {"its name in other letters", QStringLiteral("DOM.d12"), database, TNextYearFile::Database, QString()},
        {"a newer program's database", QStringLiteral("Dom.d12"), newer, TNextYearFile::Database, QString()},
        {"a database of the oldest schema", QStringLiteral("Dom.d12"), oldest, TNextYearFile::Database, QString()},
        {"a text", QStringLiteral("Dom.d12"), QByteArray("Poznámky k roku 2012\r\n"), TNextYearFile::Other,
         QString::fromUtf8(KDatabaseFileDamaged)},
        {"a damaged database", QStringLiteral("Dom.d12"),
         WithBytesAt(database, DamagedDatabaseLayout::KPagesAt, LittleEndianBytes(0xFFFFFFFF, 4)), TNextYearFile::Other,
         QString::fromUtf8(KDatabaseFileDamaged)},
        {"a pipe", QStringLiteral("Dom.d12"), QByteArray(), TNextYearFile::None, QString()},
        {"the year after", QStringLiteral("Dom.d13"), database, TNextYearFile::None, QString()},
        {"another house", QStringLiteral("Blok.d12"), database, TNextYearFile::None, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        const QString path = QDir(folder).filePath(c.Name);
        if (c.Bytes.isEmpty()) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            ASSERT_TRUE(WriteFileBytes(path, c.Bytes));
        }
        const TNextYearFile next = FindNextYearFile(folder, QStringLiteral("Dom"), 2011);
        EXPECT_EQ(next.Kind, c.Kind) << next.Damage.toStdString();
        if (c.Kind != TNextYearFile::None) {
            EXPECT_EQ(next.FileName, c.Name);
        }
        EXPECT_TRUE(next.Damage.startsWith(c.Damage)) << next.Damage.toStdString();
        ASSERT_TRUE(QFile::remove(path));
    }
}
