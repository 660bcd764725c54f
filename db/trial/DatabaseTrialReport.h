#pragma once
// The report the trial program writes of its trial (DatabaseTrial.h), and
// its reading by the program that started it: a first line naming the
// report, then one line a field, each text percent-encoded UTF-8. Before
// it, a line at each stage the trial program reached, written at once: a
// trial killed on its way is judged by how far it came (a program that
// never started, a file whose opening or reading stalled, an engine that
// got the file's copy).

#include "db/trial/DatabaseTrial.h"

#include <QByteArray>

QByteArray EncodeTrialReport(const TDatabaseTrial &trial);
// False when report is not a whole report of a trial.
bool DecodeTrialReport(const QByteArray &report, TDatabaseTrial *trial);

enum class TTrialStage {
    None,    // the trial program said nothing yet
    Started, // it runs
    Opened,  // it opened the file
    Copied   // it copied the file: its engine works on the copy
};
QByteArray TrialStageLine(TTrialStage stage);
// The last stage the lines at the start of output tell; they are taken
// off output, which keeps what follows them (the report).
TTrialStage TakeTrialStages(QByteArray *output);
