// The header of a database file is checked before the engine attaches it:
// a page size of the engine's that is not the file's pages' is told as a
// damaged header at once (the engine would wait for ever on 16384 over
// pages of 8192), a broken page inventory and a file too short for its
// header as such, in Slovak; what the engine refuses at once is left to its
// words. Only a regular file is read,
// and never with a wait.

#include "db/trial/DatabaseHeader.h"
#include "BusyMachineWait.h"
#include "DamagedDatabases.h"
#include "ProcessorTime.h"
#include "TestDatabase.h"
#include "db/Database.h"

#include <QDir>
#include <QFile>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(DatabaseHeader, APageSizeThatIsNotTheFilesIsDamageTheRestIsTheEnginesToTell)
{
    TTestDatabase db(QStringLiteral("Dom.d12"));
    db.Exec({"create table T (Id integer)"});
    db.Dm().Disconnect();
    const QByteArray good = ReadFileBytes(db.Path());
    ASSERT_EQ(good.mid(16, 2), QByteArray("\x00\x20", 2)); // pages of 8192
    const auto changed = [&good](qsizetype at, const QByteArray &bytes) {
        return QByteArray(good).replace(at, bytes.size(), bytes);
    };
    const QString sizes =
        QStringLiteral("hlavička udáva stránky s veľkosťou %1 bajtov, ale stránky súboru majú 8192 bajtov.");
    const struct {
        const char *What;
        QByteArray Bytes;
        QString Damage; // empty: none
    } cases[] = {
        {"sound", good, QString()},
        {"page size 16384", changed(16, QByteArray("\x00\x40", 2)), sizes.arg(16384)},
        {"page size 4096", changed(16, QByteArray("\x00\x10", 2)), sizes.arg(4096)},
        {"page size 32768", changed(16, QByteArray("\x00\x80", 2)), sizes.arg(32768)},
        {"page inventory broken", changed(8192, QByteArray(16, '\x5a')),
         QStringLiteral("stránka 1 (zoznam obsadených stránok) je poškodená.")},
        // A page size of no engine over the file's pages of 8192 is the
        // header's damage too.
        {"page size of no engine", changed(16, QByteArray(2, '\x5a')), sizes.arg(0x5a5a)},
        // Refused by the engine at once, in its own words.
        {"page size of no engine over no pages",
         WithBytesAt(changed(16, QByteArray(2, '\x5a')), 8192, QByteArray(16, '\x5a')), QString()},
        {"header zeroed", changed(0, QByteArray(4096, '\0')), QString()},
        {"structure of another version", changed(18, QByteArray("\x0b\x80", 2)), QString()},
        // Too short for what it is: each told in words of its own, never the
        // engine's alone.
        {"cut inside its second page", good.left(8192 + 100),
         QStringLiteral("súbor je kratší, než udáva jeho hlavička: má 8\u00A0292 bajtov, ale už jeho prvé dve "
                        "stránky majú 16384 bajtov (koniec súboru chýba).")},
        {"cut inside a later page", good.left(5 * 8192 + 1),
         QStringLiteral("súbor nekončí celou stránkou: má 40\u00A0961 bajtov pri stránkach po 8192 bajtoch "
                        "(koniec súboru chýba).")},
        {"empty", QByteArray(), QStringLiteral("súbor je prázdny (0 bajtov).")},
        {"one byte", good.left(1), QStringLiteral("súbor má iba 1 bajt, menej než hlavička databázy (1024 bajtov).")},
        {"three bytes", good.left(3),
         QStringLiteral("súbor má iba 3 bajty, menej než hlavička databázy (1024 bajtov).")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        ASSERT_TRUE(WriteFileBytes(db.Path(), c.Bytes));
        const QString damage = DatabaseHeaderDamage(db.Path());
        EXPECT_EQ(damage, c.Damage.isEmpty() ? QString() : DatabaseDamageText(db.Path(), c.Damage));
        if (!c.Damage.isEmpty()) {
            EXPECT_TRUE(damage.startsWith(QString::fromUtf8(KDatabaseFileDamaged)));
            // The connection is refused at once, with the damage as its error.
            TDatabase probe(QStringLiteral("header"));
            probe.SetDatabaseName(db.Path());
            const TWorkClock refused;
            EXPECT_FALSE(probe.Connect());
            EXPECT_LT(refused.Milliseconds(), 5000);
            EXPECT_EQ(probe.LastCause(), damage);
            EXPECT_EQ(probe.LastFileCause(), TDbFileCause::Damaged);
        }
    }
    EXPECT_TRUE(DatabaseHeaderDamage(db.Folder() + QStringLiteral("/none.d12")).isEmpty());
    ASSERT_TRUE(WriteFileBytes(db.Path(), good));
    TDatabase probe(QStringLiteral("header"));
    probe.SetDatabaseName(db.Path());
    EXPECT_TRUE(probe.Connect()) << probe.LastError().toStdString();
    probe.Disconnect();
}

// A damaged page size is told as the header's, whatever the file's length
// in pages of the damaged size: never as a file whose end is missing. A file
// that is cut short is still told as cut.
TEST(DatabaseHeader, ADamagedPageSizeIsToldAsTheHeadersNotAsACut)
{
    TTestDatabase db(QStringLiteral("Dom.d12"));
    db.Exec({"create table T (Id integer)"});
    db.Dm().Disconnect();
    QByteArray good = ReadFileBytes(db.Path());
    ASSERT_EQ(good.size() % 8192, 0);
    // An odd number of pages of 8192: no whole number of pages of 16384.
    if (good.size() / 8192 % 2 == 0)
        good += QByteArray(8192, '\0');
    const auto withPageSize = [&good](uint32_t pageSize) {
        return WithBytesAt(good, 16, LittleEndianBytes(pageSize, 2));
    };
    const QString sizes =
        QStringLiteral("hlavička udáva stránky s veľkosťou %1 bajtov, ale stránky súboru majú 8192 bajtov.");
    const struct {
        const char *What;
        QByteArray Bytes;
        QString Damage;
    } cases[] = {
        {"16384", withPageSize(16384), sizes.arg(16384)},
        {"4096", withPageSize(4096), sizes.arg(4096)},
        {"32768", withPageSize(32768), sizes.arg(32768)},
        {"no power of two", withPageSize(5000), sizes.arg(5000)},
        {"0", withPageSize(0), sizes.arg(0)},
        {"16384, the file cut inside a page", withPageSize(16384).left(7 * 8192 + 100), sizes.arg(16384)},
        {"the file cut inside a page", good.left(7 * 8192 + 100),
         QStringLiteral("súbor nekončí celou stránkou: má 57\u00A0444 bajtov pri stránkach po 8192 bajtoch (koniec "
                        "súboru chýba).")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        ASSERT_TRUE(WriteFileBytes(db.Path(), c.Bytes));
        EXPECT_EQ(DatabaseHeaderDamage(db.Path()).toStdString(), DatabaseDamageText(db.Path(), c.Damage).toStdString());
    }
}

// A pipe, a folder or a device under a database's name, also behind a
// link, is told as no regular file at once: nothing waits for a writer.
TEST(DatabaseHeader, APipeAFolderOrADeviceIsNoDatabaseAndIsNeverWaitedOn)
{
    TTestDatabase db(QStringLiteral("Dom.d12"));
    const QString pipe = db.Folder() + QStringLiteral("/pipe.d13");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString linkToPipe = db.Folder() + QStringLiteral("/Dom.d14");
    ASSERT_TRUE(QFile::link(pipe, linkToPipe));
    const QString folder = db.Folder() + QStringLiteral("/folder.d15");
    ASSERT_TRUE(QDir().mkdir(folder));
    for (const QString &file : {pipe, linkToPipe, folder, QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(file.toStdString());
        auto damage = std::async(std::launch::async, [file] { return DatabaseHeaderDamage(file); });
        if (damage.wait_for(KBusyMachineWait) != std::future_status::ready) {
            ADD_FAILURE() << "the check waits on the file";
            QFile writer(pipe); // lets the waiting read go on
            writer.open(QIODevice::WriteOnly);
            writer.close();
        }
        EXPECT_EQ(damage.get(),
                  DatabaseDamageText(
                      file, QStringLiteral("nie je to obyčajný súbor (je to adresár, rúra alebo zariadenie).")));
        TDatabase probe(QStringLiteral("header"));
        probe.SetDatabaseName(file);
        EXPECT_FALSE(probe.Connect());
        EXPECT_TRUE(probe.LastError().startsWith(QString::fromUtf8(KDatabaseFileDamaged)))
            << probe.LastError().toStdString();
    }
}
