#include "core/ui/TabDialog.h"

#include "core/ui/Tab.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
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
    if (!event->spontaneous())
        Tab->Activate();
}

void TTabDialog::closeEvent(QCloseEvent *event)
{
    if (!Tab->FormCloseQuery()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
