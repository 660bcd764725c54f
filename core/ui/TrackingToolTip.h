#pragma once
// The tracking balloon tip of a window: a topmost tip window that shows one
// line of text where it is told to, or, created with subclass, follows the
// mouse over its window while it is active. tmrToolTip takes it down after
// its display time.

#include <QLabel>
#include <QPoint>

class QTimer;

class TTrackingToolTip : public QLabel {
    Q_OBJECT
public:
    TTrackingToolTip(QWidget *parentWindow, bool subclass);

    QWidget *ParentWindow() const { return FWindow; }
    bool IsSubclass() const { return FSubclass; }
    bool IsActive() const { return FActive; }
    // Shown at position (the top left corner, in screen coordinates).
    void Activate(const QPoint &position);
    void Deactivate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *FWindow;
    bool FSubclass;
    bool FActive = false;
};

// A tip for the window; with subclass it follows the mouse over the window.
TTrackingToolTip *CreateTrackingToolTip(QWidget *parentWindow, bool subclass);
// Sets the tip's text when one is given, moves it to position when
// activating, activates or deactivates it, and restarts tmrToolTip with
// displayTime as its interval.
void ShowTrackingToolTip(TTrackingToolTip *tip, int displayTime, const QString &text, const QPoint &position,
                         bool activate);
// tmrToolTip: fires once; it deactivates the tip last shown (display time
// 5000 ms, no text, position 0,0) and switches itself off.
QTimer *ToolTipTimer();
