#pragma once
// The steps of a trial of a database file in the trial program
// (DatabaseTrial.h): its header checked, the engine's validation of every
// page, then a reading of the whole file as the program will read it, and
// the two values the chooser lists. Run on the private copy of a year and
// on the small database that proves the engine works (EngineProof.h) alike.

#include "db/ConnectionLogin.h"
#include "db/trial/DatabaseTrial.h"

// Tries file in this process. The verdict is Good with the values read,
// Damaged with the program's own words (a header that does not fit the
// file, errors the validation counted) or Refused with the engine's words
// in the detail alone, for the caller to tell what they name.
void RunTrialSteps(const QString &file, const TConnectionLogin &login, TDatabaseTrial *trial);
