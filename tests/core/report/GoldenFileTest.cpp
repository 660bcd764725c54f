/*
 * Checks MatchesGoldenFile, which compares a text with a reference file and can write that file
 * instead when an environment variable is set. The tests build both sides from the same twenty
 * numbered lines, store the reference in a temporary directory and look at the result, its message
 * and the bytes left on disk. The variable belongs to the whole process, so the fixture clears it
 * before each test and restores it after.
 */
#include "GoldenFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

// "riadok 1\n" .. "riadok 20\n", with some lines replaced or left out.
QString Lines(const std::map<int, QString> &changes = {})
{
    QString text;
    for (int n = 1; n <= 20; ++n) {
        // A replacement stands for the whole line with its line break: "" drops the line, and
        // "riadok 1\nnový\n" adds one after it.
        const auto it = changes.find(n);
        text += it == changes.end() ? QString("riadok %1\n").arg(n) : it->second;
    }
    return text;
}

QByteArray ReadFile(const QString &fileName)
{
    QFile file(fileName);
    // A file that cannot be opened reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString &fileName, const QByteArray &bytes)
{
    // The temporary directory starts without its "golden" folder. A failed ASSERT leaves only this
    // helper, not the test that called it.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(fileName).path()));
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Runs without the update switch of the developer's environment and gives
// it back afterwards.
class GoldenFile : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // qgetenv gives a null array for an unset variable and an empty one for a variable set to
        // nothing; TearDown relies on that difference.
        FSwitch = qgetenv(UpdateGoldenVariable);
        qunsetenv(UpdateGoldenVariable);
    }
    void TearDown() override
    {
        if (FSwitch.isNull())
            qunsetenv(UpdateGoldenVariable);
        else
            qputenv(UpdateGoldenVariable, FSwitch);
    }
    QTemporaryDir dir;
    // Built from dir, so it must stay declared after it. Only the path is made here, not the file.
    const QString file = dir.filePath("golden/reference.txt");

private:
    QByteArray FSwitch;
};

TEST_F(GoldenFile, DifferencesFailWithADiffOfWhereTheyAre)
{
    WriteFile(file, Lines().toUtf8());
    const struct {
        const char *name;
        QString actual;
        QStringList diff; // parts of the message, each as it is printed
    } cases[] = {
        {"changed line",
         Lines({{10, "riadok 10 zmenený\n"}}),
         {"@@ -7,7 +7,7 @@\n riadok 7\n riadok 8\n riadok 9\n-riadok 10\n+riadok 10 zmenený\n riadok 11\n riadok 12\n"
          " riadok 13\nIf the change"}},
        {"added line", Lines({{1, "riadok 1\nnový\n"}}), {"@@ -1,4 +1,5 @@\n riadok 1\n+nový\n riadok 2\n"}},
        {"last line left out",
         Lines({{20, ""}}),
         {"@@ -17,4 +17,3 @@\n riadok 17\n riadok 18\n riadok 19\n-riadok 20\n"}},
        {"two changes far apart",
         Lines({{2, "2\n"}, {18, "18\n"}}),
         {"@@ -1,5 +1,5 @@\n riadok 1\n-riadok 2\n+2\n riadok 3\n", "@@ -15,6 +15,6 @@\n riadok 15\n"}},
        {"no line break at the end", Lines().chopped(1), {"differ in the line break at the end"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const testing::AssertionResult result = MatchesGoldenFile(c.actual, file);
        ASSERT_FALSE(result);
        const QString message = QString::fromUtf8(result.message());
        EXPECT_TRUE(message.contains(file)) << result.message();
        for (const QString &part : c.diff)
            EXPECT_TRUE(message.contains(part)) << result.message();
        EXPECT_EQ(ReadFile(file), Lines().toUtf8()); // the reference stays
    }
}

TEST_F(GoldenFile, EqualLinesMatchWhateverTheFilesLineEnds)
{
    // Only the file gets CR LF; the text compared with it keeps its plain LF.
    WriteFile(file, Lines().replace("\n", "\r\n").toUtf8());
    EXPECT_TRUE(MatchesGoldenFile(Lines(), file));
}

TEST_F(GoldenFile, MissingReferenceFailsAndSaysHowToWriteIt)
{
    const testing::AssertionResult result = MatchesGoldenFile(Lines(), file);
    ASSERT_FALSE(result);
    const QString message = QString::fromUtf8(result.message());
    EXPECT_TRUE(message.contains("no reference file " + file)) << result.message();
    EXPECT_TRUE(message.contains("HABITRA_UPDATE_GOLDEN=1")) << result.message();
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(GoldenFile, UpdateSwitchWritesAMissingOrDifferentFile)
{
    // The first call finds no file, the second one with another text; both must succeed and leave
    // the new text on disk.
    qputenv(UpdateGoldenVariable, "1");
    EXPECT_TRUE(MatchesGoldenFile(Lines(), file));
    EXPECT_EQ(ReadFile(file), Lines().toUtf8());

    const QString changed = Lines({{5, "päť\n"}});
    EXPECT_TRUE(MatchesGoldenFile(changed, file));
    EXPECT_EQ(ReadFile(file), changed.toUtf8());

    // With the switch off again, the text written last is the one that counts.
    qunsetenv(UpdateGoldenVariable);
    EXPECT_TRUE(MatchesGoldenFile(changed, file));
    EXPECT_FALSE(MatchesGoldenFile(Lines(), file));
}

TEST_F(GoldenFile, ACutOffTextFailsEvenWhenTheReferenceHoldsIt)
{
    const QString clipped = Lines({{7, "p1 text 96.0 55.0 18.0x5.0 \"01.01.2011\" CLIPPED\n"}});
    WriteFile(file, clipped.toUtf8());
    const testing::AssertionResult result = MatchesGoldenFile(clipped, file);
    ASSERT_FALSE(result);
    EXPECT_TRUE(QString::fromUtf8(result.message()).contains("\"01.01.2011\" CLIPPED")) << result.message();
    // The update switch does not make a clipped text pass either.
    qputenv(UpdateGoldenVariable, "1");
    EXPECT_FALSE(MatchesGoldenFile(clipped, file));
}
