// What the engine's words of a year's trial copy tell of a cause outside
// the year: the memory, the files, the space and the rights of the machine
// and of the trial's work folder, or the file of another version of the
// engine. A system's error that names a file elsewhere (one a damaged
// header points to) is the year's own matter, and so is every other word.

#include "db/trial/OutsideCause.h"

#include <gtest/gtest.h>

TEST(OutsideCause, TheEnginesWordsNameACauseOutsideTheFileOrNone)
{
    const QString work = QStringLiteral("/tmp/habitra-trial-Ab12Cd");
    const QString copy = work + QStringLiteral("/year.fdb");
    const struct {
        const char *Words;
        TOutsideCause Cause;
    } cases[] = {
        {"unable to allocate memory from operating system", TOutsideCause::Memory},
        {"Insufficient memory to allocate page buffer cache", TOutsideCause::Memory},
        {"I/O error during \"open\" operation for file \"/tmp/habitra-trial-Ab12Cd/year.fdb\"\nError while trying to "
         "open file\nToo many open files",
         TOutsideCause::TooManyFiles},
        {"I/O error during \"write\" operation for file \"/tmp/habitra-trial-Ab12Cd/lock/fb_lock_1\"\nError while "
         "trying to write to file\nNo space left on device",
         TOutsideCause::WorkFolderFull},
        {"No free space found in temporary directories", TOutsideCause::WorkFolderFull},
        {"Can not access lock files directory /tmp/habitra-trial-Ab12Cd/lock", TOutsideCause::WorkFolderClosed},
        {"I/O error during \"open\" operation for file \"/tmp/habitra-trial-Ab12Cd/lock/fb_init\"\nError while trying "
         "to open file\nPermission denied",
         TOutsideCause::WorkFolderClosed},
        {"I/O error during \"open\" operation for file \"/tmp/habitra-trial-Ab12Cd/year.fdb\"\nError while trying to "
         "open file\nNo such file or directory",
         TOutsideCause::WorkFolderClosed},
        {"Database /tmp/habitra-trial-Ab12Cd/year.fdb is already opened with engine instance, incompatible with "
         "current",
         TOutsideCause::InUse},
        {"unsupported on-disk structure for file /tmp/habitra-trial-Ab12Cd/year.fdb; found 11.2, support 12.0",
         TOutsideCause::OtherEngineVersion},
        {"unsupported on-disk structure for file /tmp/habitra-trial-Ab12Cd/year.fdb; found 13.0, support 12.0",
         TOutsideCause::OtherEngineVersion},
        // The file's own.
        {"unsupported on-disk structure for file /tmp/habitra-trial-Ab12Cd/year.fdb; found 32779.0, support 12.0",
         TOutsideCause::None},
        {"I/O error during \"open\" operation for file \"/tmp/habitra-trial-Ab12Cd/year.fdb.delta\"\nError while "
         "trying to open file\nNo such file or directory",
         TOutsideCause::None},
        {"I/O error during \"open\" operation for file \"/data/shadow.shd\"\nError while trying to open file\n"
         "Permission denied",
         TOutsideCause::None},
        {"Missing crypt plugin, but page appears encrypted", TOutsideCause::None},
        {"Implementation of text subtype 33281 not located.", TOutsideCause::None},
        {"CHARACTER SET UTF8 is not defined", TOutsideCause::None},
        {"database file appears corrupt (/tmp/habitra-trial-Ab12Cd/year.fdb)\nwrong page type", TOutsideCause::None},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Words);
        EXPECT_EQ(OutsideCauseOfEngineWords(QString::fromUtf8(c.Words), copy, work), c.Cause);
    }
}
