#pragma once
// The program that tries database files (habitra-trydb, DatabaseTrial.h):
// where it is, and which one it is. A damage that a trial found is kept
// across runs only with the trial program that found it: another one (an
// update, a reinstallation, one put back after a broken one) tries the file
// anew.

#include <QString>

// The trial program in use: the one beside this program's, else the one
// built with it; empty when there is none.
QString DatabaseTrialProgram();

// Another trial program in place of the one found, for the tests of what a
// broken or foreign trial program does; an empty path puts the one found
// back.
void UseDatabaseTrialProgram(const QString &program);

// What tells the trial program at program apart from any other: its path,
// device and inode, size and modification time; empty when it is not there.
QString TrialProgramIdentity(const QString &program);
