/*
 * Shows tip windows and takes them down again through one timer shared by them all.
 * ShowTrackingToolTip() sets the tip's state, notes it as the last shown and starts the timer,
 * whose timeout calls the same function to deactivate that tip. A subclass tip also watches its
 * window's mouse events, which move and hide it without changing whether it is active.
 */
#include "core/ui/TrackingToolTip.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace {

// Where a tip that follows the mouse sits, from the cursor's hot spot.
const QPoint CursorOffset(16, 16);

// The QPointer turns null when the tip is deleted with its window, so a late timeout finds nothing
// to take down.
QPointer<TTrackingToolTip> &LastShownTip()
{
    static QPointer<TTrackingToolTip> tip;
    return tip;
}

} // namespace

TTrackingToolTip::TTrackingToolTip(QWidget *parentWindow, bool subclass)
    : QLabel(parentWindow, Qt::ToolTip | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint), FWindow(parentWindow),
      FSubclass(subclass)
{
    setObjectName(QStringLiteral("TrackingToolTip"));
    setTextFormat(Qt::PlainText); // an "&" is shown as it is
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(4);
    setAttribute(Qt::WA_ShowWithoutActivating);
    if (FSubclass && FWindow) {
        // Without tracking, the window would get mouse moves only while a button is held.
        FWindow->setMouseTracking(true);
        FWindow->installEventFilter(this);
    }
}

void TTrackingToolTip::Activate(const QPoint &position)
{
    FActive = true;
    adjustSize();
    move(position);
    show();
    raise();
}

void TTrackingToolTip::Deactivate()
{
    FActive = false;
    hide();
}

bool TTrackingToolTip::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FWindow && FActive) {
        if (event->type() == QEvent::MouseMove) {
            move(static_cast<QMouseEvent *>(event)->globalPosition().toPoint() + CursorOffset);
            // Needed after a Leave, which hid the tip but left FActive set.
            show();
        } else if (event->type() == QEvent::Leave) {
            hide(); // still active: shown again when the mouse comes back
        }
    }
    return QLabel::eventFilter(watched, event);
}

TTrackingToolTip *CreateTrackingToolTip(QWidget *parentWindow, bool subclass)
{
    return new TTrackingToolTip(parentWindow, subclass);
}

void ShowTrackingToolTip(TTrackingToolTip *tip, int displayTime, const QString &text, const QPoint &position,
                         bool activate)
{
    // An empty text keeps the one shown before, which the timeout relies on.
    if (!text.isEmpty())
        tip->setText(text);
    if (activate)
        tip->Activate(position);
    else
        tip->Deactivate();
    LastShownTip() = tip;
    ToolTipTimer()->start(displayTime);
}

QTimer *ToolTipTimer()
{
    static QTimer *timer = [] {
        auto *t = new QTimer;
        t->setObjectName(QStringLiteral("tmrToolTip"));
        t->setSingleShot(true);
        QObject::connect(t, &QTimer::timeout, [t] {
            if (TTrackingToolTip *tip = LastShownTip())
                ShowTrackingToolTip(tip, 5000, QString(), QPoint(0, 0), false);
            // ShowTrackingToolTip() has just started this timer again for 5000 ms; without the
            // stop it would keep firing at that interval.
            t->stop();
        });
        return t;
    }();
    return timer;
}
