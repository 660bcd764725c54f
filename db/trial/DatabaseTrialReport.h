#pragma once
// The report the trial program writes of its trial (DatabaseTrial.h), and
// its reading by the program that started it: a first line naming the
// report, then one line a field, each text percent-encoded UTF-8. Before
// it, as soon as the trial program has read the file once and before its
// engine touches it, a line of the file's pages as they were
// (PagesFingerprint.h): a trial killed later is judged by it.

#include "db/trial/DatabaseTrial.h"
#include "db/trial/PagesFingerprint.h"

#include <QByteArray>

QByteArray EncodeTrialReport(const TDatabaseTrial &trial);
// False when report is not a whole report of a trial.
bool DecodeTrialReport(const QByteArray &report, TDatabaseTrial *trial);

// The line of the pages as the trial found them, and its reading; false
// when line is not one.
QByteArray EncodeTrialStart(int pageSize, const TPagesFingerprint &pages);
bool DecodeTrialStart(const QByteArray &line, int *pageSize, TPagesFingerprint *pages);
