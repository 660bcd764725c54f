#pragma once
// The proof that the trial program's engine works where it tries a file:
// when the engine refuses a year (or crashes or hangs on it) in words that
// name no cause outside the file, the program runs the trial program again
// with the same lock folder and memory bound, and it makes a small
// database of its own as every year is made (pages of 8192 bytes, texts in
// Windows-1250 with tables, keys, indices, blobs and a generator) and tries
// it by the same steps (DatabaseTrialSteps.h). Where it reads as made, the
// engine works and the year is damaged; where it does not, the installation
// is broken (a character set or a module of the engine missing) and no year
// is told damaged for it. A fresh process proves what the year met: the
// engine as it was before the year, which may have left it unable to go on.
//
//   const QString words = MakeProofDatabase(path, login); // empty: made
//   RunTrialSteps(path, login, &trial);
//   const QString fault = ProofFault(trial);              // empty: it works

#include "db/ConnectionLogin.h"
#include "db/trial/DatabaseTrial.h"

#include <QString>

// Makes the database at file; the engine's words of a failure, or empty.
QString MakeProofDatabase(const QString &file, const TConnectionLogin &login);

// Why the trial of the database made shows no working engine: the engine's
// words, or empty when it read back what was written.
QString ProofFault(const TDatabaseTrial &trial);
