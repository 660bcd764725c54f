/*
 * Moves a tab's form panel into a dialog and ties the tab's activation to the dialog's visibility:
 * showing activates it, a permitted reject() deactivates it. Esc, the close button and the title
 * bar all end in reject(), which asks the tab first. Layout requests of the editors come in
 * through eventFilter() and lead, one per batch, to FitTo().
 */
#include "core/ui/TabDialog.h"

#include "core/base/FlagScope.h"
#include "core/ui/Tab.h"
#include "core/ui/WindowWidth.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

TTabDialog::TTabDialog(TfrmTab *tab, const QString &caption, QWidget *parent)
    : QDialog(parent), Tab(tab), btnClose(new QPushButton(QStringLiteral("Zavrieť"), this))
{
    setWindowTitle(caption);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setAutoDefault(false);
    tab->setParent(this);
    tab->hide();
    tab->btnClose = btnClose;
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tab->pnlForm, 1);
    layout->addLayout(buttons);
    connect(btnClose, &QPushButton::clicked, this, &TTabDialog::reject);
    // An editor whose contents change (a group box shown) asks its layout
    // again: the dialog grows for it once the change has settled.
    for (const QScrollArea *area : tab->pnlForm->findChildren<QScrollArea *>())
        if (area->widget())
            area->widget()->installEventFilter(this);
}

void TTabDialog::reject()
{
    if (!Tab->FormCloseQuery()) {
        if (EscCancelsEdit)
            Tab->ClickCancel();
        return;
    }
    Tab->Deactivate();
    QDialog::reject();
}

void TTabDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimised window is restored; the
    // tab is active already.
    if (event->spontaneous())
        return;
    Tab->Activate();
    if (!FFitted) {
        FFitted = true;
        if (const QScreen *screen = this->screen())
            FitTo(screen->availableGeometry());
    }
}

bool TTabDialog::eventFilter(QObject *watched, QEvent *event)
{
    // FFitting drops the requests raised while FitTo() runs, and FFitPending folds a burst of them
    // into one timer call.
    if (event->type() == QEvent::LayoutRequest && FFitted && !FFitting && !FFitPending && isVisible()) {
        FFitPending = true;
        QTimer::singleShot(0, this, [this] {
            FFitPending = false;
            if (isVisible())
                FitTo(FAvailable);
        });
    }
    return QDialog::eventFilter(watched, event);
}

void TTabDialog::FitTo(const QRect &available)
{
    FAvailable = available;
    const TFlagScope fitting(FFitting);
    GrowToShowWhole(*this, available);
}

void TTabDialog::closeEvent(QCloseEvent *event)
{
    // QDialog::closeEvent() calls reject() on a visible dialog, so a permitted close asks the tab
    // twice. A refusal here leaves the edit running even with EscCancelsEdit.
    if (!Tab->FormCloseQuery()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
