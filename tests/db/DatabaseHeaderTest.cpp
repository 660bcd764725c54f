// The header of a database file is checked before the engine attaches it:
// a page size of the engine's that is not the file's pages' is told as a
// damaged header at once (the engine would wait for ever on 16384 over
// pages of 8192); what the engine refuses at once is left to its words.

#include "db/DatabaseHeader.h"
#include "TestDatabase.h"
#include "db/Database.h"

#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace

TEST(DatabaseHeader, APageSizeThatIsNotTheFilesIsDamageTheRestIsTheEnginesToTell)
{
    TTestDatabase db(QStringLiteral("Dom.d12"));
    db.Exec({"create table T (Id integer)"});
    db.Dm().Disconnect();
    const QByteArray good = FileBytes(db.Path());
    ASSERT_EQ(good.mid(16, 2), QByteArray("\x00\x20", 2)); // pages of 8192
    const auto changed = [&good](qsizetype at, const QByteArray &bytes) {
        return QByteArray(good).replace(at, bytes.size(), bytes);
    };
    const struct {
        const char *What;
        QByteArray Bytes;
        bool Damaged;
    } cases[] = {
        {"sound", good, false},
        {"page size 16384", changed(16, QByteArray("\x00\x40", 2)), true},
        {"page size 4096", changed(16, QByteArray("\x00\x10", 2)), true},
        {"page size 32768", changed(16, QByteArray("\x00\x80", 2)), true},
        {"page inventory broken", changed(8192, QByteArray(16, '\x5a')), true},
        // Refused by the engine at once, in its own words.
        {"page size of no engine", changed(16, QByteArray(2, '\x5a')), false},
        {"header zeroed", changed(0, QByteArray(4096, '\0')), false},
        {"structure of another version", changed(18, QByteArray("\x0b\x80", 2)), false},
        {"cut inside its second page", good.left(8192 + 100), false},
        {"empty", QByteArray(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        WriteBytes(db.Path(), c.Bytes);
        const QString damage = DatabaseHeaderDamage(db.Path());
        EXPECT_EQ(!damage.isEmpty(), c.Damaged) << damage.toStdString();
        if (c.Damaged) {
            EXPECT_TRUE(damage.startsWith(QLatin1String(KDatabaseHeaderDamaged)));
            // The connection is refused at once, with the damage as its error.
            TDatabase probe(QStringLiteral("header"));
            probe.SetDatabaseName(db.Path());
            QElapsedTimer clock;
            clock.start();
            EXPECT_FALSE(probe.Connect());
            EXPECT_LT(clock.elapsed(), 5000);
            EXPECT_EQ(probe.LastError(), damage);
        }
    }
    EXPECT_TRUE(DatabaseHeaderDamage(db.Folder() + QStringLiteral("/none.d12")).isEmpty());
    WriteBytes(db.Path(), good);
    TDatabase probe(QStringLiteral("header"));
    probe.SetDatabaseName(db.Path());
    EXPECT_TRUE(probe.Connect()) << probe.LastError().toStdString();
    probe.Disconnect();
}
