#pragma once
// The program that tries database files (habitra-trydb, DatabaseTrial.h):
// where it is, and which one it is. A verdict on a file is kept only with
// the trial program in place when it was given: another one (an update, a
// reinstallation, one put back after a broken one or a foreign one) tries
// the file anew.

#include <QString>

// The trial program in use: the one beside this program's (there, whether
// it may be run or not), else the one built with it; empty when there is
// none.
QString DatabaseTrialProgram();

// Another trial program in place of the one found, for the tests of what a
// broken or foreign trial program does; an empty path puts the one found
// back.
void UseDatabaseTrialProgram(const QString &program);

// What tells the trial program at program apart from any other: its path,
// device and inode, size, modification and change time; empty when it is
// not there.
QString TrialProgramIdentity(const QString &program);
