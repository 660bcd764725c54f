#pragma once
// The state of a run protocol on a tab ("pnlProtocol"): a picture of its
// highest ranking (good for 0 or 1, warning for 2, error for 3, none
// without a protocol), the button "Protokol" that opens it, enabled only
// when there is one, and the progress bar of the run, shown over the panel
// while the run goes.

#include "statements/allocation/AllocationRun.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

class TProtocolStatus : public QWidget {
    Q_OBJECT
public:
    TProtocolStatus(int32_t category, QWidget *parent);

    QLabel *imgStatus;
    QPushButton *btnProtocol;
    QProgressBar *ProgressBar;

    // Reads the highest ranking of the category and shows it; returns it
    // (-1 without a protocol).
    int32_t UpdateStatus();
    int32_t Ranking() const { return FRanking; }
    // The progress of a run on the bar (it lets the window repaint on each step).
    TAllocationProgress *Progress() { return &FProgress; }
    // The same for a run that only steps.
    void StartProgress(int maximum);
    void StepProgress();
    void FinishProgress();

private:
    class TBarProgress : public TAllocationProgress {
    public:
        explicit TBarProgress(TProtocolStatus &owner) : FOwner(owner) {}
        void Start(int maximum) override { FOwner.StartProgress(maximum); }
        void Step() override { FOwner.StepProgress(); }
        void Finish() override { FOwner.FinishProgress(); }

    private:
        TProtocolStatus &FOwner;
    };
    int32_t FCategory;
    int32_t FRanking = -1;
    TBarProgress FProgress{*this};
};
