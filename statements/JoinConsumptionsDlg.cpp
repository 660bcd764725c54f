/*
 * Lets the user pick the service whose consumptions are to be added to the current one. The
 * constructor offers what JoinableServices returns, and btnOKClick puts the chosen id into
 * FromServiceId before closing; the adding itself is left to the caller.
 */
#include "statements/JoinConsumptionsDlg.h"

#include "core/base/StringTable.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/MessageBox.h"
#include "core/ui/WidgetMessages.h"
#include "statements/consumption/ConsumptionLines.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TdlgJoinConsumptions::TdlgJoinConsumptions(const TServiceList &services, const TServiceRec &current, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgJoinConsumptions"));
    setWindowTitle(QStringLiteral("Pripočítanie spotrieb z inej služby"));
    grpbxJoin = new QGroupBox(current.Name, this);
    grpbxJoin->setObjectName(QStringLiteral("grpbxJoin"));
    lbFromService = new QLabel(QStringLiteral("Pripočítať spotreby zo služby"), grpbxJoin);
    lbFromService->setObjectName(QStringLiteral("lbFromService"));
    cboxFromService = new QComboBox(grpbxJoin);
    cboxFromService->setObjectName(QStringLiteral("cboxFromService"));
    for (const TServiceRec &service : JoinableServices(services, current))
        ComboAddItem(cboxFromService, service.Name, service.ServiceId);
    // Qt selects the first item added to an empty combo box, so the selection is cleared after
    // filling to make the user choose.
    cboxFromService->setCurrentIndex(-1);
    lbFromService->setBuddy(cboxFromService);
    auto *box = new QVBoxLayout(grpbxJoin);
    box->addWidget(lbFromService);
    box->addWidget(cboxFromService);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpbxJoin);
    // The call fills in btnOK and btnCancel, so the lines that use the buttons must follow it.
    layout->addLayout(OkCancelRow(&btnOK, &btnCancel));
    PressOnCtrlEnter(this, btnOK);
    connect(btnOK, &QPushButton::clicked, this, &TdlgJoinConsumptions::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TdlgJoinConsumptions::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored; the focus then stays where the user left it.
    if (!event->spontaneous())
        cboxFromService->setFocus();
}

void TdlgJoinConsumptions::btnOKClick()
{
    if (cboxFromService->currentIndex() < 0) {
        cboxFromService->setFocus();
        ShowWriteRefused(InvalidValueMessageForLabel(lbFromService, SEnterSomeValue), this);
        return;
    }
    // Set only just before accept, so after Cancel it is still NullId.
    FromServiceId = ComboSelectedId(cboxFromService);
    accept();
}
