#pragma once
// A second program that opens a year file while or after the program has
// it: this test program started again in the role "open-year", as the
// test's user or the other user. It connects the file and disconnects
// again, writing nothing; the engine's text of a refusal comes back.

#include <QString>

struct TYearOpening {
    bool Finished = false; // ended by itself within the limit
    int ExitCode = -1;     // 0 opened, 1 refused
    QString Refusal;       // the engine's text of a refusal
};

// Opens the file in a program of its own; waits at most a minute.
TYearOpening OpenYearInAnotherProgram(const QString &file, bool asOtherUser = false);
