#pragma once
// Comparing a test's text output with a reference ("golden") file kept under
// tests/ in the source tree. With HABITRA_UPDATE_GOLDEN=1 in the environment
// a missing or different file is written from the output instead (and the
// comparison passes), to be reviewed with git diff and committed.
//
//   ExpectMatchesGolden(DumpPreparedReport(out), "core/report/golden/sample-report.txt");

#include <QString>
#include <gtest/gtest.h>
#include <source_location>

inline constexpr char UpdateGoldenVariable[] = "HABITRA_UPDATE_GOLDEN";

// The output against the file (a full path). A difference shows a unified
// diff (- the file, + the output); a missing file says how to write it.
// Line ends of the file may be "\r\n". An output with a text that its
// object cuts off (a report dump's line ending in "CLIPPED") fails whatever
// the file holds, also when the update switch writes it.
testing::AssertionResult MatchesGoldenFile(const QString &actual, const QString &fileName);

// The full path of tests/<relativePath> in the source tree.
QString GoldenFilePath(const QString &relativePath);

// A test failure at the caller's line when the output differs from tests/<relativePath>.
void ExpectMatchesGolden(const QString &actual, const QString &relativePath,
                         std::source_location where = std::source_location::current());
