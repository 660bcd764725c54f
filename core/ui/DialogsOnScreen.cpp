/*
 * An event filter on the application catches the showing of a top-level dialog and queues a call
 * that first fits it into the screen's free area, then grows it within that area.
 */
#include "core/ui/DialogsOnScreen.h"

#include "core/ui/WindowWidth.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QScreen>

namespace {

// Fits each dialog shown, once the events its showing posted are handled.
class TDialogsOnScreen : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Spontaneous shows come from the window system, such as a restore after minimising, and
        // are not fitted again.
        if (event->type() == QEvent::Show && !event->spontaneous())
            if (auto *dialog = qobject_cast<QDialog *>(watched); dialog && dialog->isWindow())
                QMetaObject::invokeMethod(
                    this, [shown = QPointer<QDialog>(dialog)] { Fit(shown); }, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    static void Fit(QDialog *dialog)
    {
        // The pointer is null when the dialog was deleted before the queued call ran.
        if (!dialog || !dialog->isVisible() || !dialog->screen())
            return;
        const QRect available = dialog->screen()->availableGeometry();
        KeepWithin(*dialog, available);
        GrowToShowWhole(*dialog, available);
    }
};

} // namespace

void KeepDialogsOnScreen(QApplication &app)
{
    app.installEventFilter(new TDialogsOnScreen(&app));
}
