#pragma once
// A line diff of two texts in the unified form ("@@ -3,4 +3,4 @@", lines
// starting with "-", "+" or a blank), three lines of context around each
// change.

#include <QString>

// Empty when the lines are equal; cut after maxLines lines of hunks.
QString UnifiedDiff(const QString &expected, const QString &actual, int maxLines = 60);
