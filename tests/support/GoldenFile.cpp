/*
 * Checks a test's text output against a reference file and, on a mismatch, fails with a unified
 * diff at the caller's source line. The relative path is resolved against the tests directory, the
 * file is compared as a whole, and the output is then searched for lines marked as clipped. With
 * the update variable set to 1, a missing or differing reference is written from the output
 * instead. Clipped lines fail the check in either mode, even when the texts are equal.
 */
#include "GoldenFile.h"

#include "TextDiff.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <iostream>
#include <string>

namespace {

bool UpdateRequested()
{
    // Only the exact value 1 counts; unset, empty or "true" leaves the reference files untouched.
    return qEnvironmentVariable(UpdateGoldenVariable) == "1";
}

std::string HowToUpdate()
{
    return std::string("run the test with ") + UpdateGoldenVariable +
           "=1 to write the file from this output, then review it (git diff) and commit it";
}

testing::AssertionResult Write(const QString &text, const QString &fileName)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // write leaves the old reference intact. It creates no directories, hence mkpath first.
    QSaveFile file(fileName);
    if (!QDir().mkpath(QFileInfo(fileName).absolutePath()) || !file.open(QIODevice::WriteOnly) ||
        file.write(text.toUtf8()) < 0 || !file.commit())
        return testing::AssertionFailure() << "cannot write the reference file " << fileName.toStdString() << ": "
                                           << file.errorString().toStdString();
    std::cout << "[ golden   ] wrote " << fileName.toStdString() << std::endl;
    return testing::AssertionSuccess();
}

// The lines of a report dump whose text its object cuts off.
QStringList ClippedLines(const QString &text)
{
    QStringList clipped;
    for (const QString &line : text.split('\n'))
        if (line.endsWith(QStringLiteral(" CLIPPED")))
            clipped << line;
    return clipped;
}

testing::AssertionResult Compare(const QString &actual, const QString &fileName);

} // namespace

testing::AssertionResult MatchesGoldenFile(const QString &actual, const QString &fileName)
{
    // Compare comes first, so an update run still writes the file when lines are clipped; the test
    // fails all the same.
    const testing::AssertionResult compared = Compare(actual, fileName);
    const QStringList clipped = ClippedLines(actual);
    if (clipped.isEmpty())
        return compared;
    testing::AssertionResult failure = testing::AssertionFailure();
    if (!compared)
        failure << compared.message() << "\n";
    return failure << "texts cut off by their objects (widen the objects or shorten the texts):\n"
                   << clipped.join('\n').toStdString();
}

namespace {

testing::AssertionResult Compare(const QString &actual, const QString &fileName)
{
    QFile file(fileName);
    if (!file.exists()) {
        if (UpdateRequested())
            return Write(actual, fileName);
        return testing::AssertionFailure()
               << "no reference file " << fileName.toStdString() << "; " << HowToUpdate() << ".";
    }
    if (!file.open(QIODevice::ReadOnly))
        return testing::AssertionFailure() << "cannot read the reference file " << fileName.toStdString() << ": "
                                           << file.errorString().toStdString();
    // Only the reference is normalized, so a checkout with CR LF still matches; a CR LF in the
    // output itself counts as a difference.
    const QString expected = QString::fromUtf8(file.readAll()).replace("\r\n", "\n");
    file.close();
    if (expected == actual)
        return testing::AssertionSuccess();
    // Reached only when the texts differ, so an update run does not rewrite matching files.
    if (UpdateRequested())
        return Write(actual, fileName);
    QString diff = UnifiedDiff(expected, actual);
    if (diff.isEmpty())
        diff = "(the lines are equal; the texts differ in the line break at the end)\n";
    return testing::AssertionFailure() << "the output differs from " << fileName.toStdString()
                                       << "\n--- reference\n+++ output\n"
                                       << diff.toStdString() << "If the change is intended, " << HowToUpdate() << ".";
}

} // namespace

QString GoldenFilePath(const QString &relativePath)
{
    return QDir(QStringLiteral(HABITRA_TESTS_DIR)).filePath(relativePath);
}

void ExpectMatchesGolden(const QString &actual, const QString &relativePath, std::source_location where)
{
    const testing::AssertionResult result = MatchesGoldenFile(actual, GoldenFilePath(relativePath));
    // The failure is non-fatal: the test goes on and can report further mismatches.
    if (!result)
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << result.message();
}
