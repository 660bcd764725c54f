#pragma once
// TTrialsProgressWindow: while the chooser's listing tries the database
// files that changed (db/trial/DatabaseTrial.h), a small window says that it
// tries them, which one and how many are done, so that a long listing
// (a large year on a slow disk) is no wait without a word. It shows itself
// only once the trials take longer than a moment.

#include "db/trial/DatabaseTrial.h"

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;

class TTrialsProgressWindow : public QDialog {
    Q_OBJECT
public:
    explicit TTrialsProgressWindow(QWidget *parent = nullptr);

    // The trials' progress: the window follows it and the screen is redrawn
    // (what the user types meanwhile waits).
    void Tell(const TTrialsProgress &progress);

    QLabel *lblTrials;
    QProgressBar *pbTrials;

private:
    QElapsedTimer FClock;
};
