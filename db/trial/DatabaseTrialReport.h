#pragma once
// The report the trial program writes of its trial (DatabaseTrial.h), and
// its reading by the program that started it: a first line naming the
// report, then one line a field, each value percent-encoded UTF-8.

#include "db/trial/DatabaseTrial.h"

#include <QByteArray>

QByteArray EncodeTrialReport(const TDatabaseTrial &trial);
// False when report is not a whole report of a trial.
bool DecodeTrialReport(const QByteArray &report, TDatabaseTrial *trial);
