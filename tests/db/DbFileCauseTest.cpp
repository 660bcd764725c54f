// What a failed attach tells of the database file itself: the engine's own
// words, or the program's finding that the file is damaged, which travels as
// a value and never as words of a text.
#include "db/DbFileCause.h"
#include "db/Database.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(DbFileCause, TheEnginesWordsTellTheCauseAndAFilesNameTellsNothing)
{
    const struct {
        const char *EngineText;
        TDbFileCause Cause;
    } cases[] = {
        {"no permission for read-write access to database /data/Dom.d26", TDbFileCause::ReadOnly},
        {"attempted update on read-only database", TDbFileCause::ReadOnly},
        {"Database /data/Dom.d26 is already opened with engine instance, incompatible with current",
         TDbFileCause::InUse},
        {"I/O error during \"lock\" operation for file \"/data/Dom.d26\"", TDbFileCause::InUse},
        {"file /data/Dom.d26 is not a valid database", TDbFileCause::Damaged},
        {"unsupported on-disk structure for file /data/Dom.d26; found 32779.0, support 12.0", TDbFileCause::Damaged},
        {"unsupported on-disk structure for file /data/Dom.d26; found 11.2, support 12.0", TDbFileCause::None},
        {"I/O error during \"open\" operation for file \"/data/Dom.d26\"\nError while trying to open file\n"
         "No such file or directory",
         TDbFileCause::None},
        // The words the program's own damages begin with, in the name of a folder.
        {"I/O error during \"open\" operation for file \"/data/Poškodený súbor databázy/Dom.d26\"\n"
         "Error while trying to open file\nNo such file or directory",
         TDbFileCause::None},
        {"I/O error for file \"/data/Poškodený súbor databázy/Dom.d26\": No such file or directory",
         TDbFileCause::None},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.EngineText);
        EXPECT_EQ(DbFileCauseOf(QString::fromUtf8(c.EngineText)), c.Cause);
    }
}

// A connection refused because the trial found the file damaged says so by
// its cause; one refused for a file that is not there (in a folder named as
// the damages begin) says nothing of the file.
TEST(DbFileCause, AConnectionCarriesTheCauseOfItsFile)
{
    const TTestDatabase db(QStringLiteral("Dom.d12"));
    const QString folder = db.Folder() + QStringLiteral("/Poškodený súbor databázy");
    ASSERT_TRUE(QDir().mkdir(folder));
    const struct {
        QString File;
        TDbFileCause Cause;
    } cases[] = {
        {folder, TDbFileCause::Damaged}, // no regular file
        {folder + QStringLiteral("/Dom.d12"), TDbFileCause::None},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.File.toStdString());
        TDatabase probe(QStringLiteral("cause"));
        probe.SetDatabaseName(c.File);
        ASSERT_FALSE(probe.Connect());
        EXPECT_EQ(probe.LastFileCause(), c.Cause) << probe.LastError().toStdString();
        EXPECT_EQ(DbFileCauseOf(probe.LastError()), TDbFileCause::None) << probe.LastError().toStdString();
    }
}
